#pragma once

#include <libpq-fe.h>

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// Messages that carry a statement (simple query, or the bind of an extended
// one) among those the client sent on `connection` while `work` ran.
template <typename Work>
int statementsSentDuring(PGconn* connection, Work&& work)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* trace = open_memstream(&buffer, &size);
    PQtrace(connection, trace);
    PQsetTraceFlags(connection, PQTRACE_SUPPRESS_TIMESTAMPS);
    work();
    PQuntrace(connection);
    std::fclose(trace);
    int statements = 0;
    for (const QByteArray& line : QByteArray(buffer, qsizetype(size)).split('\n'))
        if (line.startsWith("F\t") && (line.contains("\tBind\t") || line.contains("\tQuery\t")))
            ++statements;
    std::free(buffer);
    return statements;
}

#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <functional>
#include <string>

// The statements (simple queries and extended-protocol executions) the client
// sends on `connection` while `action` runs, read from libpq's protocol trace.
inline long statementsSentDuring(PGconn* connection, const std::function<void()>& action)
{
    FILE* trace = std::tmpfile();
    PQtrace(connection, trace);
    PQsetTraceFlags(connection, PQTRACE_SUPPRESS_TIMESTAMPS);
    action();
    PQuntrace(connection);
    std::rewind(trace);
    long statements = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, trace)) {
        const std::string text(line);
        if (text.rfind("F\t", 0) == 0
            && (text.find("\tExecute\t") != std::string::npos || text.find("\tQuery\t") != std::string::npos))
            ++statements;
    }
    std::fclose(trace);
    return statements;
}

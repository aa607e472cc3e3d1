#include "update_statements.h"

namespace pcp::db {

namespace {

// True when nothing but blanks, `--` comments and `/* */` comments remains.
bool onlyComments(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            i = text.indexOf(u'\n', i);
            if (i < 0)
                return true;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(u"*/", i + 2);
            if (end < 0)
                return true;
            i = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

UpdateStatements::UpdateStatements(const QStringList& insertSql, const QStringList& modifySql,
                                   const QStringList& deleteSql)
    : lines_{insertSql, modifySql, deleteSql}
{
}

bool UpdateStatements::runsNothing(UpdateKind kind) const
{
    return onlyComments(statement(kind));
}

} // namespace pcp::db

/*
 * Scans a statement once from left to right and replaces its `:NAME` parameters. The scanner steps
 * over text where a colon means something else, copies the stretches between parameters unchanged,
 * and asks a callback what to put in place of a name. parseNamedParameters answers with numbered
 * placeholders and collects the names; replaceNamedParameters answers with one fixed text.
 */
#include "named_parameters.h"

#include <algorithm>
#include <functional>

namespace pcp::db {

namespace {

// Unlike isNameChar this accepts `$`, which may stand inside an identifier: the `$` signs in
// `a$b$c` must not open a dollar quote.
bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Index just past the literal or quoted identifier opening at `start`;
// `quote` is doubled to escape it, a backslash escapes anything in E'' text.
qsizetype skipQuoted(const QString& sql, qsizetype start, QChar quote, bool backslashEscapes)
{
    // For 'it''s' the doubled quote at 3 moves the index to 5, and the closing one at 6 returns 7.
    // Text that never closes runs to the end of the statement.
    qsizetype i = start + 1;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (backslashEscapes && c == u'\\') {
            i += 2;
        } else if (c == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                i += 2;
            else
                return i + 1;
        } else {
            ++i;
        }
    }
    return sql.size();
}

// Block comments nest.
qsizetype skipBlockComment(const QString& sql, qsizetype start)
{
    // The opening mark itself raises the depth to 1, so the comment ends where the depth is back
    // at 0.
    int depth = 0;
    qsizetype i = start;
    while (i < sql.size()) {
        if (sql[i] == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (sql[i] == u'*' && i + 1 < sql.size() && sql[i + 1] == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return sql.size();
}

// The tag of a dollar quote opening at `start` ("$$", "$body$"), or an empty
// string when the `$` opens none (a positional `$1`).
QString dollarTag(const QString& sql, qsizetype start)
{
    qsizetype i = start + 1;
    if (i < sql.size() && sql[i].isDigit())
        return {};
    // Stops at the first character that cannot belong to a tag; unless that is the closing `$`, no
    // quote opens here.
    while (i < sql.size() && isNameChar(sql[i]))
        ++i;
    if (i < sql.size() && sql[i] == u'$')
        return sql.mid(start, i - start + 1);
    return {};
}

// Inside an array subscript a colon separates slice bounds ("arr[1:2]",
// "arr[i:j]", "arr[:2]"); only a name right after the opening bracket
// ("arr[:IDX]") is a parameter there.
bool isSliceColon(const QString& sql, qsizetype colon, int bracketDepth)
{
    if (bracketDepth == 0)
        return false;
    // Spaces are passed over so that "arr[1 :N]" is still seen to have a bound before its colon.
    qsizetype before = colon - 1;
    while (before >= 0 && sql[before].isSpace())
        --before;
    const bool boundBefore = before >= 0 && sql[before] != u'[';
    const bool nameAfter = colon + 1 < sql.size() && (sql[colon + 1].isLetter() || sql[colon + 1] == u'_');
    return boundBefore || !nameAfter;
}

// `sql` with each `:NAME` replaced by what `placeholder` gives for its
// upper-cased name, called in order of appearance.
QString rewriteNamedParameters(const QString& sql, const std::function<QString(const QString&)>& placeholder)
{
    QString text;
    text.reserve(sql.size() + 8);
    qsizetype copiedUpTo = 0;
    qsizetype i = 0;
    const qsizetype size = sql.size();
    int bracketDepth = 0;
    while (i < size) {
        const QChar c = sql[i];
        const QChar next = i + 1 < size ? sql[i + 1] : QChar();
        const bool afterIdentifier = i > 0 && isIdentifierChar(sql[i - 1]);
        if (c == u'\'') {
            // The E must stand alone: in E'a\'b' the backslash escapes the quote, while in
            // LIKE'a\' the E ends a word and the backslash is plain text.
            const bool escapeString = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                      && !(i > 1 && isIdentifierChar(sql[i - 2]));
            i = skipQuoted(sql, i, c, escapeString);
        } else if (c == u'"') {
            i = skipQuoted(sql, i, c, false);
        } else if (c == u'-' && next == u'-') {
            // A line comment ends before its newline; without one it takes the rest of the
            // statement.
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? size : end;
        } else if (c == u'/' && next == u'*') {
            i = skipBlockComment(sql, i);
        } else if (c == u'$' && !afterIdentifier) {
            const QString tag = dollarTag(sql, i);
            if (tag.isEmpty()) {
                ++i;
            } else {
                // The body ends at the same tag, compared exactly, so "$$" inside a "$body$" text
                // does not close it.
                const qsizetype end = sql.indexOf(tag, i + tag.size());
                i = end < 0 ? size : end + tag.size();
            }
        } else if (c == u':' && (next == u':' || next == u'=')) {
            // Both characters are skipped together; otherwise the second colon of `x::text` would
            // start a parameter named TEXT.
            i += 2;
        } else if (c == u'[' || c == u']') {
            // Held at 0 because a stray `]` would make the depth negative, and isSliceColon would
            // then take later colons for slice bounds.
            bracketDepth = std::max(0, bracketDepth + (c == u'[' ? 1 : -1));
            ++i;
        } else if (c == u':' && isSliceColon(sql, i, bracketDepth)) {
            ++i;
        } else if (c == u':' && isNameChar(next)) {
            qsizetype end = i + 1;
            while (end < size && isNameChar(sql[end]))
                ++end;
            // In "a = :ID" the colon is at 4 and the name ends at 7: "a = " is copied, the
            // placeholder follows, and copying resumes at 7. The scan stays on `sql`, so inserted
            // text is not searched for parameters.
            text.append(QStringView(sql).mid(copiedUpTo, i - copiedUpTo));
            text.append(placeholder(sql.mid(i + 1, end - i - 1).toUpper()));
            copiedUpTo = i = end;
        } else {
            ++i;
        }
    }
    text.append(QStringView(sql).mid(copiedUpTo));
    return text;
}

} // namespace

ParsedStatement parseNamedParameters(const QString& sql)
{
    ParsedStatement parsed;
    parsed.text = rewriteNamedParameters(sql, [&parsed](const QString& name) {
        // ":ID = :A or :id = :B" gives $1, $2, $1, $3 with the names ID, A, B; the index in the
        // list plus one is the placeholder number.
        qsizetype number = parsed.names.indexOf(name);
        if (number < 0) {
            parsed.names.append(name);
            number = parsed.names.size() - 1;
        }
        return QStringLiteral("$%1").arg(number + 1);
    });
    return parsed;
}

QString replaceNamedParameters(const QString& sql, const QString& replacement)
{
    return rewriteNamedParameters(sql, [&replacement](const QString&) { return replacement; });
}

} // namespace pcp::db

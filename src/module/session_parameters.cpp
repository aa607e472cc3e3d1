/*
 * Moves the host's parameters from the session table into a list of text lines, which the other
 * two functions search. A row "*BDE*LANGUAGE" with c_value 3 becomes "LANGUAGE=3", and
 * languageFromParameters() then answers 3.
 */
#include "session_parameters.h"

#include "db/session.h"

namespace pcp::module {

QStringList LeParametrosSessao(db::Session& session)
{
    // The asterisks are literal in LIKE; only the '%' is a wildcard, so a name
    // must begin with the marker to qualify.
    const db::Result rows =
        session.execute(QStringLiteral("select * from valto.valto_session where name like '*BDE*%' order by n_value"));
    const int name = rows.columnIndex(QStringLiteral("name"));
    const int value = rows.columnIndex(QStringLiteral("c_value"));
    QStringList lines;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QString parameter = rows.value(row, name).toString();
        parameter.remove(QLatin1String(sessionParameterMarker));
        lines << parameter + QLatin1Char('=') + rows.value(row, value).toString();
    }
    // The rows are gone after this, so the caller must keep the returned list; a second call does
    // not find them again.
    session.execute(QStringLiteral("delete from valto.valto_session where name like '*BDE*%'"));
    return lines;
}

QString parameterValue(const QStringList& parameters, const QString& name)
{
    for (const QString& line : parameters) {
        // Only the first equals sign separates, so "A=x=y" gives "x=y" for A. The first line with
        // the name wins.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

int languageFromParameters(const QStringList& parameters)
{
    bool isNumber = false;
    const int language = parameterValue(parameters, QStringLiteral("LANGUAGE")).trimmed().toInt(&isNumber);
    return isNumber && language >= 1 && language <= 3 ? language : 1;
}

} // namespace pcp::module

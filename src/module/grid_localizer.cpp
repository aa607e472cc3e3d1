/*
 * Loads the widget texts of one language from an INI file into a hash that text() then reads.
 * readIni parses the whole file into sections first, since the choice of language depends on one
 * of them.
 */
#include "grid_localizer.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace pcp::module {
namespace {

using IniSections = QMap<QString, QHash<QString, QString>>;

IniSections readIni(QFile& file)
{
    IniSections sections;
    QString section;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first "=" splits, so a text may contain more; a line without one, or with
        // nothing before it, is skipped. Spaces right after the "=" stay in the text.
        if (equals > 0)
            sections[section].insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    return sections;
}

} // namespace

void GridLocalizer::loadFromFolder(const QString& hostFolder)
{
    // Cleared first, so a reload that finds no file falls back to the built-in texts.
    active_ = false;
    texts_.clear();
    QFile file(QDir(hostFolder).filePath(QLatin1String(fileName)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const IniSections sections = readIni(file);
    const QHash<QString, QString> languages = sections.value(QStringLiteral("Languages"));
    const QString language = languages.value(QStringLiteral("1"), languages.value(QStringLiteral("0")));
    texts_ = sections.value(language.trimmed());
    active_ = true;
}

QString GridLocalizer::text(const QString& id, const QString& builtIn) const
{
    return active_ ? texts_.value(id, builtIn) : builtIn;
}

} // namespace pcp::module

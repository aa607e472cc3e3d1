#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// What each folder of src/ may include besides itself: dependencies point
// down, from the library's top through the screens and the framework to the
// shared utilities, the spreadsheet files and the database layer.
const QMap<QString, QStringList> mayInclude = {
    {QStringLiteral("db"), {}},
    {QStringLiteral("spreadsheet"), {QStringLiteral("db")}},
    {QStringLiteral("module"), {QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    {QStringLiteral("framework"), {QStringLiteral("module"), QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    // The web-service connection and its documents, called by the closing of orders.
    {QStringLiteral("integration"), {QStringLiteral("module"), QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    // The item and raw-material editors work for the detail screen through an interface it implements.
    {QStringLiteral("editors"),
     {QStringLiteral("framework"), QStringLiteral("module"), QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    {QStringLiteral("consumption"),
     {QStringLiteral("framework"), QStringLiteral("module"), QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    // The order's closing tab opens the input consumption.
    {QStringLiteral("order"),
     {QStringLiteral("consumption"), QStringLiteral("integration"), QStringLiteral("editors"), QStringLiteral("framework"),
      QStringLiteral("module"), QStringLiteral("spreadsheet"),
      QStringLiteral("db")}},
    // The mother-order screen shows the slaughter schedule as an order does.
    {QStringLiteral("mother"),
     {QStringLiteral("order"), QStringLiteral("consumption"), QStringLiteral("editors"), QStringLiteral("framework"), QStringLiteral("module"),
      QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    {QStringLiteral("copy"),
     {QStringLiteral("framework"), QStringLiteral("module"), QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    // The list owns the order detail and mother-order screens and the copy dialog.
    {QStringLiteral("schedule"),
     {QStringLiteral("integration"), QStringLiteral("mother"), QStringLiteral("copy"), QStringLiteral("order"),
      QStringLiteral("consumption"), QStringLiteral("editors"), QStringLiteral("framework"), QStringLiteral("module"),
      QStringLiteral("spreadsheet"), QStringLiteral("db")}},
    {QStringLiteral("entry"),
     {QStringLiteral("integration"), QStringLiteral("schedule"), QStringLiteral("mother"), QStringLiteral("copy"),
      QStringLiteral("order"), QStringLiteral("consumption"), QStringLiteral("editors"), QStringLiteral("framework"),
      QStringLiteral("module"), QStringLiteral("spreadsheet"),
      QStringLiteral("db")}},
};

TEST(IncludeDirections, NoFolderIncludesFromAFolderAboveIt)
{
    const QDir sources(QStringLiteral(PCP_SOURCE_ROOT));
    const QStringList folders = sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    const QRegularExpression projectInclude(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z]+)/"),
                                            QRegularExpression::MultilineOption);
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(mayInclude.contains(folder)) << "a new folder needs its place in the layout";
        QDirIterator files(sources.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : projectInclude.globalMatch(text)) {
                const QString included = match.captured(1);
                EXPECT_TRUE(included == folder || mayInclude.value(folder).contains(included))
                    << sources.relativeFilePath(file.fileName()).toStdString() << " includes from "
                    << included.toStdString();
            }
        }
    }
}

} // namespace

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads every translatable text of the code into a copy of each language's
// source, as scripts/update-translations.sh does: a text lupdate cannot see
// (a context it cannot read, say a macro) or one nobody translated shows up
// as an unfinished entry.
TEST(Translations, EveryTextOfTheCodeIsTranslated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* language : {"es", "en"}) {
        SCOPED_TRACE(language);
        const QString copy = folder.filePath(QStringLiteral("pcp_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PCP_TRANSLATIONS_ROOT "/pcp_%1.ts").arg(QLatin1String(language)), copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(PCP_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-source-language"), QStringLiteral("pt_BR"),
                       QStringLiteral(PCP_SOURCE_ROOT), QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        QFile updated(copy);
        ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(updated.readAll());
        QStringList missing;
        static const QRegularExpression unfinished(
            QStringLiteral("<source>([^<]*)</source>\\s*<translation type=\"unfinished\""));
        for (auto match = unfinished.globalMatch(text); match.hasNext();)
            missing << match.next().captured(1);
        EXPECT_TRUE(missing.isEmpty()) << "untranslated (run scripts/update-translations.sh):\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

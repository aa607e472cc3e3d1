/*
 * Remembers one screen name for the whole process and passes it to the database session.
 * Forgetting clears only the local name; the session is not told.
 */
#include "screen_shown_last.h"

#include "TDataModule_Library.h"

#include "db/session.h"

namespace pcp::module {
namespace {

QString& lastScreen()
{
    static QString name;
    return name;
}

void tellSession(const QString& screenName)
{
    TDataModule_Library& dataModule = DataModule_Library();
    // Before the data module is bound, the name is kept only locally.
    if (dataModule.bound())
        dataModule.Database1().execute(QStringLiteral("select pkg_valto.set_tela($1)"), {screenName});
}

} // namespace

void recordScreenShown(const QString& screenName)
{
    lastScreen() = screenName;
    tellSession(screenName);
}

void forgetScreenShown(const QString& screenName)
{
    // Another screen may have been recorded since, and its name must stay.
    if (lastScreen() != screenName)
        return;
    lastScreen().clear();
}

QString screenShownLast()
{
    return lastScreen();
}

} // namespace pcp::module

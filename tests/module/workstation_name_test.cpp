/*
 * Checks which name a workstation goes by: the terminal client's in upper case when it is usable,
 * otherwise the computer's, cut to 15 characters and in upper case.
 */
#include "module/workstation_name.h"

#include <QSysInfo>
#include <gtest/gtest.h>

using pcp::module::NomeEstacao;
using pcp::module::workstationName;

TEST(WorkstationName, TerminalClientUnlessItIsNoRealName)
{
    const QString computer = QStringLiteral("estacao-balanca-linha-3");
    const QString computerShort = QStringLiteral("ESTACAO-BALANCA");
    // After trimming, "abcd" is accepted and "ABC" is too short. "Console" is refused in exactly
    // this spelling, while CONSOLE passes as a name.
    const struct {
        const char* client;
        QString name;
    } cases[] = {
        {"pcbalanca01", QStringLiteral("PCBALANCA01")},
        {"  abcd  ", QStringLiteral("ABCD")},
        {"ABC", computerShort},
        {"", computerShort},
        {"   ", computerShort},
        {"Console", computerShort},
        {"CONSOLE", QStringLiteral("CONSOLE")},
        {"MS Sans Serif", computerShort},
        {"pc?balanca", computerShort},
        {"pc\xC3\xBF" "balanca", computerShort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workstationName(QString::fromUtf8(c.client), computer), c.name) << c.client;
}

TEST(WorkstationName, ReadsClientNameFromTheEnvironment)
{
    qputenv("ClientName", "terminal07");
    EXPECT_EQ(NomeEstacao(), QStringLiteral("TERMINAL07"));
    qputenv("ClientName", "ABC");
    EXPECT_EQ(NomeEstacao(), QSysInfo::machineHostName().left(15).toUpper());
    // The environment belongs to the whole process, so the variable must not stay for later tests.
    qunsetenv("ClientName");
}

/*
 * Runs the data module against a test database to check that a connection it opens for itself is a
 * separate server session from the host's, yet comes with a fixed date style, role and company.
 * The company is taken from a session row, so a case that has one writes it through the host
 * connection before the module is bound. The other test needs no database: it puts a translation
 * file in a temporary folder, loads it and reads one text back.
 */
#include "module/TDataModule_Library.h"
#include "module/grid_localizer.h"

#include "db/session.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pcp::module::GridLocalizer;
using pcp::module::TDataModule_Library;

TEST(DataModule, OwnConnectionsGetTheSessionFormatsAndTheDefaultCompany)
{
    pcp::test::ensureApplication();
    pcp::test::TestDatabase db;
    // A null company means no row is inserted. That case and the non-numeric "x" both have to end
    // as company 1, while "2" comes through as 2.
    const QList<QPair<QString, qlonglong>> cases = {{QStringLiteral("2"), 2}, {QString(), 1}, {QStringLiteral("x"), 1}};
    for (const auto& [company, expected] : cases) {
        SCOPED_TRACE(company.toStdString());
        PGconn* host = db.openConnection();
        if (!company.isNull()) {
            const QByteArray value = company.toUtf8();
            const char* values[] = {value.constData()};
            // The value is bound as zero-terminated text, so no lengths or formats are passed. The
            // result is cleared unread: a failed insert would show only as a wrong company further
            // down.
            PQclear(PQexecParams(host, "insert into valto.valto_session (name, c_value, n_value)"
                                       " values ('*BDE*DEFAULT COMPANY', $1, 1)",
                                 1, nullptr, values, nullptr, nullptr, 0));
        }
        TDataModule_Library dataModule{QString()};
        dataModule.bindHostSession(host);
        const auto own = dataModule.openOwnConnection();
        EXPECT_NE(PQbackendPID(own->handle()), PQbackendPID(host));
        EXPECT_EQ(own->execute(QStringLiteral("select pkg_valto.get_empresa()")).value(0, 0).toLongLong(), expected);
        EXPECT_EQ(own->execute(QStringLiteral("select current_setting('DateStyle')")).value(0, 0),
                  QStringLiteral("ISO, DMY"));
        EXPECT_EQ(own->execute(QStringLiteral("select current_user")).value(0, 0), QStringLiteral("valto_user"))
            << "the module's own connections work as the application role";
        // The raw connection from openConnection is closed by the loop itself, since each case
        // starts with a new one.
        PQfinish(host);
    }
}

TEST(DataModule, GridTranslationFileIsUsedOnlyWhenPresent)
{
    struct Case {
        const char* what;
        const char* file; // null: no file
        bool active;
        const char* groupByBox;
    };
    // With two languages listed the entry numbered 1 is used, and with one the entry numbered 0. A
    // value runs on after its first equals sign, so "Arraste aqui = agrupa" arrives whole. A file
    // without the id still makes the localizer active, but the caller's default text is returned.
    const Case cases[] = {
        {"no file", nullptr, false, "built in"},
        {"second language of two",
         "; grid texts\n[Languages]\n0=English\n1=Português\n[English]\nGroupByBox=Drag here\n"
         "[Português]\nGroupByBox=Arraste aqui = agrupa\n",
         true, "Arraste aqui = agrupa"},
        {"the only language", "[Languages]\n0=Español\n[Español]\nGroupByBox=Arrastre aquí\n", true, "Arrastre aquí"},
        {"id missing from the section", "[Languages]\n0=Español\n[Español]\nNoData=Nada\n", true, "built in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir hostFolder;
        // The QFile lives only inside this block, so its destructor flushes and closes the file
        // before loadFromFolder reads it.
        if (c.file) {
            QFile ini(hostFolder.filePath(QLatin1String(GridLocalizer::fileName)));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.file);
        }
        GridLocalizer localizer;
        localizer.loadFromFolder(hostFolder.path());
        EXPECT_EQ(localizer.active(), c.active);
        EXPECT_EQ(localizer.text(QStringLiteral("GroupByBox"), QStringLiteral("built in")), QString::fromUtf8(c.groupByBox));
    }
}

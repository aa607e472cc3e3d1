#pragma once

#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/session.h"

#include "scripted_message_service.h"
#include "test_application.h"
#include "test_database.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace pcp::test {

// What every screen test starts from: a fresh database bound to the data
// module as the host binds it, company 1 given to the session's login and
// chosen, scripted message boxes and lookups. Errors that reach the error
// dialog fail the test.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        lookup = std::make_unique<framework::TF_PesquisaGlobal5>();
        framework::registerF_PesquisaGlobal5(lookup.get());
        run("insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa 1')");
        run("insert into valto.usuario_empresa values (valto.usuario(), 1)");
        run("select pkg_valto.set_empresa(1)");
    }

    void TearDown() override
    {
        framework::registerF_PesquisaGlobal5(nullptr);
        module::setUnhandledExceptionHandler(nullptr);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // A statement of the module's own session (inside its transaction, if any).
    void run(const QString& sql) { dataModule.Database1().execute(sql); }
    void run(const char* sql) { run(QString::fromUtf8(sql)); }

    // What another session sees: only what was committed.
    QString stored(const QString& sql) const { return CheckConnection(db).scalar(sql); }
    QString stored(const char* sql) const { return stored(QString::fromUtf8(sql)); }

    const bool applicationReady = [] {
        ensureApplication();
        return true;
    }();
    TestDatabase db;
    module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    std::unique_ptr<framework::TF_PesquisaGlobal5> lookup;
    QStringList errors;
};

} // namespace pcp::test

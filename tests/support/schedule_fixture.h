#pragma once

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "order_screens.h"
#include "screen_fixture.h"

#include <QDateEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace pcp::test {

// Company 1 of the session's login with its planning parameters, and
// factories for lines, families and orders programmed relative to the
// server's today. Screens are reached as the user reaches them: through the
// schedule list. Errors that reach the error dialog fail the test.
class ScheduleFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        run("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica)"
            " values (1, 1, 0)");
        // Keys the factories give by hand stay below those the sequences give.
        run("select setval('valto_pcp.sq_tabela_pcp', 1000), setval('valto_pcp.sq_tabela_pcp_mae', 1000)");
    }

    // A line of company 1 the login may use (unless `permitted` is false);
    // `settings` (an update's assignments) sets anything else.
    void addLine(int id, const char* type, const QString& settings = {}, bool permitted = true)
    {
        run(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
                           " tipo_processo) values (%1, 1, 'Linha %1', '%2')")
                .arg(id)
                .arg(QLatin1String(type)));
        if (permitted)
            run(QStringLiteral("insert into valto_pcp.usuario_linha_producao values (%1, valto.usuario())").arg(id));
        if (!settings.isEmpty())
            run(QStringLiteral("update valto_pcp.linha_producao set %1 where id_linha_producao = %2").arg(settings).arg(id));
    }

    void addFamily(int id, const char* code, const char* type)
    {
        run(QStringLiteral("insert into valto_pcp.familia (id_familia, codigo_familia, descricao, tipo_processo)"
                           " values (%1, '%2', 'Familia %2', '%3')")
                .arg(id)
                .arg(QLatin1String(code), QLatin1String(type)));
    }

    // An order of `line` programmed `days` from today; `columns` (an update's
    // assignments) sets anything else.
    void addOrder(int id, int line, int days = 0, const QString& columns = {})
    {
        run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                           " data_programacao, descricao, prioridade, origem, operacao, situacao, liberado)"
                           " select %1, 1, l.id_linha_producao, valto.sysdate()::date + %3, 'Ordem %1', %1,"
                           " case l.tipo_processo when 'D' then 'P' else l.tipo_processo end, 'P', 'A', 1"
                           " from valto_pcp.linha_producao l where l.id_linha_producao = %2")
                .arg(id)
                .arg(line)
                .arg(days));
        if (!columns.isEmpty())
            run(QStringLiteral("update valto_pcp.tabela_pcp set %1 where id_tabela_pcp = %2").arg(columns).arg(id));
    }

    // Answers the next lookup with the row whose first column is `code`
    // (cancels when none is), recording the first column of every row offered.
    void chooseInLookup(const QVariant& code, QStringList* offered = nullptr)
    {
        messages.queueModal([code, offered](QWidget&) {
            framework::TF_PesquisaGlobal5& dialog = framework::F_PesquisaGlobal5();
            int chosen = 0;
            for (int row = 0; row < dialog.Q_Pesquisa->recordCount(); ++row) {
                if (offered)
                    *offered << dialog.Q_Pesquisa->valueAt(row, 0).toString();
                if (dialog.Q_Pesquisa->valueAt(row, 0).toString() == code.toString())
                    chosen = row + 1;
            }
            if (chosen == 0)
                return 0;
            dialog.Q_Pesquisa->setRecNo(chosen);
            dialog.B_OK->click();
            return dialog.result();
        });
    }
};

} // namespace pcp::test

#include "order_screen_fixture.h"

#include "framework/DBEdit.h"

#include "db/eabort.h"

#include <QTabWidget>
#include <QToolButton>

// Order 1 on an external-processing line of company 1. Entity 5 (code 3001)
// is client 50 and supplier 60; entity 6 (4001) is neither; entity 7 (5001)
// is an inactive client. Outgoing notes to client 50: 11 and 12 are
// remittances (authorised, outside-processing category), 13 the same but of
// company 2, 14 from an ordinary sale, 15 not authorised. Incoming notes from
// supplier 60: 21 closed, with one item without cost type and one 'SV'; 22
// of company 2; 23 still open; 24 already the return of order 2.
class ExternalProcessing : public OrderScreen {
protected:
    void SetUp() override
    {
        OrderScreen::SetUp();
        run("update valto_pcp.linha_producao set tipo_processo = 'B' where id_linha_producao = 1");
        run("update valto_pcp.tabela_pcp set origem = 'B'");
        run("insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Empresa 2')");
        run("insert into valto_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia, ativa) values"
            " (5, 3001, 'Temperados Ltda', 'Temperados', 1), (6, 4001, 'Transportes Ltda', 'Transportes', 1),"
            " (7, 5001, 'Antigo Ltda', 'Antigo', 0)");
        run("insert into valto_fin.cliente (codigo_cliente, nome, id_entidade) values (50, 'Temperados Ltda', 5),"
            " (70, 'Antigo Ltda', 7)");
        run("insert into valto_mat.fornecedor (codigo_fornecedor, nome, id_entidade) values (60, 'Temperados Ltda', 5)");
        run("insert into valto_fis.modelo_documento_efd values (55, '55', 'NF-e')");
        run("insert into valto_ven.categoria_pedido values (1, 'Remessa', 1, null), (2, 'Venda', 0, null)");
        run("insert into valto_ven.pedido values (1, 1, 50, 1), (2, 1, 50, 2)");
        run("insert into valto_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_modelo_documento_efd, forma_emissao)"
            " values (111, 1, 55, '1'), (121, 1, 55, '1')");
        run("insert into valto_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, data_emissao, situacao,"
            " codigo_cliente, sequencial_pedido, id_nota_fiscal) values"
            " (11, 1, 4011, '2026-03-02', 'I', 50, 1, 111), (12, 1, 4012, '2026-03-03', 'I', 50, 1, null),"
            " (13, 2, 4013, '2026-03-03', 'I', 50, 1, null), (14, 1, 4014, '2026-03-03', 'I', 50, 2, null),"
            " (15, 1, 4015, '2026-03-03', 'G', 50, 1, null)");
        run("insert into valto_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, numero_nota, data_entrada,"
            " situacao, codigo_fornecedor, id_nota_fiscal) values"
            " (21, 1, 9021, '2026-03-05', 'F', 60, 121), (22, 2, 9022, '2026-03-05', 'F', 60, null),"
            " (23, 1, 9023, '2026-03-05', 'A', 60, null), (24, 1, 9024, '2026-03-05', 'F', 60, null)");
        run("insert into valto_nfe.item_nota (id_item_nota, id_nota_fiscal, quantidade, cfop,"
            " tipo_retorno_producao_externa) values (1, 111, 100, '5901', null), (2, 121, 98.5, '1902', null),"
            " (3, 121, 1, '1124', 'SV')");
        run("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, origem)"
            " values (2, 1, 1, 'Ordem 2', 'B')");
        run("insert into valto_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)"
            " values (2, 24, 'A')");
    }

    static QVariant value(pcp::db::Dataset& rows, const char* field)
    {
        return rows.fieldByName(QString::fromLatin1(field)).value();
    }

    // Answers the next lookup with the row whose column `column` (1-based)
    // holds `choice`, after recording that column of every row offered.
    void answerLookup(int column, const QVariant& choice, QStringList* offered = nullptr)
    {
        messages.queueModal([=](QWidget&) {
            pcp::framework::TF_PesquisaGlobal5& dialog = pcp::framework::F_PesquisaGlobal5();
            for (int row = 0; row < dialog.Q_Pesquisa->recordCount(); ++row) {
                const QString shown = dialog.Q_Pesquisa->valueAt(row, column - 1).toString();
                if (offered)
                    *offered << shown;
                if (shown == choice.toString())
                    dialog.Q_Pesquisa->setRecNo(row + 1);
            }
            dialog.B_OK->click();
            return dialog.result();
        });
    }

    // The order's processor, set as the user sets it.
    static void setProcessor(Detail& detail, const QVariant& code)
    {
        detail.MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_TERC")).setValue(code);
        detail.edtEntidadeTerceiraExit();
    }

    void addRemittance(Detail& detail, int note)
    {
        detail.SpeedButton1->click();
        answerLookup(4, note);
        detail.cxGridRemessaNOTA_SAIDAButtonClick();
    }

    QString links() const
    {
        return stored("select concat((select string_agg(sequencial_nota_saida::text, ' ' order by 1)"
                      "  from valto_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 1), ' / ',"
                      " (select string_agg(concat(sequencial_nota_entrada, tipo_retorno), ' ' order by 1)"
                      "  from valto_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = 1))");
    }
    QString costTypes() const
    {
        return stored("select string_agg(concat(id_item_nota, ':', tipo_retorno_producao_externa), ' '"
                      " order by id_item_nota) from valto_nfe.item_nota");
    }
};

TEST_F(ExternalProcessing, TheProcessorIsAnActiveClientOrSupplierAndChangesOnlyWhileNothingWasSent)
{
    const QString refusal = QStringLiteral("Entidade não cadastrada como Fornecedor ou Cliente!");
    const struct {
        int code;
        bool accepted;
    } cases[] = {{3001, true}, {4001, false}, {5001, false}, {9999, false}};
    onOrder([&](Detail& detail) {
        EXPECT_TRUE(detail.PageControl1->isTabVisible(detail.PageControl1->indexOf(detail.tb_BeneficiamentoEx)));
        for (const auto& [code, accepted] : cases) {
            SCOPED_TRACE(code);
            const qsizetype before = boxes().size();
            if (accepted) {
                setProcessor(detail, code);
                EXPECT_EQ(value(*detail.MainTable, "NOME_FANTASIA").toString(), QStringLiteral("Temperados Ltda"));
            } else {
                EXPECT_THROW(setProcessor(detail, code), pcp::EAbort);
                EXPECT_EQ(boxes().mid(before), QStringList{refusal});
            }
        }
        QStringList offered;
        answerLookup(1, 3001, &offered);
        detail.btnEntidadeTerceiraClick();
        EXPECT_EQ(offered, QStringList{QStringLiteral("3001")}) << "active clients and suppliers, once each";

        addRemittance(detail, 11);
        EXPECT_EQ(stored("select id_entidade_terceira from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
                  QStringLiteral("5"));
        EXPECT_TRUE(detail.edtEntidadeTerceira->isReadOnly()) << "a remittance holds the processor";
        EXPECT_FALSE(detail.btnEntidadeTerceira->isEnabled());

        detail.SpeedButton3->click();
        EXPECT_FALSE(detail.edtEntidadeTerceira->isReadOnly()) << "deleting the last remittance frees it";
        EXPECT_TRUE(detail.btnEntidadeTerceira->isEnabled());
        setProcessor(detail, QVariant());
        detail.B_Grava->click();
    });
    EXPECT_EQ(stored("select coalesce(id_entidade_terceira::text, 'none') from valto_pcp.tabela_pcp"
                     " where id_tabela_pcp = 1"),
              QStringLiteral("none"));
}

TEST_F(ExternalProcessing, NotesComeFromTheProcessorAndTheOrdersCompanyAndAreStoredWithTheirItemsCostType)
{
    onOrder([&](Detail& detail) {
        setProcessor(detail, 3001);
        detail.SpeedButton1->click();
        QStringList outgoing;
        answerLookup(4, 11, &outgoing);
        detail.cxGridRemessaNOTA_SAIDAButtonClick();
        EXPECT_EQ(outgoing, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
        EXPECT_EQ(value(*detail.Q_Remessa, "NOTA_SAIDA").toString(), QStringLiteral("4011"));
        EXPECT_EQ(value(*detail.Q_Remessa, "CODIGO").toString(), QStringLiteral("55"));
        EXPECT_EQ(value(*detail.Q_Remessa, "MODO").toString(), QStringLiteral("Normal"));
        EXPECT_EQ(detail.Q_RemessaItens->recordCount(), 1);

        detail.SpeedButton5->click();
        QStringList incoming;
        answerLookup(4, 21, &incoming);
        detail.cxGridRetornoNOTA_ENTRADAButtonClick();
        EXPECT_EQ(incoming, QStringList{QStringLiteral("21")});
        detail.Q_Retorno->fieldByName(QStringLiteral("TIPO_RETORNO")).setValue(QStringLiteral("A"));
        detail.Q_Retorno->post();
        EXPECT_EQ(links(), QStringLiteral("11 / 21A"));
        EXPECT_EQ(costTypes(), QStringLiteral("1: 2:MP 3:SV")) << "only the order's return items without a type";
        ASSERT_EQ(detail.Q_RetornoItens->recordCount(), 2);

        detail.Q_RetornoItens->first();
        detail.Q_RetornoItens->edit();
        detail.Q_RetornoItens->fieldByName(QStringLiteral("TIPO_RETORNO_PRODUCAO_EXTERNA")).setValue(QStringLiteral("EB"));
        detail.Q_RetornoItens->post();
        EXPECT_EQ(costTypes(), QStringLiteral("1: 2:EB 3:SV"));
    });
    EXPECT_EQ(stored("select concat(usuario = valto.usuario(), ' ', data_criacao = current_date)"
                     " from valto_pcp.tabela_pcp_rem_beneficiamento"),
              QStringLiteral("t t"));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExternalProcessing, RefusedDocumentsShowTheirMessageAndStoreNothing)
{
    const auto remitted = [this](Detail& detail) { addRemittance(detail, 11); };
    const struct {
        const char* name;
        std::function<void(Detail&)> prepare;
        std::function<void(Detail&)> act;
        QString message;
        QString stored;
    } cases[] = {
        {"no processor", [](Detail& detail) { setProcessor(detail, QVariant()); },
         [](Detail& detail) { detail.SpeedButton1Click(); },
         QStringLiteral("É Necessário informar a entidade de terceiro!"), QStringLiteral(" / ")},
        {"no note", nullptr,
         [](Detail& detail) {
             detail.SpeedButton1Click();
             detail.Q_Remessa->post();
         },
         QStringLiteral("É necessario informar a Nota de Saída."), QStringLiteral(" / ")},
        {"duplicate note", remitted, remitted, QStringLiteral("Atenção! Esta nota já esta lançada para esta O.P!"),
         QStringLiteral("11 / ")},
        {"return before remittance", nullptr, [](Detail& detail) { detail.SpeedButton5Click(); },
         QStringLiteral("É Necessário Informar as Notas de Remessa!"), QStringLiteral(" / ")},
        {"return type missing", remitted,
         [this](Detail& detail) {
             detail.SpeedButton5Click();
             answerLookup(4, 21);
             detail.cxGridRetornoNOTA_ENTRADAButtonClick();
             detail.Q_Retorno->post();
         },
         QStringLiteral("É necessario informar o Tipo de Retorno"), QStringLiteral("11 / ")},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        run("delete from valto_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = 1");
        run("delete from valto_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 1");
        run("update valto_pcp.tabela_pcp set id_entidade_terceira = 5 where id_tabela_pcp = 1");
        onOrder([&](Detail& detail) {
            if (check.prepare)
                check.prepare(detail);
            const qsizetype before = boxes().size();
            EXPECT_THROW(check.act(detail), pcp::EAbort);
            EXPECT_EQ(boxes().mid(before), QStringList{check.message});
        });
        EXPECT_EQ(links(), check.stored);
        EXPECT_EQ(costTypes(), QStringLiteral("1: 2: 3:SV"));
    }
    const ScriptedMessageService::ShownBox& typeMissing = messages.shown().last();
    EXPECT_EQ(typeMissing.kind, ScriptedMessageService::BoxKind::Error);
    EXPECT_EQ(typeMissing.title, QStringLiteral("Programação da Produção"));
}

TEST_F(ExternalProcessing, AFailedWriteOfAReturnOrOfARemittanceLeavesNothingPending)
{
    run("update valto_pcp.tabela_pcp set id_entidade_terceira = 5 where id_tabela_pcp = 1");
    run("insert into valto_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp, sequencial_nota_saida) values (1, 11)");
    run("create function valto_nfe.teste_recusa() returns trigger language plpgsql as"
        " $$ begin raise exception 'nota bloqueada'; end $$");
    run("create trigger recusa before update on valto_nfe.item_nota for each row execute function valto_nfe.teste_recusa()");
    run("create trigger recusa before delete on valto_pcp.tabela_pcp_rem_beneficiamento"
        " for each row execute function valto_nfe.teste_recusa()");
    onOrder([&](Detail& detail) {
        detail.SpeedButton5->click();
        answerLookup(4, 21);
        detail.cxGridRetornoNOTA_ENTRADAButtonClick();
        detail.Q_Retorno->fieldByName(QStringLiteral("TIPO_RETORNO")).setValue(QStringLiteral("I"));
        pcp::module::runGuarded([&] { detail.Q_Retorno->post(); });
        EXPECT_EQ(detail.Q_Retorno->recordCount(), 0) << "the return whose items cannot be typed is not kept";
        EXPECT_FALSE(detail.Q_Retorno->updatesPending());

        detail.SpeedButton3->click();
        EXPECT_EQ(detail.Q_Remessa->recordCount(), 1) << "a refused deletion does not stay pending";
        EXPECT_TRUE(detail.edtEntidadeTerceira->isReadOnly());
    });
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("nota bloqueada"))) << errors.first().toStdString();
    errors.clear();
    EXPECT_EQ(links(), QStringLiteral("11 / "));
    EXPECT_EQ(costTypes(), QStringLiteral("1: 2: 3:SV"));
}

TEST_F(ExternalProcessing, AnEndingWaitsForTheCostTypeOfEveryReturnedItem)
{
    run("insert into valto_rh.funcionario values (1, 'Planejador', valto.usuario(), 1)");
    run("update valto_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 1");
    run("insert into valto_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)"
        " values (1, 21, 'A')");
    onOrder([&](Detail& detail) {
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("Atenção! Exite(m) item(s) de retorno beneficiamento externo que "
                                                      "não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!")});

        // A cost type chosen but not yet posted counts.
        ASSERT_TRUE(detail.Q_RetornoItens->locate({QStringLiteral("ID_ITEM_NOTA")}, {2}));
        detail.Q_RetornoItens->edit();
        detail.Q_RetornoItens->fieldByName(QStringLiteral("TIPO_RETORNO_PRODUCAO_EXTERNA")).setValue(QStringLiteral("IS"));
        messages.queueAnswer(pcp::module::MessageService::Answer::No);
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(boxes().last(), QStringLiteral("Deseja Encerrar a Ordem de Produção? "));
    });
    EXPECT_EQ(costTypes(), QStringLiteral("1: 2:IS 3:SV"));
    EXPECT_EQ(stored("select situacao || coalesce(data_encerramento::text, '-') from valto_pcp.tabela_pcp"
                     " where id_tabela_pcp = 1"),
              QStringLiteral("A-"));
}

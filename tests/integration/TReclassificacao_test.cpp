/*
 * Posts reclassifications and compares the JSON the peer receives with the expected document. The
 * type argument selects the source: "OP" takes the boxes produced by a reclassification order,
 * "EP" the composition movements tied to a deboning order's weighings. Having nothing to post
 * counts as success, while an order whose items move nothing is reported as a failure. Unlike the
 * production order, this document is read inside the caller's open transaction.
 */
#include "document_fixture.h"

#include "integration/TReclassificacao.h"

#include "db/session.h"

using namespace pcp::integration;

namespace {

// Order 88 reclassifies the deboning line's raw material (product 1001,
// material with an EFD item type) into boxes of 2001, one of them cancelled;
// the deboning order 77
// reclassified the child 3001 of the composition 1001 on weighing 1.
class ReclassificacaoDocument : public pcp::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Each source contains a row that must not count: box 912 is cancelled, and the second
        // stock movement has a type of class V, where the first has R. The rest is 21.5 + 22 =
        // 43.5 kg for order 88 and 250.5 kg for order 77.
        check.exec(QStringLiteral(
            "insert into valto_fis.tipo_item_efd values (1, 'Produto em processo');"
            "update valto_mat.material set id_tipo_item_efd = 1 where codigo_material = 500;"
            "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura,"
            " data_programacao, descricao, prioridade, origem, operacao, situacao)"
            " values (88, 1, 5, '2026-03-04 06:15:00', '2026-03-04', 'Reclassificação', 2, 'P', 'C', 'C');"
            "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto) values (2, 88, 1, 1);"
            "insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto) values (3, 88, 1, 2);"
            "insert into valto_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso,"
            " codigo_almoxarifado, cancelado) values (910, 88, 2, 21.5, 30, 0), (911, 88, 2, 22, 30, 0), (912, 88, 2, 19, 30, 1);"
            "insert into valto_ven.composicao values (1, 1, 4, 30);"
            "insert into valto_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao)"
            " values (1, 'Reclassificação', 'R'), (2, 'Venda', 'V');"
            "insert into valto_ven.conta_corrente_produto (id_conta_corrente_produto, sequencial_produto, documento,"
            " quantidade, quantidade2, operacao, id_pesagem_desossa, id_tipo_movimentacao) values"
            " (1, 4, '77', 1, 250.5, 'S', 1, 1), (2, 4, '77', 1, 249.5, 'S', 2, 2)"));
    }

    // Takes the type before the action, whereas Post_Reclassificacao expects it last; both are
    // plain strings, so swapping them would still compile.
    QString post(const QString& order, const QString& type, const QString& action = QStringLiteral("I"))
    {
        QString result;
        TReclassificacao().Post_Reclassificacao(order, action, result, QStringLiteral("N"), type);
        return result;
    }
};

TEST_F(ReclassificacaoDocument, ReclassificationOrderIsPostedAsWritten)
{
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")), QStringLiteral("OK"));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().front().method, QByteArray("POST"));
    EXPECT_EQ(peer.requests().front().path, QStringLiteral("/webhooks/reclassificacao"));
    // documento joins the type and the order number, and data is the opening time of the order,
    // not its scheduled date. Product codes are strings here, though the production order sends
    // them as numbers, and an address without a value is a single blank.
    pcp::test::expectSameJson(QJsonDocument::fromJson(R"({
        "documento": "Reclassificacao", "operacao": "insert", "id_integracao": 88,
        "dados": {
            "codigo_empresa": 1, "data": "2026-03-04 06:15:00", "documento": "OP88",
            "itens": [
                {"codigo_produto_origem": "1001", "codigo_almoxarifado_origem": 30, "id_endereco_origem": " ",
                 "codigo_produto_destino": "2001", "codigo_almoxarifado_destino": 30, "id_endereco_destino": " ",
                 "quantidade": 2, "peso": 43.5}]
        }})").object(),
                              lastDocument());
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|88|Integração Concluida|0|-"));
}

TEST_F(ReclassificacaoDocument, CompositionOfADeboningOrderIsPostedAsWritten)
{
    // The item runs from the child to the composition, 801 to 1001. Only the movement on weighing
    // 1 is included, hence one piece of 250.5 kg; the 249.5 kg of the other movement stay out.
    EXPECT_EQ(post(QStringLiteral("77"), QStringLiteral("EP"), QStringLiteral("D")), QStringLiteral("OK"));
    pcp::test::expectSameJson(QJsonDocument::fromJson(R"({
        "documento": "Reclassificacao", "operacao": "delete", "id_integracao": 77,
        "dados": {
            "codigo_empresa": 1, "data": "2026-03-01 08:00:00", "documento": "EP77",
            "itens": [
                {"codigo_produto_origem": "801", "codigo_almoxarifado_origem": 10, "id_endereco_origem": " ",
                 "codigo_produto_destino": "1001", "codigo_almoxarifado_destino": 10, "id_endereco_destino": " ",
                 "quantidade": 1, "peso": 250.5}]
        }})").object(),
                              lastDocument());
    EXPECT_EQ(logRows(), QStringLiteral("EXCLUSÃO|77|Integração Concluida|0|-"));
}

TEST_F(ReclassificacaoDocument, NothingToReclassifyPostsNothing)
{
    // The boxes are cancelled first and deleted afterwards, so that both ways of having no valid
    // box are covered. The later "EP" call does not depend on them, as it looks for weighings.
    check.exec(QStringLiteral("update valto_pcp.lote_entrada set cancelado = 1 where id_tabela_pcp = 88"));
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")), QStringLiteral("OK")) << "only cancelled boxes, no header";
    check.exec(QStringLiteral("delete from valto_pcp.lote_entrada where id_tabela_pcp = 88"));
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")), QStringLiteral("OK")) << "no produced box, no header";
    EXPECT_EQ(post(QStringLiteral("77"), QStringLiteral("OP")), QStringLiteral("OK")) << "not a reclassification order";
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("EP")), QStringLiteral("OK")) << "no deboning weighing";
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(ReclassificacaoDocument, ItemsThatMoveNothingAreAFailure)
{
    // The boxes now hold product 1, the order's own raw material, so origin and destination are
    // the same and the item is dropped. Valid boxes still exist, which makes this a failure and
    // not the quiet "OK" of an order without any.
    check.exec(QStringLiteral("update valto_pcp.lote_entrada set sequencial_produto = 1 where id_tabela_pcp = 88;"
                              "update valto_pcp.item_tabela_pcp set sequencial_produto = 1 where id_tabela_pcp = 88"));
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")),
              QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: 88"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(ReclassificacaoDocument, ReadsTheClosingsUncommittedWork)
{
    pcp::db::Session& session = dataModule.Database1();
    session.startTransaction();
    // Box 911 is gone only within this transaction. The expected quantity of 1 shows that the
    // document is read through the same session; another connection would still count 2 boxes.
    session.execute(QStringLiteral("delete from valto_pcp.lote_entrada where id_lote_entrada = 911"));
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")), QStringLiteral("OK"));
    session.rollback();
    const QJsonArray items =
        lastDocument().value(QStringLiteral("dados")).toObject().value(QStringLiteral("itens")).toArray();
    // Stops the test if the list is empty, since at(0) needs an element.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("quantidade")), 1);
}

TEST_F(ReclassificacaoDocument, UnconfiguredResourceIsNotAFailure)
{
    // As with production orders, a missing resource row means that nothing is sent and "OK" is
    // returned.
    check.exec(QStringLiteral("delete from valto_mat.integracao_recurso where nome_recurso = 'Reclassificacao'"));
    EXPECT_EQ(post(QStringLiteral("88"), QStringLiteral("OP")), QStringLiteral("OK"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

} // namespace

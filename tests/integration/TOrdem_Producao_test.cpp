/*
 * Posts production orders built from database rows and compares the JSON the peer receives with
 * the expected document. A test adjusts the rows, calls post(), and reads the outcome from the
 * returned text, the peer's last request and the integration log. Failures arrive here as text in
 * the result and not as exceptions, so "OK" has to be told apart from a message. The second
 * fixture extends the same order with yield groups, whose weights are calculated from the input
 * and the counted production.
 */
#include "document_fixture.h"

#include "integration/TOrdem_Producao.h"

#include "db/session.h"

#include <QJsonArray>

using namespace pcp::integration;

namespace {

class OrdemProducaoDocument : public pcp::test::DocumentFixture {
protected:
    // The defaults post order 77, which the fixture provides, as an insert. The outcome is handed
    // back through the reference argument, filled with either "OK" or the failure text.
    QString post(const QString& order = QStringLiteral("77"), const QString& action = QStringLiteral("I"))
    {
        QString result;
        TOrdem_Producao().Post_Ordem_Producao(order, action, result, QStringLiteral("N"));
        return result;
    }
};

TEST_F(OrdemProducaoDocument, DeboningOrderIsPostedAsWritten)
{
    EXPECT_EQ(post(), QStringLiteral("OK"));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().front().method, QByteArray("POST"));
    EXPECT_EQ(peer.requests().front().path, QStringLiteral("/webhooks/ordem-producao"));
    // Both sides are parsed JSON, so numbers are compared by value and not by their digits; a
    // separate test looks at the raw text. Product 2001 adds up two boxes, 20.5 + 19.25 = 39.75.
    // consumo_consolidado lists raw material, general inputs and packaging flat, and item 601
    // occurs only there.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "documento": "OP", "operacao": "insert", "id_integracao": 77,
        "dados": {
            "codigo_empresa": 1, "id_linha_producao": 5, "numero_op": 77,
            "data_programacao": "2026-03-02 00:00:00", "data_producao": "2026-03-03 17:30:00",
            "origem": "D", "operacao": "P",
            "materia_prima": [
                {"codigo": 500, "quantidade": 2, "peso": 500, "almoxarifado": 12, "tipo": "M", "id_processo": 10}],
            "insumos_gerais": [
                {"codigo": 700, "quantidade": 4.5, "almoxarifado": 20, "tipo": "I", "id_processo": null}],
            "produtos": [
                {"produto": 2001, "quantidade": 2, "peso": 39.75, "almoxarifado": 30, "id_processo": 20,
                 "insumos_produto": [{"codigo": 600, "quantidade": 2, "almoxarifado": 20, "tipo": "E"}]},
                {"produto": 2002, "quantidade": 1, "peso": 18, "almoxarifado": 30, "id_processo": 10}],
            "consumo_consolidado": [
                {"codigo": 500, "quantidade": 2, "peso": 500, "almoxarifado": 12, "tipo": "M", "id_processo": 10},
                {"codigo": 601, "quantidade": 0.5, "peso": null, "almoxarifado": 20, "tipo": "I", "id_processo": null},
                {"codigo": 700, "quantidade": 4.5, "peso": null, "almoxarifado": 20, "tipo": "I", "id_processo": null},
                {"codigo": 600, "quantidade": 2, "peso": null, "almoxarifado": 20, "tipo": "E", "id_processo": null}]
        }})").object();
    pcp::test::expectSameJson(expected, lastDocument());
    EXPECT_EQ(logRows(), QStringLiteral("INCLUSÃO|77|Integração Concluida|0|-"));
}

// The order's family (BOV) measures two groups by their standard yield and
// one by difference. 500 kg went into the deboning (weighings of 250.5,
// 249.5 and 0 kg of a raw material of the groups); the counted production is
// the production boxes 20.5 + 19.25 + 18, a leftover box of 4, and a leftover
// box of 6 that the order produced and took back in (+6 - 6): 61.75 kg.
class DeboningYields : public OrdemProducaoDocument {
protected:
    void SetUp() override
    {
        // Has to run first: the statements below update and extend the rows of order 77 that it
        // provides.
        OrdemProducaoDocument::SetUp();
        // Products and groups refer to each other, so the products are inserted first, then the
        // groups, and id_grupo is filled in last: products 5, 6 and 7 get groups 1, 2 and 3
        // (number minus 4), and product 8 joins group 2. The raw material is linked to groups 1
        // and 3 only, yet group 2 still takes its 7.5 percent of the same 500 kg.
        check.exec(QStringLiteral(
            "insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOV', 'Bovino');"
            "update valto_pcp.tabela_pcp set id_familia = 1;"
            "insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa, origem,"
            " rendimento, sobra_producao) values (1, 'P1', 1, 'P', 1, 0), (2, 'S1', 1, 'P', 1, 1);"
            "update valto_pcp.lote_entrada set id_parametro_lote = 1 where id_lote_entrada in (901, 902, 903);"
            "update valto_pcp.lote_entrada set id_parametro_lote = 2, peso = 6 where id_lote_entrada = 900;"
            "insert into valto_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso,"
            " codigo_almoxarifado, id_parametro_lote) values (904, 77, 2, 4, 30, 2);"
            "update valto_pec.pesagem_desossa set sequencial_produto = 1, id_parametro_lote = 1;"
            "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_almoxarifado)"
            " values (5, '4001', 'Capa', 30), (6, '4002', 'Cupim', 30), (7, '4003', 'Osso', 12),"
            " (8, '4004', 'Cupim limpo', 30);"
            "insert into valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto, rendimento_padrao,"
            " apuracao_rendimento) values (1, 'CAPA', 1, 5, 12.345, 'R'), (2, 'CUPIM', 1, 6, 7.5, 'R'),"
            " (3, 'OSSO', 1, 7, null, 'D');"
            "update valto_ven.produto set id_grupo = case when sequencial_produto = 8 then 2"
            " else sequencial_produto - 4 end where sequencial_produto >= 5;"
            "insert into valto_pcp.grupo_materia_prima (sequencial_produto, id_grupo) values (1, 1), (1, 3)"));
    }

    // A missing dados or produtos comes out as an empty array, so it shows up as a difference in
    // the comparison.
    QJsonArray produtos() const
    {
        return lastDocument().value(QStringLiteral("dados")).toObject().value(QStringLiteral("produtos")).toArray();
    }
};

TEST_F(DeboningYields, EachYieldGroupIsAProductWithItsShareOfTheInput)
{
    EXPECT_EQ(post(), QStringLiteral("OK"));
    // Standard: round(500 * 12.345 / 100, 4) = 61.725 and 500 * 7.5 / 100 = 37.5;
    // difference: 500 - 61.75 - (61.725 + 37.5) = 339.025, all of it to the one group.
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        {"produto": 4003, "quantidade": 1, "peso": 339.025, "almoxarifado": 12, "id_processo": null},
        {"produto": 2001, "quantidade": 3, "peso": 43.75, "almoxarifado": 30, "id_processo": 20,
         "insumos_produto": [{"codigo": 600, "quantidade": 2, "almoxarifado": 20, "tipo": "E"}]},
        {"produto": 2002, "quantidade": 1, "peso": 18, "almoxarifado": 30, "id_processo": 10},
        {"produto": 4001, "quantidade": 1, "peso": 61.725, "almoxarifado": 30, "id_processo": null},
        {"produto": 4002, "quantidade": 2, "peso": 37.5, "almoxarifado": 30, "id_processo": null}
    ])").array();
    pcp::test::expectSameJson(expected, produtos());
}

TEST_F(DeboningYields, OnlyDeboningLinesAndPositiveWeightsGiveYieldRows)
{
    // Standard yields above the input leave the difference group nothing.
    check.exec(QStringLiteral("update valto_pcp.grupo set rendimento_padrao = 90 where id_grupo = 1"));
    // Group 1 now takes 450 kg and group 2 still 37.5, so the difference is 500 - 61.75 - 487.5 =
    // -49.25. A negative weight gives no row, and 4003 disappears from the list.
    EXPECT_EQ(post(), QStringLiteral("OK"));
    QStringList codes;
    for (const QJsonValue& produto : produtos())
        codes << QString::number(produto.toObject().value(QStringLiteral("produto")).toInteger());
    EXPECT_EQ(codes, (QStringList{QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("4001"),
                                  QStringLiteral("4002")}));

    // On a line of another type the groups, though still configured, add no rows, and only the
    // boxes 2001 and 2002 remain.
    check.exec(QStringLiteral("update valto_pcp.linha_producao set tipo_processo = 'I'"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    EXPECT_EQ(produtos().size(), 2) << "the boxes only";
}

TEST_F(OrdemProducaoDocument, NumericColumnsReachTheBodyDigitForDigit)
{
    // The quantity has 20 significant digits, more than a double can hold, and both numbers end in
    // zeros that a conversion would drop. Item 2 is deleted so that nothing is added to item 1's
    // value.
    check.exec(QStringLiteral("update valto_mat.item_requisicao set quantidade_retirada = 12345678901234.567890"
                              " where id_item_requisicao = 1;"
                              "delete from valto_mat.item_requisicao where id_item_requisicao = 2;"
                              "update valto_pcp.lote_entrada set peso = -18.2500 where id_lote_entrada = 903"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    // Taken from the raw bytes, because parsing the document would already round the number.
    const QByteArray body = peer.requests().back().body;
    EXPECT_TRUE(body.contains(R"("insumos_gerais":[{"codigo":700,"quantidade":12345678901234.567890,)"))
        << body.toStdString();
    EXPECT_TRUE(body.contains(R"({"produto":2002,"quantidade":1,"peso":-18.2500,)")) << body.toStdString();
    EXPECT_EQ(check.scalar(QStringLiteral("select json_envio from valto_mat.integracao_log")), QString::fromUtf8(body))
        << "the log keeps the text sent";
}

// The delete shows only in the document's operacao and in the log's EXCLUSÃO; the HTTP method
// stays POST, unlike a direct RequestJson with "D" in both places.
TEST_F(OrdemProducaoDocument, ReopeningPostsTheSameOrderAsADelete)
{
    EXPECT_EQ(post(QStringLiteral("77"), QStringLiteral("D")), QStringLiteral("OK"));
    EXPECT_EQ(peer.requests().back().method, QByteArray("POST"));
    EXPECT_EQ(lastDocument().value(QStringLiteral("operacao")), QStringLiteral("delete"));
    EXPECT_EQ(logRows(), QStringLiteral("EXCLUSÃO|77|Integração Concluida|0|-"));
}

TEST_F(OrdemProducaoDocument, EmptyPartsAreLeftOut)
{
    // Without requisitions there are no general inputs, and with descartar set the products have
    // no packaging. The members are then absent altogether, not present as empty arrays.
    check.exec(QStringLiteral("delete from valto_mat.item_requisicao; delete from valto_mat.requisicao;"
                              "update valto_pcp.item_tabela_pcp_insumo set descartar = 1"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    const QJsonObject dados = lastDocument().value(QStringLiteral("dados")).toObject();
    EXPECT_FALSE(dados.contains(QStringLiteral("insumos_gerais")));
    for (const QJsonValue& produto : dados.value(QStringLiteral("produtos")).toArray())
        EXPECT_FALSE(produto.toObject().contains(QStringLiteral("insumos_produto")));
}

TEST_F(OrdemProducaoDocument, LineTypeNamesTheOrigin)
{
    for (const auto& [type, origin] : {std::pair{"M", "A"}, std::pair{"T", "Q"}, std::pair{"I", "I"}}) {
        check.exec(QStringLiteral("update valto_pcp.linha_producao set tipo_processo = '%1'").arg(QLatin1String(type)));
        EXPECT_EQ(post(), QStringLiteral("OK"));
        EXPECT_EQ(lastDocument().value(QStringLiteral("dados")).toObject().value(QStringLiteral("origem")),
                  QLatin1String(origin))
            << type;
    }
}

TEST_F(OrdemProducaoDocument, OrdersThatAreNotAnnouncedFail)
{
    EXPECT_EQ(post(QStringLiteral("78")), QStringLiteral("Não foi localizado a Ordem de Produção 78"));
    // A key that is not a number ends in the same message as an order that does not exist, not in
    // a database error.
    EXPECT_EQ(post(QStringLiteral("x")), QStringLiteral("Não foi localizado a Ordem de Produção x"));
    check.exec(QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'C'"));
    EXPECT_EQ(post(), QStringLiteral("Não foi localizado a Ordem de Produção 77"));
    // operacao goes back to 'P' first, so that the line type alone is what keeps the order from
    // being found.
    check.exec(QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'P';"
                              "update valto_pcp.linha_producao set tipo_processo = 'E'"));
    EXPECT_EQ(post(), QStringLiteral("Não foi localizado a Ordem de Produção 77"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(OrdemProducaoDocument, UnconfiguredResourceIsNotAFailure)
{
    // Without the resource row the post is skipped and still reports "OK", so a caller cannot tell
    // from the result that nothing was sent.
    check.exec(QStringLiteral("delete from valto_mat.integracao_recurso where nome_recurso = 'OrdemProducao'"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(OrdemProducaoDocument, ServiceRefusalIsTheResult)
{
    // The HTTP exchange itself succeeds with 200; the service's message is passed on as the result
    // in place of "OK".
    peer.queueAnswer({200, R"({"status":"ERRO","message":"OP sem custo"})"});
    EXPECT_EQ(post(), QStringLiteral("OP sem custo"));
}

TEST_F(OrdemProducaoDocument, ReadsOnlyCommittedData)
{
    pcp::db::Session& session = dataModule.Database1();
    session.startTransaction();
    // The delete is visible only inside this open transaction. The order is read over another
    // connection, which still sees the committed requisition; reading through this session would
    // leave insumos_gerais out. The rollback comes after the post, so the delete is still pending
    // while the document is built.
    session.execute(QStringLiteral("delete from valto_mat.item_requisicao"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    session.rollback();
    EXPECT_TRUE(lastDocument().value(QStringLiteral("dados")).toObject().contains(QStringLiteral("insumos_gerais")))
        << "the requisition deleted by the open transaction is still there for the integration";
}

} // namespace

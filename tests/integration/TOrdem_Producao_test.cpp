#include "document_fixture.h"

#include "integration/TOrdem_Producao.h"

#include "db/session.h"

using namespace pcp::integration;

namespace {

class OrdemProducaoDocument : public pcp::test::DocumentFixture {
protected:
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

TEST_F(OrdemProducaoDocument, ReopeningPostsTheSameOrderAsADelete)
{
    EXPECT_EQ(post(QStringLiteral("77"), QStringLiteral("D")), QStringLiteral("OK"));
    EXPECT_EQ(peer.requests().back().method, QByteArray("POST"));
    EXPECT_EQ(lastDocument().value(QStringLiteral("operacao")), QStringLiteral("delete"));
    EXPECT_EQ(logRows(), QStringLiteral("EXCLUSÃO|77|Integração Concluida|0|-"));
}

TEST_F(OrdemProducaoDocument, EmptyPartsAreLeftOut)
{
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
    EXPECT_EQ(post(QStringLiteral("x")), QStringLiteral("Não foi localizado a Ordem de Produção x"));
    check.exec(QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'C'"));
    EXPECT_EQ(post(), QStringLiteral("Não foi localizado a Ordem de Produção 77"));
    check.exec(QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'P';"
                              "update valto_pcp.linha_producao set tipo_processo = 'E'"));
    EXPECT_EQ(post(), QStringLiteral("Não foi localizado a Ordem de Produção 77"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(OrdemProducaoDocument, UnconfiguredResourceIsNotAFailure)
{
    check.exec(QStringLiteral("delete from valto_mat.integracao_recurso where nome_recurso = 'OrdemProducao'"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(OrdemProducaoDocument, ServiceRefusalIsTheResult)
{
    peer.queueAnswer({200, R"({"status":"ERRO","message":"OP sem custo"})"});
    EXPECT_EQ(post(), QStringLiteral("OP sem custo"));
}

TEST_F(OrdemProducaoDocument, ReadsOnlyCommittedData)
{
    pcp::db::Session& session = dataModule.Database1();
    session.startTransaction();
    session.execute(QStringLiteral("delete from valto_mat.item_requisicao"));
    EXPECT_EQ(post(), QStringLiteral("OK"));
    session.rollback();
    EXPECT_TRUE(lastDocument().value(QStringLiteral("dados")).toObject().contains(QStringLiteral("insumos_gerais")))
        << "the requisition deleted by the open transaction is still there for the integration";
}

} // namespace

/*
 * Builds the JSON document of one production order from a chain of queries and posts it through
 * TConexao. The order row is read first, because its process type and family are parameters of the
 * later queries; each later result becomes a member of the same object, which is then wrapped in
 * an envelope. The connection that TConexao holds serves all these reads, and the whole sequence
 * runs inside postResult, so a failure at any step ends up as text in the caller's result.
 */
#include "TOrdem_Producao.h"

#include "TConexao.h"
#include "document_post.h"
#include "integration_error.h"
#include "json_from_rows.h"
#include "production_order_statements.h"

#include "db/scratch_query.h"
#include "db/session.h"

#include <QCoreApplication>

namespace pcp::integration {
namespace {

const char* const orderNotFound =
    QT_TRANSLATE_NOOP("Integration", "Não foi localizado a Ordem de Produção %1");

QString resource()
{
    return QStringLiteral("OrdemProducao");
}

// Adds the array of `sql`'s rows as `member` when there is at least one row.
void addRows(JsonValue& dados, const QString& member, db::Session& connection, const QString& sql,
             const QVariantMap& parameters)
{
    const db::Result rows = db::scratchQuery(connection, sql, parameters);
    if (rows.rowCount() > 0)
        dados.insert(member, rowArray(rows));
}

} // namespace

void TOrdem_Producao::Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao, QString& result,
                                          const QString& AJsonRetorno)
{
    result = postResult([&] {
        // Created inside the lambda, so that an error raised while it opens its database
        // connection also becomes result text.
        TConexao conexao;
        if (!conexao.RecursoHabilitado(webhooksApi, resource()))
            return QStringLiteral("OK");
        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString service = conexao.RetornaNomeServico(webhooksApi, resource());
        db::Session& connection = conexao.connection();
        // Text that is not a number gives 0 here, so the query then looks for order 0; the error
        // below still quotes the text as the caller passed it.
        const qint64 number = documentNumber(AId_tabela_pcp);

        const db::Result order = db::scratchQuery(connection, production_order::order(),
                                                  {{QStringLiteral("ID_TABELA_PCP"), number}});
        if (order.rowCount() == 0)
            throw IntegrationError(QCoreApplication::translate("Integration", orderNotFound).arg(AId_tabela_pcp));
        const QString lineType = order.value(0, order.columnIndex(QStringLiteral("tipo_processo"))).toString();
        const QVariantMap byOrder{
            {QStringLiteral("ID_TABELA_PCP"), number},
            {QStringLiteral("TIPO_PROCESSO"), lineType},
            {QStringLiteral("CODIGO_FAMILIA"), order.value(0, order.columnIndex(QStringLiteral("codigo_familia")))}};

        // These two columns only steer the queries below and are left out of the document.
        JsonValue dados = rowObject(order, 0, {QStringLiteral("tipo_processo"), QStringLiteral("codigo_familia")});
        addRows(dados, QStringLiteral("materia_prima"), connection, production_order::rawMaterial(), byOrder);
        addRows(dados, QStringLiteral("insumos_gerais"), connection, production_order::generalInputs(), byOrder);

        const db::Result products = db::scratchQuery(connection, production_order::products(), byOrder);
        JsonValue produtos = JsonValue::array();
        for (int row = 0; row < products.rowCount(); ++row) {
            JsonValue produto = rowObject(products, row, {QStringLiteral("sequencial_produto")});
            // One query per product. The product's sequence is read by position, so products() has
            // to keep sequencial_produto as its first column; it is skipped in the JSON but needed
            // here.
            const db::Result inputs = db::scratchQuery(
                connection, production_order::productInputs(),
                {{QStringLiteral("ID_TABELA_PCP"), number},
                 {QStringLiteral("SEQUENCIAL_PRODUTO"), products.value(row, 0)}});
            if (inputs.rowCount() > 0)
                produto.insert(QStringLiteral("insumos_produto"), rowArray(inputs));
            produtos.append(produto);
        }
        // As in addRows, an empty list leaves the member out instead of sending an empty array.
        if (!produtos.isEmpty())
            dados.insert(QStringLiteral("produtos"), produtos);
        addRows(dados, QStringLiteral("consumo_consolidado"), connection, production_order::consolidatedConsumption(),
                byOrder);

        const JsonValue document = JsonValue::object({{QStringLiteral("documento"), QStringLiteral("OP")},
                                                      {QStringLiteral("operacao"), operacao},
                                                      {QStringLiteral("id_integracao"), number},
                                                      {QStringLiteral("dados"), dados}});
        int status = 0;
        // The document is sent as an insert whatever happened to the order: a reopening ('D') is a
        // POST whose "operacao" member says "delete", while the log receives the letter 'D'
        // itself.
        return conexao.RequestJson(webhooksApi, QStringLiteral("I"), service, AId_tabela_pcp, document, status,
                                   AOperacao, AJsonRetorno);
    });
}

} // namespace pcp::integration

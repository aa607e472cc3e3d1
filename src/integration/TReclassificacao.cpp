/*
 * Posts a reclassification, made of one header row and an array of items, to the web service. Two
 * database sessions take part: the rows come from the data module's main session, while TConexao's
 * own connection stays with the resource check, the sending and the log. The resource is checked
 * first, so the main session is not queried when the resource is not enabled.
 */
#include "TReclassificacao.h"

#include "TConexao.h"
#include "document_post.h"
#include "integration_error.h"
#include "json_from_rows.h"
#include "reclassification_statements.h"

#include "module/TDataModule_Library.h"

#include "db/scratch_query.h"

#include <QCoreApplication>

namespace pcp::integration {
namespace {

const char* const itemsMissing =
    QT_TRANSLATE_NOOP("Integration", "Não foi encontrado o item para a Reclassificacao informada: %1");

} // namespace

void TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                            QString& result, const QString& AJsonRetorno,
                                            const QString& ATipoReclassificacao)
{
    result = postResult([&] {
        TConexao conexao;
        const QString resource = QStringLiteral("Reclassificacao");
        if (!conexao.RecursoHabilitado(webhooksApi, resource))
            return QStringLiteral("OK");
        db::Session& session = module::DataModule_Library().Database1();
        const qint64 number = documentNumber(AId_Reclassificacao);
        // Both queries take the same pair, so the items belong to the same order and type as the
        // header.
        const QVariantMap parameters{{QStringLiteral("ID_TABELA_PCP"), number},
                                     {QStringLiteral("TIPO"), ATipoReclassificacao}};
        const db::Result header = db::scratchQuery(session, reclassification::header(), parameters);
        // A missing header means there is nothing to announce and counts as success; a header
        // without items is an error, raised below before anything is sent.
        if (header.rowCount() == 0)
            return QStringLiteral("OK");
        const db::Result items = db::scratchQuery(session, reclassification::items(), parameters);
        if (items.rowCount() == 0)
            throw IntegrationError(
                QCoreApplication::translate("Integration", itemsMissing).arg(AId_Reclassificacao));

        JsonValue dados = rowObject(header, 0);
        dados.insert(QStringLiteral("itens"), rowArray(items));
        const JsonValue document =
            JsonValue::object({{QStringLiteral("documento"), QStringLiteral("Reclassificacao")},
                               {QStringLiteral("operacao"), TConexao::RetornaOperacao(AOperacao)},
                               {QStringLiteral("id_integracao"), number},
                               {QStringLiteral("dados"), dados}});
        int status = 0;
        // "I" fixes the HTTP method to POST; the caller's operation travels in the document's
        // "operacao" member and goes to the log as AOperacao.
        return conexao.RequestJson(webhooksApi, QStringLiteral("I"), conexao.RetornaNomeServico(webhooksApi, resource),
                                   AId_Reclassificacao, document, status, AOperacao, AJsonRetorno);
    });
}

} // namespace pcp::integration

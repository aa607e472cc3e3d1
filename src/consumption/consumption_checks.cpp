/*
 * Decides whether the consumption of an order can be finished, and whether a cost object may be
 * booked on an account. finishingRefusal looks at the order first, then at the movement type, then
 * goes through the inputs in the dataset and stops at the first one that fails. The values of each
 * input come from the rows already loaded, while accounts, substitutes and cost objects are looked
 * up in the database as needed. costObjectAllowed relies on inputAccount to learn which company
 * holds the account and whether its linked cost objects limit the choice.
 */
#include "consumption_checks.h"

#include "consumption_statements.h"
#include "consumption_texts.h"

#include "module/record_lookup.h"

#include "db/dataset.h"
#include "db/decimal.h"
#include "db/scratch_query.h"

namespace pcp::consumption {
namespace {

// Reads fields of one fixed row by name. It keeps a reference to the dataset, so it must not
// outlive it, and the row number holds only while the rows stay in place.
class InputRow {
public:
    InputRow(db::Dataset& inputs, int row)
        : inputs_(inputs)
        , row_(row)
    {
    }

    QVariant operator[](const char* field) const
    {
        return inputs_.valueAt(row_, inputs_.fieldByName(QString::fromLatin1(field)).index());
    }

private:
    db::Dataset& inputs_;
    int row_;
};

bool aboveZero(const QVariant& value)
{
    // Null counts as not above zero, so an empty consumption and a sum over no rows are treated
    // like 0.
    if (value.isNull())
        return false;
    // QVariant has no built-in conversion for a custom type such as Decimal, so it is unwrapped
    // here before comparing.
    if (value.metaType() == QMetaType::fromType<db::Decimal>())
        return value.value<db::Decimal>().toDouble() > 0;
    return value.toDouble() > 0;
}

bool orderEnded(db::Session& session, qint64 order)
{
    // min skips nulls, so the result is null only when neither the order nor any of its ending
    // records has an ending date. One dated ending record is enough, even if the order itself has
    // none.
    return !db::scratchValue(session,
                             QStringLiteral("select /*PRG# 9092*/ min(d) from ("
                                            "select data_encerramento d from valto_pcp.tabela_pcp"
                                            " where id_tabela_pcp = :ORDER::bigint union all"
                                            " select data_encerramento from valto_pcp.tabela_pcp_encerramento"
                                            " where id_tabela_pcp = :ORDER::bigint) e"),
                             {{QStringLiteral("ORDER"), order}})
                .isNull();
}

// The real consumption booked on inputs of the order whose material stands in
// for `material` in a technical sheet.
bool substituteConsumed(db::Session& session, qint64 order, const QVariant& material)
{
    // The subquery goes from the sheet items that use this material to the substitutes listed for
    // them. Without any match the sum is null, which aboveZero turns into false.
    const QVariant consumed = db::scratchValue(
        session,
        QStringLiteral("select /*PRG# 9092*/ sum(i.consumo_real) from valto_pcp.item_tabela_pcp_insumo i"
                       " where i.id_tabela_pcp = :ORDER::bigint"
                       "   and i.codigo_material in (select s.codigo_material"
                       "         from valto_pcp.ficha_tecnica_item_sub s"
                       "         join valto_pcp.ficha_tecnica_item f on f.id_ficha_tecnica_item = s.id_ficha_tecnica_item"
                       "        where f.codigo_material = :MATERIAL::bigint)"),
        {{QStringLiteral("ORDER"), order}, {QStringLiteral("MATERIAL"), material}});
    return aboveZero(consumed);
}

} // namespace

InputAccount inputAccount(db::Session& session, const QVariant& account, qint64 company)
{
    const db::Result found = db::scratchQuery(session, costAccountStatement().join(u'\n'),
                                              {{QStringLiteral("CODIGO_CONTA_CONTABIL"), account},
                                               {QStringLiteral("CODIGO_EMPRESA"), company}});
    // The empty account has a null company and linkedOnly false.
    if (found.rowCount() == 0)
        return {};
    // The first row counts, since the statement sorts the company's own account before the head
    // office's. The second column is a number of linked cost objects: with 3 the choice is limited
    // to them, with 1 or 0 it is not.
    return {found.value(0, found.columnIndex(QStringLiteral("codigo_empresa"))),
            found.value(0, found.columnIndex(QStringLiteral("possui_objeto_custo"))).toLongLong() > 1};
}

bool costObjectAllowed(db::Session& session, const QVariant& account, qint64 company, const QVariant& costObject)
{
    // The links are stored under the company that holds the account, so booked.company goes into
    // the query and not the order's company.
    const InputAccount booked = inputAccount(session, account, company);
    // Wraps the lookup's own statement, so this check and the list follow the same conditions. The
    // column name must match the alias that costObjectLookupStatement gives when withAccount is
    // true.
    const QString allowed = QStringLiteral("select 1 from (%1) o where o.\"%2\" = :CODIGO_OBJETO_CUSTO::bigint")
                                .arg(costObjectLookupStatement(true, booked.linkedOnly), QStringLiteral("Objeto de Custo"));
    return !db::scratchValue(session, allowed,
                             {{QStringLiteral("CODIGO_CONTA_CONTABIL"), account},
                              {QStringLiteral("EMPRESA_CONTA"), booked.company},
                              {QStringLiteral("CODIGO_OBJETO_CUSTO"), costObject}})
                .isNull();
}

std::optional<FinishingRefusal> finishingRefusal(db::Session& session, db::Dataset& inputs, qint64 order,
                                                 const QVariant& movementType, qint64 company)
{
    if (!orderEnded(session, order))
        return FinishingRefusal{text(OrdemNaoEncerrada)};
    if (movementType.isNull() || movementType.toString().trimmed().isEmpty())
        return FinishingRefusal{text(TipoMovimentacaoNaoInformado)};
    // Only a movement type with contabilizar equal to 1 makes the account and cost object
    // mandatory in the loop below.
    const bool booked = module::BuscaValor(QStringLiteral("valto_mat.tipo_movimentacao"), QStringLiteral("contabilizar"),
                                           QStringLiteral("codigo_tipo_movimentacao"), movementType)
                            .toInt()
                        == 1;
    for (int row = 0; row < inputs.recordCount(); ++row) {
        const InputRow input(inputs, row);
        const QString material = input["CODIGO_MATERIAL"].toString();
        // The substitute query comes last, so it runs only for an input that would otherwise be
        // refused. With 10 theoretical, 0 real and not discarded, the input still passes if its
        // substitutes add up to 3.
        if (aboveZero(input["CONSUMO_TEORICO"]) && !aboveZero(input["CONSUMO_REAL"]) && input["DESCARTAR"].toInt() != 1
            && !substituteConsumed(session, order, input["CODIGO_MATERIAL"]))
            return FinishingRefusal{text(ConsumoRealZero).arg(material)};
        if (input["CODIGO_ALMOXARIFADO"].toLongLong() == 0)
            return FinishingRefusal{text(AlmoxarifadoDoMaterial).arg(material)};
        const QVariant account = input["CODIGO_CONTA_CONTABIL"];
        // This is the account as stored on the input, whether or not it exists in the chart of
        // accounts; existence is checked further down.
        const bool hasAccount = !account.toString().trimmed().isEmpty();
        const bool hasCostObject = input["CODIGO_OBJETO_CUSTO"].toLongLong() != 0;
        if (booked && !hasAccount)
            return FinishingRefusal{text(ContaExigida).arg(material), true};
        if (booked && input["POSSUI_CENTRO_CUSTO"].toInt() == 1 && !hasCostObject)
            return FinishingRefusal{text(ObjetoCustoExigido).arg(material), true};
        // Reached without an account only when the movement is not booked, and then there is
        // nothing to check on it.
        if (!hasAccount)
            continue;
        // Columns are read by position: 0 is the result of possui_filhos, 1 is visivel_financeiro.
        // Changing their order in accountGroupStatement changes these checks.
        const db::Result group = db::scratchQuery(session, accountGroupStatement().join(u'\n'),
                                                  {{QStringLiteral("CODIGO_CONTA_CONTABIL"), account},
                                                   {QStringLiteral("CODIGO_EMPRESA"), company}});
        if (group.rowCount() == 0)
            return FinishingRefusal{text(ContaNaoCadastrada)};
        if (group.value(0, 1).toInt() == 0)
            return FinishingRefusal{text(ContaNaoVisivel)};
        // Despite the alias ultimo_nivel, a value other than 0 is the one that is refused.
        if (group.value(0, 0).toInt() != 0)
            return FinishingRefusal{text(ContaNaoUltimoNivel)};
        if (hasCostObject && !costObjectAllowed(session, account, company, input["CODIGO_OBJETO_CUSTO"]))
            return FinishingRefusal{text(ObjetoCustoNaoPermitido)};
    }
    return std::nullopt;
}

} // namespace pcp::consumption

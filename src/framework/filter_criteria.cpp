/*
 * Builds a dataset that has columns but no rows, and whose inserts, updates and deletes are SQL
 * comments. The SELECT exists only to define the columns.
 */
#include "filter_criteria.h"

#include "db/dataset.h"
#include "db/update_statements.h"

namespace pcp::framework {
namespace {

const db::UpdateStatements& inMemoryUpdates()
{
    // Static because datasets are given its address: one instance, built on the first call, serves
    // them all until the program ends.
    static const db::UpdateStatements updates({QStringLiteral("/* inserido para permitir inserir */")},
                                              {QStringLiteral("/* inserido para permitir alterar */")},
                                              {QStringLiteral("/* inserido para permitir excluir */")});
    return updates;
}

} // namespace

std::unique_ptr<db::Dataset> createFilterCriteriaDataset(db::Session& session, QObject* parent)
{
    auto criteria = std::make_unique<db::Dataset>(session, parent);
    // Each CAST gives its column a type and a length even though WHERE 1 = 0 returns no row to
    // infer them from.
    criteria->setSql({QStringLiteral("SELECT CAST(NULL AS varchar(2)) AS \"CONECTOR\","),
                      QStringLiteral("       CAST(NULL AS varchar(30)) AS \"CAMPO\","),
                      QStringLiteral("       CAST(NULL AS varchar(15)) AS \"OPERADOR\","),
                      QStringLiteral("       CAST(NULL AS varchar(40)) AS \"VALOR1\","),
                      QStringLiteral("       CAST(NULL AS varchar(40)) AS \"VALOR2\""),
                      QStringLiteral("WHERE 1 = 0")});
    criteria->setUpdateStatements(&inMemoryUpdates());
    return criteria;
}

} // namespace pcp::framework

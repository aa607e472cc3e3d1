/*
 * Looks a material up once and turns the first condition it fails into a message for the user.
 */
#include "input_material_check.h"

#include "order_inputs_texts.h"

#include "db/scratch_query.h"

namespace pcp::order {

using namespace detail_texts;

QString materialRefusal(db::Session& session, const QVariant& material)
{
    const db::Result found = db::scratchQuery(
        session,
        QStringLiteral("select /*PRG# 7174*/ m.codigo_unidade_medida,"
                       "       exists (select 1 from valto_mat.vw_material_bloqueado b"
                       "                where b.codigo_material = m.codigo_material)"
                       "  from valto_mat.material m where m.codigo_material = :CODIGO_MATERIAL::bigint"),
        {{QStringLiteral("CODIGO_MATERIAL"), material}});
    // This test comes first because the later ones read row 0. A null code equals no row's code,
    // so it ends here too.
    if (found.rowCount() == 0)
        return text(MaterialNaoCadastrado).arg(material.toString());
    if (found.value(0, 1).toBool())
        return text(MaterialBloqueado).arg(material.toString());
    // A null unit reads as an empty string, so null and blank are refused alike.
    if (found.value(0, 0).toString().trimmed().isEmpty())
        return text(MaterialSemUnidade).arg(material.toString());
    return {};
}

} // namespace pcp::order

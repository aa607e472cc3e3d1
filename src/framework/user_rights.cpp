#include "user_rights.h"

#include "db/scratch_query.h"
#include "db/session.h"

namespace pcp::framework {

UserRights readUserRights(db::Session& session, const QString& screenName)
{
    // The session answers for the screen it was told of last, which may be
    // another one (a single-form screen shown meanwhile).
    session.execute(QStringLiteral("select pkg_valto.set_tela($1)"), {screenName});
    const db::Result rights = db::scratchQuery(
        session, QStringLiteral("select coalesce(pkg_valto.get_no_insert(),0) no_insert, "
                                "coalesce(pkg_valto.get_no_update(),0) no_update, "
                                "coalesce(pkg_valto.get_no_delete(),0) no_delete"));
    return {rights.value(0, 0).toInt() == 1, rights.value(0, 1).toInt() == 1, rights.value(0, 2).toInt() == 1};
}

} // namespace pcp::framework

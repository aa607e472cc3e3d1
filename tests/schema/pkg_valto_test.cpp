/*
 * Checks that the company and the screen set through pkg_valto belong to the database session that
 * set them, and that the insert, update and delete rights read back follow the login and the
 * current screen. The fixture gives a test its own database and one open session. The rights test
 * first stores rows for the login and then switches screens on that same session, since the screen
 * set last decides which row the getters answer from.
 */
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

class PkgValtoTest : public ::testing::Test {
protected:
    static QVariant scalar(Session& session, const QString& sql) { return session.execute(sql).value(0, 0); }

    // Joins the flags in the order insert, update, delete, where 1 means denied: no_insert 1,
    // no_update 0 and no_delete 1 read "101". concat skips nulls, so a getter returning null would
    // shorten the text and fail the comparison.
    QString rights()
    {
        return scalar(*session, QStringLiteral("SELECT concat(pkg_valto.get_no_insert(), pkg_valto.get_no_update(),"
                                               " pkg_valto.get_no_delete())")).toString();
    }

    // Must stay declared before the session, which needs its conninfo to open and has to be
    // destroyed first.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(PkgValtoTest, TheCompanyIsNullUntilSetAndBelongsToItsSession)
{
    EXPECT_TRUE(scalar(*session, QStringLiteral("SELECT pkg_valto.get_empresa()")).isNull());

    session->execute(QStringLiteral("SELECT pkg_valto.set_empresa($1)"), {7});
    EXPECT_EQ(scalar(*session, QStringLiteral("SELECT pkg_valto.get_empresa()")).toLongLong(), 7);
    session->execute(QStringLiteral("SELECT pkg_valto.set_empresa($1)"), {2});
    EXPECT_EQ(scalar(*session, QStringLiteral("SELECT pkg_valto.get_empresa()")).toLongLong(), 2);

    const auto other = Session::open(database.conninfo());
    EXPECT_TRUE(scalar(*other, QStringLiteral("SELECT pkg_valto.get_empresa()")).isNull());
}

TEST_F(PkgValtoTest, RightsAreThoseOfTheLoginOnTheScreenShownWithEveryRightWithoutARow)
{
    const QString login = scalar(*session, QStringLiteral("SELECT valto.usuario()")).toString();
    // The F_Livre row denies everything, but to another login, so "000" for that screen shows that
    // rows are matched by login too.
    session->execute(QStringLiteral("INSERT INTO valto.direito_usuario_tela (usuario, tela, no_insert, no_update, no_delete)"
                                    " VALUES ($1, 'F_ProgramacaoOrdemProducao', 1, 0, 1),"
                                    "        ($1, 'F_OutraTela', 0, 1, 0),"
                                    "        ('OUTRO_USUARIO', 'F_Livre', 1, 1, 1)"),
                     {login});

    EXPECT_EQ(rights(), QStringLiteral("000")) << "no screen set yet";
    const struct {
        const char* screen;
        const char* expected;
    } cases[] = {
        {"F_ProgramacaoOrdemProducao", "101"},
        {"F_OutraTela", "010"},
        {"F_Livre", "000"},
        {"F_SemLinha", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        session->execute(QStringLiteral("SELECT pkg_valto.set_tela($1)"), {QString::fromLatin1(c.screen)});
        EXPECT_EQ(rights(), QLatin1String(c.expected));
    }
}

} // namespace

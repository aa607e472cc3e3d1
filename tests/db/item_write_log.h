#pragma once

#include "db/session.h"
#include "test_database.h"

#include <QString>

// Every row that reaches the table `item` (with `id` and `name`) is logged to
// `written` as "INSERT 10 Cupim", "UPDATE 1 Acém" or "DELETE 2", so tests see
// exactly what an apply sent.
inline void logItemWrites(pcp::db::Session& session)
{
    for (const char* sql : {
             "CREATE TABLE written (n serial, what text)",
             "CREATE FUNCTION log_write() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             "  INSERT INTO written (what) VALUES (TG_OP || ' ' || CASE WHEN TG_OP = 'DELETE'"
             "    THEN OLD.id ELSE NEW.id END || CASE WHEN TG_OP = 'DELETE' THEN ''"
             "    ELSE ' ' || coalesce(NEW.name, '-') END);"
             "  RETURN NULL; END $$",
             "CREATE TRIGGER item_written AFTER INSERT OR UPDATE OR DELETE ON item"
             "  FOR EACH ROW EXECUTE FUNCTION log_write()"}) {
        session.execute(QString::fromUtf8(sql));
    }
}

inline QString itemWrites(const pcp::test::CheckConnection& check)
{
    return check.scalar(QStringLiteral("SELECT string_agg(what, ',' ORDER BY n) FROM written"));
}

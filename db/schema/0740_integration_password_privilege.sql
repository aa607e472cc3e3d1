-- The module's own connections (the integration and the audit log) switch to
-- the role valto_user, which has every right the module needs. Logins reach it
-- through valto_user_acesso, which does not inherit its rights: a login may
-- switch to valto_user, but its ordinary session holds only the rights its
-- own groups give it. The password of an integration API is readable by
-- valto_user alone. A loader that may not create roles leaves them to the
-- server's administrator (db/README.md).
DO $$
BEGIN
    IF (SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = current_user) THEN
        BEGIN
            CREATE ROLE valto_user NOLOGIN;
        EXCEPTION
            WHEN duplicate_object OR unique_violation THEN
                NULL;
        END;
        BEGIN
            CREATE ROLE valto_user_acesso NOLOGIN NOINHERIT IN ROLE valto_user;
        EXCEPTION
            WHEN duplicate_object OR unique_violation THEN
                NULL;
        END;
    END IF;
END
$$;

DO $$
DECLARE
    s name;
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'valto_user') THEN
        RETURN;
    END IF;
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspowner = current_user::regrole AND nspname NOT LIKE 'pg\_%' AND nspname <> 'information_schema'
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %1$I TO valto_user;'
                       'GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1$I TO valto_user;'
                       'GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %1$I TO valto_user', s);
    END LOOP;
    ALTER DEFAULT PRIVILEGES GRANT USAGE ON SCHEMAS TO valto_user;
    ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO valto_user;
    ALTER DEFAULT PRIVILEGES GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO valto_user;
END
$$;

REVOKE ALL ON valto_mat.integracao_api FROM PUBLIC;

-- A login that approves releases with a password, so that a newcomer can
-- release an order from the schedule (user "liberador", password
-- "Liberar.2026", typed as is: passwords are case-sensitive) and then start
-- its entry and exit on the industrialised lines (as "supervisor").
DO $$
BEGIN
    CREATE ROLE pcp_password_login NOLOGIN;
EXCEPTION
    WHEN duplicate_object OR unique_violation THEN
        NULL;
END
$$;

DO $$
BEGIN
    CREATE ROLE liberador LOGIN PASSWORD 'Liberar.2026' IN ROLE pcp_demo_usuarios, pcp_password_login;
EXCEPTION
    WHEN duplicate_object OR unique_violation THEN
        NULL;
END
$$;

INSERT INTO valto_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) VALUES ('LIBERADOR', 'A')
ON CONFLICT DO NOTHING;

-- The demo's logins read every column of the integration endpoints but the
-- password, which only the module's own connections read (as valto_user).
REVOKE SELECT ON valto_mat.integracao_api FROM pcp_demo_usuarios;
GRANT SELECT (id_integracao_api, nome, url, usuario) ON valto_mat.integracao_api TO pcp_demo_usuarios;
DO $$
BEGIN
    IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'valto_user_acesso') THEN
        GRANT valto_user_acesso TO pcp_demo_usuarios;
    END IF;
END
$$;

-- Demo plant: two plants of one group, the global configuration and a login
-- per kind of user. Logins have no password: the demo cluster trusts its
-- Unix socket.

INSERT INTO valto_fis.pais (id_pais, descricao) VALUES
    (1058, 'BRASIL'),
    (1600, 'CHINA'),
    (2496, 'CHILE');

INSERT INTO valto_fis.empresa (codigo_empresa, razao_social, uf, sif, logotipo) VALUES
    (1, 'FRIGORÍFICO VALE VERDE S.A. - MATRIZ', 'GO', '1234',
     decode('iVBORw0KGgoAAAANSUhEUgAAAGAAAAAgCAIAAABiouoDAAAAZUlEQVR42u3YyQkAIRAEQIMwHGMy/58bgeLBqmBJv3ugHiNMiDlJIwEBIEBHgMrg6xl2Q+foLECAAAECBKjWuf4N/9EJCBAgQPNAljQgQIAsaUCAAL16UQQECBAgQIAEECBAG/IB+ChwNPK4D2YAAAAASUVORK5CYII=', 'base64')),
    (2, 'FRIGORÍFICO VALE VERDE S.A. - FILIAL SERRA', 'MT', '4321', NULL);

DELETE FROM valto.config_valto;
INSERT INTO valto.config_valto (versao_controle_estoque, utiliza_wf_producao, pcp_centralizado,
                                estoque_on_line, ativa_log_auditoria, gerar_consumo_teorico)
VALUES (2, 0, 0, 1, 0, 0);

-- Every demo login belongs to one group that holds the privileges. Roles are
-- shared by every database of the cluster, and another database may be
-- creating the same role at the same moment: the loser of that race finds it
-- made and carries on.
CREATE FUNCTION pg_temp.cria_papel(p_nome text, p_opcoes text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = p_nome) THEN
        EXECUTE format('CREATE ROLE %I %s', p_nome, p_opcoes);
    END IF;
EXCEPTION
    WHEN duplicate_object OR unique_violation THEN
        NULL;
END
$$;

SELECT pg_temp.cria_papel('pcp_demo_usuarios', 'NOLOGIN');
SELECT pg_temp.cria_papel(login, 'LOGIN IN ROLE pcp_demo_usuarios')
  FROM unnest(ARRAY['administrador', 'planejador', 'supervisor', 'custos', 'consulta']) login;

-- The kinds of user, by the login's upper-case name; the later demo files and
-- the large-plant generator hand out lines and rights from this table. The
-- login that loads the demo is an administrator too, so whoever created the
-- database sees all of it.
CREATE SCHEMA pcp_demo;

CREATE TABLE pcp_demo.usuario (
    usuario varchar(60) PRIMARY KEY,
    nome varchar(100) NOT NULL,
    empresas bigint[] NOT NULL,
    tipos_linha text[] NOT NULL,        -- process types of the lines the user plans
    permissao_liberacao text,           -- 'A', 'L', 'D' or none
    encerra_ordem smallint NOT NULL,
    somente_consulta smallint NOT NULL
);

INSERT INTO pcp_demo.usuario VALUES
    ('ADMINISTRADOR', 'ADMINISTRADOR DO SISTEMA', '{1,2}', '{D,M,T,E,I,B}', 'A', 1, 0),
    ('PLANEJADOR', 'PAULO PLANEJAMENTO', '{1,2}', '{D,M,T,E,B}', NULL, 0, 0),
    ('SUPERVISOR', 'SÍLVIA SUPERVISÃO INDUSTRIAL', '{1}', '{D,I}', 'L', 1, 0),
    ('CUSTOS', 'CARLOS CUSTOS', '{1,2}', '{D,M,T,E,I,B}', 'D', 1, 0),
    ('CONSULTA', 'CLARA CONSULTA', '{1,2}', '{D,M,T,E,I,B}', NULL, 0, 1);
INSERT INTO pcp_demo.usuario
SELECT valto.usuario(), 'ADMINISTRADOR DA CARGA', '{1,2}', '{D,M,T,E,I,B}', 'A', 1, 0
ON CONFLICT (usuario) DO NOTHING;

INSERT INTO valto.usuario_empresa (usuario, codigo_empresa)
SELECT u.usuario, e.codigo_empresa
  FROM pcp_demo.usuario u
 CROSS JOIN LATERAL unnest(u.empresas) AS e(codigo_empresa);

INSERT INTO valto.direito_usuario_tela (usuario, tela, no_insert, no_update, no_delete)
SELECT usuario, tela, 1, 1, 1
  FROM pcp_demo.usuario
 CROSS JOIN (VALUES ('TF_ProgramacaoOrdemProducao'), ('TF_ProgramacaoOrdemProducaoDetalhe')) AS t(tela)
 WHERE somente_consulta = 1;

-- The demo logins read and write every table of the plant, as the host's
-- users do; default privileges cover what later files of the plant create.
DO $$
DECLARE
    v_schema text;
BEGIN
    FOR v_schema IN
        SELECT nspname FROM pg_namespace
         WHERE nspname NOT LIKE 'pg\_%' AND nspname NOT IN ('information_schema', 'public')
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO pcp_demo_usuarios', v_schema);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO pcp_demo_usuarios', v_schema);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO pcp_demo_usuarios', v_schema);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO pcp_demo_usuarios', v_schema);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO pcp_demo_usuarios', v_schema);
    END LOOP;
END
$$;

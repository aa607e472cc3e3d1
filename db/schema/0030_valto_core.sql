-- Shared tables of the host application: configuration, audit log, session
-- parameters, scratch lists, permitted companies and per-screen rights.

-- Single-row global configuration, read one column at a time.
CREATE TABLE valto.config_valto (
    versao_controle_estoque smallint CHECK (versao_controle_estoque IN (1, 2)),
    utiliza_wf_producao smallint CHECK (utiliza_wf_producao IN (0, 1)),
    pcp_centralizado smallint CHECK (pcp_centralizado IN (0, 1)),
    estoque_on_line smallint CHECK (estoque_on_line IN (0, 1)),
    ativa_log_auditoria smallint CHECK (ativa_log_auditoria IN (0, 1)),
    gerar_consumo_teorico smallint CHECK (gerar_consumo_teorico IN (0, 1))
);
-- One row at most: every reader takes "the" configuration.
CREATE UNIQUE INDEX config_valto_uma_linha ON valto.config_valto ((true));

CREATE TABLE valto.log_valto (
    id_log_valto bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    usuario varchar(60) NOT NULL,
    data timestamp(0) without time zone NOT NULL,
    form varchar(100),
    action varchar(30),
    observacao varchar(4000)
);
CREATE INDEX log_valto_data_ix ON valto.log_valto (data);

-- Work tables private to a session: each is a table tagged with valto.sessao()
-- and a view of the session's own rows under the name the statements use.
-- Inserting through the view tags the row; reading, updating and deleting
-- through it touch only the session's rows.

-- Connection parameters the host writes before binding the module, read and
-- deleted in the same session.
CREATE TABLE valto.valto_session_por_sessao (
    id_sessao bigint NOT NULL DEFAULT valto.sessao(),
    name varchar(100) NOT NULL,
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX valto_session_por_sessao_ix ON valto.valto_session_por_sessao (id_sessao, n_value);

CREATE VIEW valto.valto_session AS
    SELECT name, c_value, n_value
      FROM valto.valto_session_por_sessao
     WHERE id_sessao = valto.sessao()
    WITH CASCADED CHECK OPTION;

-- Value lists that statements join to in place of a long IN list.
CREATE TABLE valto.clausula_in_por_sessao (
    id_sessao bigint NOT NULL DEFAULT valto.sessao(),
    chave bigint NOT NULL,
    numero numeric,
    data timestamp(0) without time zone,
    caracter varchar(4000)
);
CREATE INDEX clausula_in_por_sessao_ix ON valto.clausula_in_por_sessao (id_sessao, chave);

CREATE VIEW valto.clausula_in AS
    SELECT chave, numero, data, caracter
      FROM valto.clausula_in_por_sessao
     WHERE id_sessao = valto.sessao()
    WITH CASCADED CHECK OPTION;

-- Companies each login may see.
CREATE TABLE valto.usuario_empresa (
    usuario varchar(60) NOT NULL,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    PRIMARY KEY (usuario, codigo_empresa)
);

CREATE VIEW valto.empresas_permitidas AS
    SELECT codigo_empresa
      FROM valto.usuario_empresa
     WHERE usuario = valto.usuario();

-- Rights a login lacks on a screen; a screen without a row is fully allowed.
CREATE TABLE valto.direito_usuario_tela (
    usuario varchar(60) NOT NULL,
    tela varchar(100) NOT NULL,
    no_insert smallint NOT NULL DEFAULT 0 CHECK (no_insert IN (0, 1)),
    no_update smallint NOT NULL DEFAULT 0 CHECK (no_update IN (0, 1)),
    no_delete smallint NOT NULL DEFAULT 0 CHECK (no_delete IN (0, 1)),
    PRIMARY KEY (usuario, tela)
);

-- Plain texts for the constraints whose violation users meet, by name.
CREATE TABLE valto.mensagem_restricao (
    nome_restricao varchar(63) PRIMARY KEY,
    mensagem varchar(1000) NOT NULL
);

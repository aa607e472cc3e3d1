-- Web-service and outside-ERP integration: endpoints, their resources and the
-- log of every exchange.
CREATE TABLE valto_mat.integracao_api (
    id_integracao_api bigint PRIMARY KEY,
    nome varchar(100) NOT NULL,
    url varchar(500),
    usuario varchar(100),
    senha varchar(200)
);

CREATE TABLE valto_mat.integracao_recurso (
    id_integracao_recurso bigint PRIMARY KEY,
    id_integracao_api bigint NOT NULL REFERENCES valto_mat.integracao_api,
    nome_recurso varchar(100) NOT NULL,
    stored_procedure varchar(200),
    frequencia varchar(30),
    id_job bigint,
    resolve_automatico smallint CHECK (resolve_automatico IN (0, 1)),
    ponteiro_integracao varchar(30),
    ultima_mensagem varchar(200)
);
CREATE INDEX integracao_recurso_api_ix ON valto_mat.integracao_recurso (id_integracao_api);

CREATE SEQUENCE valto_mat.sq_integracao_log;
CREATE TABLE valto_mat.integracao_log (
    id_integracao_log bigint PRIMARY KEY DEFAULT nextval('valto_mat.sq_integracao_log'),
    id_integracao_recurso bigint NOT NULL REFERENCES valto_mat.integracao_recurso,
    timestamp_log timestamp(0) without time zone NOT NULL,
    identificador varchar(20) NOT NULL,
    chave varchar(100),
    situacao varchar(100),
    json_envio text,
    json_retorno text,
    mensagem_retorno text,
    resolve_integracao smallint NOT NULL DEFAULT 0 CHECK (resolve_integracao IN (0, 1)),
    id_resolve_integracao bigint REFERENCES valto_mat.integracao_log
);
-- Settling looks for the failed exchanges of one resource, operation and key.
CREATE INDEX integracao_log_pendente_ix
    ON valto_mat.integracao_log (id_integracao_recurso, identificador, chave)
    WHERE resolve_integracao = 1;

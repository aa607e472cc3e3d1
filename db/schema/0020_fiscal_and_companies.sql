-- Companies (plants) and the fiscal tables the module reads.
CREATE TABLE valto_fis.pais (
    id_pais bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

CREATE TABLE valto_fis.empresa (
    codigo_empresa bigint PRIMARY KEY,
    razao_social varchar(150) NOT NULL,
    uf varchar(2),
    sif varchar(20),
    logotipo bytea
);

CREATE TABLE valto_fis.modelo_documento_efd (
    id_modelo_documento_efd bigint PRIMARY KEY,
    codigo varchar(4) NOT NULL UNIQUE,
    descricao varchar(100) NOT NULL
);

-- Inconsistencies of a failed accounting posting, listed to the user who met
-- them and cleared afterwards: private to the session, like every work table
-- (rows tagged with valto.sessao(), read and written through the view).
CREATE TABLE valto_fis.inconsistencia_contabilizacao_sessao (
    id_sessao bigint NOT NULL DEFAULT valto.sessao(),
    codigo_empresa bigint,
    data timestamp(0) without time zone,
    chave varchar(100),
    especie varchar(30),
    documento varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_sessao_ix ON valto_fis.inconsistencia_contabilizacao_sessao (id_sessao);

CREATE VIEW valto_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM valto_fis.inconsistencia_contabilizacao_sessao
     WHERE id_sessao = valto.sessao()
    WITH CASCADED CHECK OPTION;

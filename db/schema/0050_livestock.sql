-- Livestock purchase and slaughter (read by the module).
CREATE TABLE valto_pec.destino_abate (
    id_destino_abate bigint PRIMARY KEY,
    sigla varchar(10) NOT NULL,
    descricao varchar(100) NOT NULL,
    exige_controle_contra_marca smallint CHECK (exige_controle_contra_marca IN (0, 1)),
    data_abate smallint CHECK (data_abate IN (0, 1)),
    controle_lote_por_op smallint CHECK (controle_lote_por_op IN (0, 1)),
    qtde_maxima_kg_lote numeric
);

CREATE TABLE valto_pec.pecuarista (
    id_pecuarista bigint PRIMARY KEY,
    nome varchar(150) NOT NULL
);

CREATE TABLE valto_pec.ordem_compra_gado (
    id_ordem_compra_gado bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    id_pecuarista bigint REFERENCES valto_pec.pecuarista,
    data timestamp(0) without time zone
);

CREATE TABLE valto_pec.lote_abate (
    id_lote_abate bigint PRIMARY KEY,
    codigo_empresa bigint REFERENCES valto_fis.empresa,
    data timestamp(0) without time zone NOT NULL,
    numero_lote bigint NOT NULL,
    sequencia bigint,
    id_ordem_compra_gado bigint REFERENCES valto_pec.ordem_compra_gado,
    id_destino_abate bigint REFERENCES valto_pec.destino_abate,
    situacao_lote varchar(1),
    data_inicio timestamp(0) without time zone,
    data_fim timestamp(0) without time zone,
    rastreado smallint CHECK (rastreado IN (0, 1)),
    observacoes varchar(4000),
    usuario_fechamento varchar(60),
    data_fechamento timestamp(0) without time zone
);
CREATE INDEX lote_abate_data_ix ON valto_pec.lote_abate (data);

-- Slaughter settings, one row per company.
CREATE TABLE valto_pec.parametros (
    codigo_empresa bigint PRIMARY KEY REFERENCES valto_fis.empresa,
    habilitado_ue smallint CHECK (habilitado_ue IN (0, 1)),
    hora_inicio_abate varchar(5),
    limite_horas_inicio_abate numeric,
    quantidade_cabeca_abate_hora numeric
);

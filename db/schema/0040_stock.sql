-- Materials, units, warehouses and stock notes (read by the module).
CREATE TABLE valto_mat.unidade_medida (
    codigo_unidade_medida varchar(6) PRIMARY KEY,
    descricao varchar(60) NOT NULL
);

CREATE TABLE valto_mat.material (
    codigo_material bigint PRIMARY KEY,
    nome varchar(150) NOT NULL,
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida
);

CREATE TABLE valto_mat.almoxarifado (
    codigo_almoxarifado bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    descricao varchar(100) NOT NULL,
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE valto_mat.camara (
    id_camara bigint PRIMARY KEY,
    codigo_camara varchar(20) NOT NULL,
    descricao varchar(100),
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE valto_mat.endereco_almoxarifado (
    id_endereco_almoxarifado bigint PRIMARY KEY,
    codigo_almoxarifado bigint NOT NULL REFERENCES valto_mat.almoxarifado,
    id_camara bigint REFERENCES valto_mat.camara,
    descricao varchar(100),
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE valto_mat.fornecedor (
    codigo_fornecedor bigint PRIMARY KEY,
    nome varchar(150) NOT NULL
);

CREATE TABLE valto_mat.nota_saida (
    sequencial_nota_saida bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    numero_nota bigint,
    data_emissao timestamp(0) without time zone,
    situacao varchar(1)
);

CREATE TABLE valto_mat.nota_entrada (
    sequencial_nota_entrada bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    numero_nota bigint,
    data_entrada timestamp(0) without time zone,
    situacao varchar(1)
);

CREATE TABLE valto_mat.parametro_materiais (
    codigo_empresa bigint PRIMARY KEY REFERENCES valto_fis.empresa,
    utiliza_normativa_brc smallint CHECK (utiliza_normativa_brc IN (0, 1))
);

-- What booking the real consumption of an order's inputs reads: the stock
-- movement type of a line's requisitions, the warehouses as the stock area
-- offers them, the accounts' hierarchy and cost-centre flag, cost objects and
-- the employees who may use them, and the entries of traced inputs.

ALTER TABLE valto_pcp.linha_producao ADD COLUMN IF NOT EXISTS tipo_movimentacao_requisicao bigint;

-- Stock movement types; `contabilizar` 1: the movement is booked to accounting,
-- so each input needs its account (and a cost object where the account asks).
CREATE TABLE IF NOT EXISTS valto_mat.tipo_movimentacao (
    codigo_tipo_movimentacao bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    contabilizar smallint NOT NULL DEFAULT 0 CHECK (contabilizar IN (0, 1))
);

-- The warehouses stock may be drawn from: the active ones.
CREATE OR REPLACE VIEW valto_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.descricao AS nome, a.codigo_empresa
  FROM valto_mat.almoxarifado a
 WHERE a.ativo = 1;

ALTER TABLE valto_fis.conta_contabil
    ADD COLUMN IF NOT EXISTS ativa smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
    ADD COLUMN IF NOT EXISTS visivel_financeiro smallint NOT NULL DEFAULT 1 CHECK (visivel_financeiro IN (0, 1)),
    ADD COLUMN IF NOT EXISTS possui_centro_custo smallint NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
    -- The account this one sums into; only accounts without children take bookings.
    ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai varchar(30);

-- A company and its branches: a branch books to the accounts of its head office.
CREATE TABLE IF NOT EXISTS valto_fis.filial (
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    codigo_empresa_filial bigint NOT NULL REFERENCES valto_fis.empresa,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

CREATE TABLE IF NOT EXISTS valto_ger.objeto_custo (
    codigo_objeto_custo bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- The cost objects an employee may book to.
CREATE TABLE IF NOT EXISTS valto_ger.objeto_custo_funcionario (
    codigo_objeto_custo bigint NOT NULL REFERENCES valto_ger.objeto_custo,
    id_funcionario bigint NOT NULL REFERENCES valto_rh.funcionario,
    PRIMARY KEY (codigo_objeto_custo, id_funcionario)
);

-- The cost objects an account is limited to (when it lists more than one).
CREATE TABLE IF NOT EXISTS valto_fis.conta_contabil_objeto_custo (
    codigo_empresa bigint NOT NULL,
    codigo_conta_contabil varchar(30) NOT NULL,
    codigo_objeto_custo bigint NOT NULL REFERENCES valto_ger.objeto_custo,
    PRIMARY KEY (codigo_empresa, codigo_conta_contabil, codigo_objeto_custo),
    FOREIGN KEY (codigo_empresa, codigo_conta_contabil) REFERENCES valto_fis.conta_contabil
);

-- Budget commitments, named by the account number they book to.
CREATE TABLE IF NOT EXISTS valto_ger.empenho (
    codigo_empenho varchar(30) PRIMARY KEY,
    descricao_empenho varchar(100) NOT NULL
);

-- What the shop floor drew of a traced input, entry by entry.
CREATE SEQUENCE IF NOT EXISTS valto_pcp.sq_entrada_insumos_rastreados;
CREATE TABLE IF NOT EXISTS valto_pcp.entrada_insumos_rastreados (
    id_entrada_insumos_rastreados bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_entrada_insumos_rastreados'),
    id_item_tabela_pcp_insumos bigint NOT NULL REFERENCES valto_pcp.item_tabela_pcp_insumo,
    quantidade numeric NOT NULL,
    data timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    usuario varchar(60) NOT NULL DEFAULT valto.usuario()
);
CREATE INDEX IF NOT EXISTS entrada_insumos_rastreados_insumo_ix
    ON valto_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumos);

-- The consumption search looks orders and endings up by their ending date.
CREATE INDEX IF NOT EXISTS tabela_pcp_data_encerramento_ix ON valto_pcp.tabela_pcp (data_encerramento);
CREATE INDEX IF NOT EXISTS tabela_pcp_encerramento_data_ix ON valto_pcp.tabela_pcp_encerramento (data_encerramento);

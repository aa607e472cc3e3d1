-- What the production-order and reclassification documents read besides the
-- orders: warehouses of products, boxes and materials, carcass weighings and
-- their quartering, slaughter pens, material requisitions, product
-- compositions with their stock movements, EFD item types. Tables other areas
-- may define as well are created only when missing.
ALTER TABLE valto_ven.produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado;
ALTER TABLE valto_pcp.lote_entrada ADD COLUMN IF NOT EXISTS codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado;
ALTER TABLE valto_mat.material ADD COLUMN IF NOT EXISTS codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado;
ALTER TABLE valto_pec.especie_gado ADD COLUMN IF NOT EXISTS codigo_material_recebimento bigint
    REFERENCES valto_mat.material;
-- The electronic invoice of a remittance note.
ALTER TABLE valto_mat.nota_saida ADD COLUMN IF NOT EXISTS id_nota_fiscal bigint REFERENCES valto_nfe.nota_fiscal;

CREATE TABLE IF NOT EXISTS valto_fis.tipo_item_efd (
    id_tipo_item_efd bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL
);
ALTER TABLE valto_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd bigint REFERENCES valto_fis.tipo_item_efd;

CREATE TABLE IF NOT EXISTS valto_pec.lote_abate_curral (
    id_lote_abate_curral bigint PRIMARY KEY,
    id_lote_abate bigint NOT NULL REFERENCES valto_pec.lote_abate,
    id_ordem_compra_gado_item bigint NOT NULL REFERENCES valto_pec.ordem_compra_gado_item,
    quantidade numeric
);
CREATE INDEX IF NOT EXISTS lote_abate_curral_lote_ix ON valto_pec.lote_abate_curral (id_lote_abate);

CREATE TABLE IF NOT EXISTS valto_pec.carcaca_pesagem (
    id_carcaca_pesagem bigint PRIMARY KEY,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    peso1 numeric,
    peso2 numeric,
    codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado,
    data_estorno timestamp(0) without time zone
);

-- A carcass quartered for an order, or for a box of an order.
CREATE TABLE IF NOT EXISTS valto_pcp.quarteio (
    id_quarteio bigint PRIMARY KEY,
    id_tabela_pcp bigint REFERENCES valto_pcp.tabela_pcp,
    id_lote_entrada bigint REFERENCES valto_pcp.lote_entrada,
    id_carcaca_pesagem bigint NOT NULL REFERENCES valto_pec.carcaca_pesagem
);
CREATE INDEX IF NOT EXISTS quarteio_tabela_pcp_ix ON valto_pcp.quarteio (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS quarteio_lote_entrada_ix ON valto_pcp.quarteio (id_lote_entrada);

CREATE TABLE IF NOT EXISTS valto_mat.requisicao (
    id_requisicao bigint PRIMARY KEY,
    codigo_empresa bigint REFERENCES valto_fis.empresa,
    tipo_requisicao varchar(1) NOT NULL,
    id_tabela_pcp bigint REFERENCES valto_pcp.tabela_pcp,
    data timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS requisicao_tabela_pcp_ix ON valto_mat.requisicao (id_tabela_pcp);

CREATE TABLE IF NOT EXISTS valto_mat.item_requisicao (
    id_item_requisicao bigint PRIMARY KEY,
    id_requisicao bigint NOT NULL REFERENCES valto_mat.requisicao,
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado,
    quantidade_retirada numeric
);
CREATE INDEX IF NOT EXISTS item_requisicao_requisicao_ix ON valto_mat.item_requisicao (id_requisicao);

-- A product made of others: the parent and each child product.
CREATE TABLE IF NOT EXISTS valto_ven.composicao (
    id_composicao bigint PRIMARY KEY,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    sequencial_produto_filho bigint NOT NULL REFERENCES valto_ven.produto,
    codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado
);

-- Stock movement types ('R' classifies reclassifications).
ALTER TABLE valto_mat.tipo_movimentacao ADD COLUMN IF NOT EXISTS classificacao varchar(1);

-- Stock movements of products.
CREATE TABLE IF NOT EXISTS valto_ven.conta_corrente_produto (
    id_conta_corrente_produto bigint PRIMARY KEY,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto
);
ALTER TABLE valto_ven.conta_corrente_produto
    ADD COLUMN IF NOT EXISTS documento varchar(30),
    ADD COLUMN IF NOT EXISTS quantidade numeric,
    ADD COLUMN IF NOT EXISTS quantidade2 numeric,
    ADD COLUMN IF NOT EXISTS operacao varchar(1),
    ADD COLUMN IF NOT EXISTS id_pesagem_desossa bigint REFERENCES valto_pec.pesagem_desossa,
    ADD COLUMN IF NOT EXISTS id_tipo_movimentacao bigint REFERENCES valto_mat.tipo_movimentacao,
    ADD COLUMN IF NOT EXISTS codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado;
CREATE INDEX IF NOT EXISTS conta_corrente_produto_pesagem_ix ON valto_ven.conta_corrente_produto (id_pesagem_desossa);

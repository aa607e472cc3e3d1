-- Stock of materials per warehouse and the movements that change it, as the
-- closing of orders books the inputs they consumed. Other areas may define
-- them as well: created only when missing.
CREATE TABLE IF NOT EXISTS valto_mat.estoque_material (
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    codigo_almoxarifado bigint NOT NULL REFERENCES valto_mat.almoxarifado,
    quantidade numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_material, codigo_almoxarifado)
);

CREATE SEQUENCE IF NOT EXISTS valto_mat.sq_movimentacao_estoque;
CREATE TABLE IF NOT EXISTS valto_mat.movimentacao_estoque (
    id_movimentacao_estoque bigint PRIMARY KEY DEFAULT nextval('valto_mat.sq_movimentacao_estoque'),
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    codigo_almoxarifado bigint NOT NULL REFERENCES valto_mat.almoxarifado
);
ALTER TABLE valto_mat.movimentacao_estoque
    -- 'E' entry, 'S' exit
    ADD COLUMN IF NOT EXISTS operacao varchar(1) CHECK (operacao IN ('E', 'S')),
    ADD COLUMN IF NOT EXISTS quantidade numeric,
    ADD COLUMN IF NOT EXISTS data timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS usuario varchar(60),
    -- The order (and ending row) whose closing booked the movement.
    ADD COLUMN IF NOT EXISTS id_tabela_pcp bigint REFERENCES valto_pcp.tabela_pcp,
    ADD COLUMN IF NOT EXISTS id_tabela_pcp_encerramento bigint REFERENCES valto_pcp.tabela_pcp_encerramento;
CREATE INDEX IF NOT EXISTS movimentacao_estoque_tabela_pcp_ix ON valto_mat.movimentacao_estoque (id_tabela_pcp);

-- Inputs the last closing of the session consumed without enough stock;
-- private to the session, like the other scratch lists.
CREATE TABLE valto_pcp.temp_item_consumo_sem_estoque_sessao (
    id_sessao bigint NOT NULL DEFAULT valto.sessao(),
    codigo_material bigint NOT NULL,
    descricao varchar(150),
    qtde numeric,
    qtde_estoque numeric,
    codigo_almoxarifado bigint,
    codigo_unidade_medida varchar(6)
);
CREATE INDEX temp_item_consumo_sem_estoque_sessao_ix ON valto_pcp.temp_item_consumo_sem_estoque_sessao (id_sessao);

CREATE VIEW valto_pcp.temp_item_consumo_sem_estoque AS
    SELECT codigo_material, descricao, qtde, qtde_estoque, codigo_almoxarifado, codigo_unidade_medida
      FROM valto_pcp.temp_item_consumo_sem_estoque_sessao
     WHERE id_sessao = valto.sessao()
    WITH CASCADED CHECK OPTION;


-- What the inputs of an order need beyond the order itself: the accounts
-- consumption is booked to, the material's account per company and cost
-- object, the line's own consumption account, and the blocking history of
-- materials (a material is blocked while its newest history row says 'B').

CREATE TABLE valto_fis.conta_contabil (
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    codigo_conta_contabil varchar(30) NOT NULL,
    descricao varchar(150) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_conta_contabil)
);

-- The account a material's consumption goes to in a company; a row with a
-- cost object wins over the company's row without one.
CREATE SEQUENCE valto_mat.sq_material_conta_contabil;
CREATE TABLE valto_mat.material_conta_contabil (
    id_material_conta_contabil bigint PRIMARY KEY DEFAULT nextval('valto_mat.sq_material_conta_contabil'),
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    codigo_empresa bigint NOT NULL,
    codigo_objeto_custo bigint,
    codigo_conta_contabil varchar(30) NOT NULL,
    FOREIGN KEY (codigo_empresa, codigo_conta_contabil) REFERENCES valto_fis.conta_contabil
);
CREATE UNIQUE INDEX material_conta_contabil_uk
    ON valto_mat.material_conta_contabil (codigo_material, codigo_empresa, coalesce(codigo_objeto_custo, -1));

ALTER TABLE valto_pcp.linha_producao ADD COLUMN codigo_conta_contabil_consumo varchar(30);

-- A cancelled entry no longer counts as weighed for the order.
ALTER TABLE valto_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS cancelado smallint NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1));

CREATE SEQUENCE valto_mat.sq_historico_bloqueio_material;
CREATE TABLE valto_mat.historico_bloqueio_material (
    id_historico_bloqueio_material bigint PRIMARY KEY DEFAULT nextval('valto_mat.sq_historico_bloqueio_material'),
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    -- 'B' blocked, 'D' released again
    tipo varchar(1) NOT NULL CHECK (tipo IN ('B', 'D')),
    data timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    usuario varchar(60) NOT NULL DEFAULT valto.usuario()
);
CREATE INDEX historico_bloqueio_material_ix
    ON valto_mat.historico_bloqueio_material (codigo_material, id_historico_bloqueio_material);


-- Materials blocked today: their newest history row is a block.
CREATE VIEW valto_mat.vw_material_bloqueado AS
SELECT h.codigo_material
  FROM valto_mat.historico_bloqueio_material h
 WHERE h.tipo = 'B'
   AND h.id_historico_bloqueio_material = (SELECT max(u.id_historico_bloqueio_material)
                                             FROM valto_mat.historico_bloqueio_material u
                                            WHERE u.codigo_material = h.codigo_material);

-- The technical sheet each item of an order is made by: the sheet of the
-- product on the sales-order line (the item's sales order, else the order's;
-- the first line of the product), else the product's own; null for none.
CREATE VIEW valto_pcp.vw_ficha_tecnica_item_pcp AS
SELECT i.id_item_tabela_pcp, i.id_tabela_pcp, i.sequencial_produto,
       coalesce((SELECT ovi.id_ficha_tecnica
                   FROM valto_ven.ordem_venda_item ovi
                  WHERE ovi.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                    AND ovi.sequencial_produto = i.sequencial_produto
                  ORDER BY ovi.id_ordem_venda_item
                  LIMIT 1),
                p.id_ficha_tecnica) AS id_ficha_tecnica
  FROM valto_pcp.item_tabela_pcp i
  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN valto_ven.produto p ON p.sequencial_produto = i.sequencial_produto;

-- Recomputing an order's inputs matches its rows by material.
CREATE INDEX item_tabela_pcp_insumo_material_ix ON valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, codigo_material);

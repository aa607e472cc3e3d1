-- What the order detail screen reads beyond the earlier tables: the
-- counterpart of the external-processing notes and the cattle species a
-- purchase order buys, with the day it is slaughtered.

ALTER TABLE valto_mat.nota_saida
    ADD COLUMN codigo_cliente bigint REFERENCES valto_fin.cliente;

ALTER TABLE valto_mat.nota_entrada
    ADD COLUMN codigo_fornecedor bigint REFERENCES valto_mat.fornecedor;

-- A species is slaughtered as one product; the family of an order names the
-- material of that product among its raw materials.
CREATE TABLE valto_pec.especie_gado (
    id_especie_gado bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    sequencial_produto bigint REFERENCES valto_ven.produto
);

ALTER TABLE valto_pec.ordem_compra_gado
    ADD COLUMN data_abate timestamp(0) without time zone;

-- Head bought per species.
CREATE TABLE valto_pec.ordem_compra_gado_item (
    id_ordem_compra_gado_item bigint PRIMARY KEY,
    id_ordem_compra_gado bigint NOT NULL REFERENCES valto_pec.ordem_compra_gado,
    id_especie_gado bigint NOT NULL REFERENCES valto_pec.especie_gado,
    quantidade numeric
);
CREATE INDEX ordem_compra_gado_item_ordem_ix ON valto_pec.ordem_compra_gado_item (id_ordem_compra_gado);

-- What a mix of cuts is made of, the rows the mixes of an order generate, and
-- the data query of a label layout.

-- The products of a mix: each takes `percentual` percent of the quantity an
-- order programs for the mix, as an item to produce ('I') or as raw material
-- ('M').
CREATE SEQUENCE valto_pcp.sq_mix_corte_item;
CREATE TABLE valto_pcp.mix_corte_item (
    id_mix_corte_item bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_mix_corte_item'),
    id_mix_corte bigint NOT NULL REFERENCES valto_pcp.mix_corte,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    tipo varchar(1) NOT NULL CHECK (tipo IN ('I', 'M')),
    percentual numeric NOT NULL CHECK (percentual > 0),
    UNIQUE (id_mix_corte, tipo, sequencial_produto)
);

-- The mix row of the order an item or raw-material line was generated from;
-- null for lines entered by hand. No foreign key: the expansion removes the
-- lines of a deleted mix row after it, in the same transaction, and keeps
-- those that already have production.
ALTER TABLE valto_pcp.item_tabela_pcp ADD COLUMN id_item_tabela_pcp_mix bigint;
CREATE INDEX item_tabela_pcp_mix_origem_ix ON valto_pcp.item_tabela_pcp (id_item_tabela_pcp_mix);
ALTER TABLE valto_pcp.ordem_producao ADD COLUMN id_item_tabela_pcp_mix bigint;
CREATE INDEX ordem_producao_mix_origem_ix ON valto_pcp.ordem_producao (id_item_tabela_pcp_mix);

-- The layout's data query, taking :codigo_produto.
ALTER TABLE valto_ven.layout_exp ADD COLUMN sql text;

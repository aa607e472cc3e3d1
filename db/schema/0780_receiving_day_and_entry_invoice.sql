-- The day goods were received and the entry invoice they came with, which the
-- receiving-order lookup of a raw-material line lists.
ALTER TABLE valto_ven.recepcao_produto
    ADD COLUMN data_recepcao timestamp(0) without time zone,
    ADD COLUMN sequencial_nota_entrada bigint REFERENCES valto_mat.nota_entrada;
CREATE INDEX recepcao_produto_nota_entrada_ix ON valto_ven.recepcao_produto (sequencial_nota_entrada);

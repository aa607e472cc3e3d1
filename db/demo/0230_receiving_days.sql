-- The day each receiving order came in and, in company 1, the entry invoice it
-- came with, as the receiving-order lookup of a raw-material line lists them.
UPDATE valto_ven.recepcao_produto
   SET data_recepcao = current_date - 2 * id_recepcao_produto::integer + time '07:30',
       sequencial_nota_entrada = CASE WHEN codigo_empresa = 1 THEN id_recepcao_produto END;

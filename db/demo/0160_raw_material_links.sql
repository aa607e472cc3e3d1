-- Raw material of the deboning orders as the raw-material editor shows it:
-- plant 1's cattle purchases are slaughtered on "MIÚDOS BOVINOS" (line 2), the
-- lines' slaughter lots and single lots name that line, the deboning scales are
-- offered as terminals, the origin destinations are ranked, the suppliers carry
-- their sanitary inspection, and boxes produced from a linked slaughter lot say so.
UPDATE valto_pec.ordem_compra_gado SET id_linha_producao = 2 WHERE codigo_empresa = 1;

UPDATE valto_pcp.ordem_producao_lote SET id_linha_producao_abate = 2 WHERE id_linha_producao_abate = 1;

UPDATE valto_pcp.ordem_producao o SET id_linha_producao_abate = 2
  FROM valto_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.codigo_empresa = 1 AND o.id_lote_abate IS NOT NULL;

UPDATE valto_pec.destino_abate SET tipo_destino = 'P', ativo = 1, prioridade = id_destino_abate;

UPDATE valto_pcp.parametro_balanca
   SET nome_alias = 'DESOSSA ' || lpad(id_parametro_balanca::text, 2, '0'), utiliza_terminal_desossa = 1
 WHERE id_parametro_balanca IN (1, 2);

UPDATE valto_pcp.linha_producao SET ativar_validacao_procedencia = 1 WHERE id_linha_producao = 1;

UPDATE valto_ven.entidade SET sif = lpad((1000 + id_entidade)::text, 4, '0'),
                              orgao_sanitario = CASE WHEN id_entidade % 2 = 0 THEN 'SISBI' END
 WHERE id_entidade <= 4;

INSERT INTO valto_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate)
SELECT le.id_lote_entrada, min(ol.id_lote_abate)
  FROM valto_pcp.lote_entrada le
  JOIN valto_pcp.ordem_producao o ON o.id_tabela_pcp = le.id_tabela_pcp AND o.sobra = 0
  JOIN valto_pcp.ordem_producao_lote ol ON ol.id_ordem_producao = o.id_ordem_producao
 WHERE le.producao = 1
 GROUP BY le.id_lote_entrada;

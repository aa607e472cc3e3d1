-- An ended order reads "Encerrada" and a closed one "Fechada" on every line,
-- not only on the industrialised ones, whose list derives both from the
-- order's dates: the detail screen, the planner and the list then agree with
-- what the ending and the close stored. Otherwise the activity text as before.
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp bigint) RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT CASE
               WHEN t.data_fechamento IS NOT NULL AND t.usuario_fechamento IS NOT NULL THEN 'Fechada'
               WHEN t.data_encerramento IS NOT NULL THEN 'Encerrada'
               WHEN h.periodos = 0 THEN 'Programada'
               WHEN h.abertos > 0 THEN 'Iniciada'
               ELSE 'Finalizada'
           END
      FROM (SELECT count(*) AS periodos, count(*) FILTER (WHERE data_fim IS NULL) AS abertos
              FROM valto_pcp.historico_horas_tabela_pcp
             WHERE id_tabela_pcp = p_id_tabela_pcp) h
      LEFT JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Activity state of an order, from its periods in historico_horas_tabela_pcp.
CREATE SCHEMA pkg_historico_horas_tabela_pcp;

-- "Programada" before the first period, "Iniciada" while a period is open,
-- "Finalizada" once every period is closed. The screens refine these texts
-- with situacao_historico.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp bigint) RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT CASE
               WHEN count(*) = 0 THEN 'Programada'
               WHEN count(*) FILTER (WHERE h.data_fim IS NULL) > 0 THEN 'Iniciada'
               ELSE 'Finalizada'
           END
      FROM valto_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Situation of the latest period ('A', 'E', 'S' or 'P'); NULL without periods.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp bigint) RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT h.situacao
      FROM valto_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
     ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
     LIMIT 1
$$;

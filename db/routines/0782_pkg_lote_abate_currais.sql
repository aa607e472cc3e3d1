CREATE SCHEMA pkg_lote_abate;

-- The pens of a slaughter lot, in order and each once, separated by ", ".
CREATE FUNCTION pkg_lote_abate.currais(p_id_lote_abate bigint) RETURNS varchar
LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT c.curral, ', ' ORDER BY c.curral)
      FROM valto_pec.lote_abate_curral c
     WHERE c.id_lote_abate = p_id_lote_abate
$$;

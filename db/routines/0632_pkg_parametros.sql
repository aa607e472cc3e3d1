-- Texts built from the planning parameters of a company.
CREATE SCHEMA pkg_parametros;

-- The traceability code printed on labels: the inspection number (the item's
-- SIF, else the company's), the slaughter day as DDMMYY and the slaughter lot,
-- joined by '-'; empty parts are left out. NULL without a slaughter date.
CREATE FUNCTION pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa bigint, p_sif text,
                                                           p_data_abate timestamp without time zone,
                                                           p_numero_lote text)
RETURNS text
LANGUAGE sql
STABLE
AS $$
    SELECT CASE WHEN p_data_abate IS NULL THEN NULL
                ELSE concat_ws('-', nullif(coalesce(nullif(trim(p_sif), ''), e.sif), ''),
                               to_char(p_data_abate, 'DDMMYY'), nullif(trim(p_numero_lote), ''))
           END
      FROM (SELECT 1) one
      LEFT JOIN valto_fis.empresa e ON e.codigo_empresa = p_codigo_empresa
$$;

-- A large plant for benchmarks: a new plant (company) of the group with
-- `lines` production lines and `years` of history up to yesterday, each line
-- with `orders_per_day` orders a day, every order with 5 items, 3 raw-material
-- lines, a packaging input per item and, as it ran, 2 produced boxes per
-- item. The lines copy the settings and products of the demo lines in turn,
-- so the plant has every process type.
--
-- Every call adds another such plant (a new company with its own lines), so a
-- second call doubles the volume cleanly and never touches the first batch.
-- Returns the number of orders added.

CREATE FUNCTION pcp_demo.generate_large_plant(years integer, lines integer DEFAULT 20, orders_per_day integer DEFAULT 20)
RETURNS bigint
LANGUAGE plpgsql
AS $$
DECLARE
    v_empresa bigint;
    v_linhas bigint[];
BEGIN
    IF years IS NULL OR years < 1 OR lines IS NULL OR lines < 1 OR orders_per_day IS NULL OR orders_per_day < 1 THEN
        RAISE EXCEPTION 'generate_large_plant needs at least 1 year, 1 line and 1 order a day';
    END IF;

    SELECT max(codigo_empresa) + 1 INTO v_empresa FROM valto_fis.empresa;
    INSERT INTO valto_fis.empresa (codigo_empresa, razao_social, uf, sif)
    VALUES (v_empresa, 'FRIGORÍFICO VALE VERDE S.A. - UNIDADE ' || v_empresa || ' (CARGA)', 'GO', (9000 + v_empresa)::text);

    INSERT INTO valto_pcp.parametros
    SELECT (jsonb_populate_record(p, jsonb_build_object('codigo_empresa', v_empresa))).*
      FROM valto_pcp.parametros p WHERE p.codigo_empresa = 1;

    INSERT INTO valto_pcp.parametro_lote
    SELECT (jsonb_populate_record(l, jsonb_build_object(
                'id_parametro_lote', (SELECT max(id_parametro_lote) FROM valto_pcp.parametro_lote)
                                     + row_number() OVER (ORDER BY l.id_parametro_lote),
                'codigo_empresa', v_empresa))).*
      FROM valto_pcp.parametro_lote l WHERE l.codigo_empresa = 1;

    -- The demo's active lines, in turn, are the models of the new ones.
    CREATE TEMPORARY TABLE linha_nova ON COMMIT DROP AS
    SELECT (SELECT max(id_linha_producao) FROM valto_pcp.linha_producao) + n AS id_linha_producao, n,
           modelos.ids[1 + (n - 1) % cardinality(modelos.ids)] AS id_modelo
      FROM generate_series(1, lines) AS n
     CROSS JOIN (SELECT array_agg(l.id_linha_producao ORDER BY l.id_linha_producao) AS ids
                   FROM valto_pcp.linha_producao l
                   JOIN pcp_demo.linha_modelo m ON m.id_linha_producao = l.id_linha_producao
                  WHERE l.ativa = 1 AND l.codigo_empresa IN (1, 2)) AS modelos;

    INSERT INTO valto_pcp.linha_producao
    SELECT (jsonb_populate_record(l, jsonb_build_object(
                'id_linha_producao', n.id_linha_producao, 'codigo_empresa', v_empresa,
                'descricao', l.descricao || ' ' || lpad(n.n::text, 2, '0')))).*
      FROM linha_nova n
      JOIN valto_pcp.linha_producao l ON l.id_linha_producao = n.id_modelo;

    INSERT INTO valto_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, agrupar)
    SELECT n.id_linha_producao, p.id_processo, p.sequencia, p.agrupar
      FROM linha_nova n
      JOIN valto_pcp.linha_producao_processo p ON p.id_linha_producao = n.id_modelo;

    INSERT INTO pcp_demo.linha_modelo (id_linha_producao, familias, produtos, materias_primas)
    SELECT n.id_linha_producao, m.familias, m.produtos, m.materias_primas
      FROM linha_nova n
      JOIN pcp_demo.linha_modelo m ON m.id_linha_producao = n.id_modelo;

    -- The users of the head plant see the new one, with the lines of the
    -- process types they plan.
    INSERT INTO valto.usuario_empresa (usuario, codigo_empresa)
    SELECT u.usuario, v_empresa FROM pcp_demo.usuario u WHERE 1 = ANY (u.empresas);

    INSERT INTO valto_pcp.usuario_linha_producao (id_linha_producao, usuario)
    SELECT n.id_linha_producao, u.usuario
      FROM linha_nova n
      JOIN valto_pcp.linha_producao l ON l.id_linha_producao = n.id_linha_producao
      JOIN pcp_demo.usuario u ON 1 = ANY (u.empresas) AND l.tipo_processo = ANY (u.tipos_linha);

    SELECT array_agg(id_linha_producao ORDER BY id_linha_producao) INTO v_linhas FROM linha_nova;
    DROP TABLE linha_nova;

    RETURN pcp_demo.gerar_ordens(v_linhas, current_date - 365 * years, 365 * years, orders_per_day, 5, 3, 2);
END
$$;

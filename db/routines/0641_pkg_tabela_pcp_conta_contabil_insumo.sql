-- Routines of production orders.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- The account an input's consumption is booked to: the material's account in
-- the company for the cost object, else the company's account of the material
-- without a cost object; null when the material has none.
CREATE FUNCTION pkg_tabela_pcp.conta_contabil_insumo(p_codigo_material bigint, p_codigo_objeto_custo bigint,
                                                     p_codigo_empresa bigint)
RETURNS varchar
LANGUAGE sql STABLE
AS $$
    SELECT mc.codigo_conta_contabil
      FROM valto_mat.material_conta_contabil mc
     WHERE mc.codigo_material = p_codigo_material
       AND mc.codigo_empresa = p_codigo_empresa
       AND (mc.codigo_objeto_custo = p_codigo_objeto_custo OR mc.codigo_objeto_custo IS NULL)
     ORDER BY mc.codigo_objeto_custo NULLS LAST
     LIMIT 1;
$$;

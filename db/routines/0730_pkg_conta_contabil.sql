-- Routines of the chart of accounts.
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;

-- 1 when the company's account has accounts summing into it (bookings go to
-- accounts without children only), else 0.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_empresa bigint, p_codigo_conta_contabil varchar)
RETURNS smallint
LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM valto_fis.conta_contabil c
                              WHERE c.codigo_empresa = p_codigo_empresa
                                AND c.codigo_conta_contabil_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END::smallint;
$$;

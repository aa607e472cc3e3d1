-- Areas of the plant database, one schema each.
CREATE SCHEMA valto;
CREATE SCHEMA valto_pcp;
CREATE SCHEMA valto_ven;
CREATE SCHEMA valto_pec;
CREATE SCHEMA valto_mat;
CREATE SCHEMA valto_nfe;
CREATE SCHEMA valto_fis;
CREATE SCHEMA valto_fin;
CREATE SCHEMA valto_rh;
CREATE SCHEMA valto_cst;
CREATE SCHEMA valto_ger;

-- The server clock of every default date: wall-clock time to the second, so
-- that two calls inside one transaction still see time pass.
CREATE FUNCTION valto.sysdate() RETURNS timestamp(0) without time zone
LANGUAGE sql VOLATILE
AS $$ SELECT date_trunc('second', clock_timestamp())::timestamp(0) without time zone $$;

-- The login of the session in upper case; session_user keeps it after SET ROLE.
CREATE FUNCTION valto.usuario() RETURNS text
LANGUAGE sql STABLE
AS $$ SELECT upper(session_user::text) $$;

-- Month arithmetic of the system: the last day of a month maps to the last day
-- of the target month (31/01 + 1 month = 28/02 or 29/02, 30/04 + 1 = 31/05).
CREATE FUNCTION valto.add_months(p_data timestamp without time zone, p_meses integer)
RETURNS timestamp(0) without time zone
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE
               WHEN p_data::date = (date_trunc('month', p_data) + interval '1 month - 1 day')::date
               THEN (date_trunc('month', p_data) + make_interval(months => p_meses + 1) - interval '1 day')
                    + (p_data - date_trunc('day', p_data))
               ELSE p_data + make_interval(months => p_meses)
           END::timestamp(0) without time zone
$$;

-- Identifies the current session for the per-session work tables. The number
-- comes from a sequence on first use and is kept in a session setting; if the
-- transaction that drew it rolls back, the setting goes back with the rows
-- written under it, so a session never sees rows tagged by another one.
CREATE SEQUENCE valto.sq_sessao;

CREATE FUNCTION valto.sessao() RETURNS bigint
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_sessao text := current_setting('valto.sessao', true);
BEGIN
    IF v_sessao IS NULL OR v_sessao = '' THEN
        v_sessao := nextval('valto.sq_sessao')::text;
        PERFORM set_config('valto.sessao', v_sessao, false);
    END IF;
    RETURN v_sessao::bigint;
END
$$;

-- The session's company and the user's rights on the screen being shown.
CREATE SCHEMA pkg_valto;

-- The company lives in a session setting, so every statement of the session
-- sees it without a table round trip.
CREATE FUNCTION pkg_valto.set_empresa(p_codigo_empresa bigint) RETURNS void
LANGUAGE sql VOLATILE
AS $$ SELECT set_config('valto.empresa', coalesce(p_codigo_empresa::text, ''), false) $$;

-- NULL until a company is set.
CREATE FUNCTION pkg_valto.get_empresa() RETURNS bigint
LANGUAGE sql STABLE
AS $$ SELECT nullif(current_setting('valto.empresa', true), '')::bigint $$;

-- The screen whose rights get_no_insert/update/delete answer for; list
-- screens set it on every show, before reading the rights.
CREATE FUNCTION pkg_valto.set_tela(p_tela text) RETURNS void
LANGUAGE sql VOLATILE
AS $$ SELECT set_config('valto.tela', coalesce(p_tela, ''), false) $$;

-- 1 when the login lacks the right on the current screen, 0 otherwise
-- (no row for the login and screen means every right).
CREATE FUNCTION pkg_valto.direito_negado(p_direito text) RETURNS smallint
LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT CASE p_direito
                                WHEN 'INSERT' THEN d.no_insert
                                WHEN 'UPDATE' THEN d.no_update
                                WHEN 'DELETE' THEN d.no_delete
                            END
                       FROM valto.direito_usuario_tela d
                      WHERE d.usuario = valto.usuario()
                        AND d.tela = current_setting('valto.tela', true)), 0)::smallint
$$;

CREATE FUNCTION pkg_valto.get_no_insert() RETURNS smallint
LANGUAGE sql STABLE
AS $$ SELECT pkg_valto.direito_negado('INSERT') $$;

CREATE FUNCTION pkg_valto.get_no_update() RETURNS smallint
LANGUAGE sql STABLE
AS $$ SELECT pkg_valto.direito_negado('UPDATE') $$;

CREATE FUNCTION pkg_valto.get_no_delete() RETURNS smallint
LANGUAGE sql STABLE
AS $$ SELECT pkg_valto.direito_negado('DELETE') $$;

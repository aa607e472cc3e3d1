-- Session formats the module relies on: dates typed as text are read day
-- first ('31/01/2024'), and dates come back in ISO form, which the client
-- parses whatever its locale.
CREATE FUNCTION valto.set_nls_parameters() RETURNS void
LANGUAGE sql VOLATILE
AS $$ SELECT set_config('DateStyle', 'ISO, DMY', false) $$;

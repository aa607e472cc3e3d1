-- The text the error dialog shows for a failed statement.
CREATE SCHEMA pkg_erro;

-- p_erro is the error as the client got it: the server's primary message
-- (PQresultErrorField PG_DIAG_MESSAGE_PRIMARY) or the whole text of
-- PQresultErrorMessage ("ERROR:  <primary>", an optional SQLSTATE in verbose
-- mode, then DETAIL/HINT/CONTEXT lines). Both name the violated constraint in
-- the primary message, which is all this needs.
--
-- Unique, foreign-key, not-null and check violations become Portuguese
-- sentences, taken from valto.mensagem_restricao when the constraint has a
-- text there (for a foreign key only when deleting or changing the row others
-- refer to, the case the texts describe). Anything else, above all the texts
-- our routines raise, comes back as its primary message, line breaks kept.
CREATE FUNCTION pkg_erro.mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_mensagem text;
    v_partes text[];
    v_texto text;
BEGIN
    IF p_erro IS NULL THEN
        RETURN NULL;
    END IF;

    v_mensagem := regexp_replace(p_erro, '^\s*(ERROR|ERRO|FATAL|PANIC):\s+([0-9A-Z]{5}:\s+)?', '');
    v_mensagem := regexp_replace(v_mensagem,
        '\n(DETAIL|DETALHE|HINT|DICA|QUERY|CONTEXT|CONTEXTO|LOCATION|LOCAL|STATEMENT|COMANDO|LINE [0-9]+|LINHA [0-9]+):.*$',
        '');
    v_mensagem := rtrim(v_mensagem, E' \n');

    v_partes := regexp_match(v_mensagem, '^duplicate key value violates unique constraint "([^"]+)"');
    IF v_partes IS NOT NULL THEN
        SELECT m.mensagem INTO v_texto FROM valto.mensagem_restricao m WHERE m.nome_restricao = v_partes[1];
        RETURN coalesce(v_texto, format('Registro duplicado: já existe um registro com estes dados (%s).', v_partes[1]));
    END IF;

    v_partes := regexp_match(v_mensagem,
        '^update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
    IF v_partes IS NOT NULL THEN
        SELECT m.mensagem INTO v_texto FROM valto.mensagem_restricao m WHERE m.nome_restricao = v_partes[2];
        RETURN coalesce(v_texto, format(
            'O registro não pode ser excluído nem alterado porque existem registros vinculados a ele em %s (%s).',
            v_partes[3], v_partes[2]));
    END IF;

    v_partes := regexp_match(v_mensagem, '^insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
    IF v_partes IS NOT NULL THEN
        RETURN format('O registro relacionado informado em %s não está cadastrado (%s).', v_partes[1], v_partes[2]);
    END IF;

    v_partes := regexp_match(v_mensagem, '^null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint');
    IF v_partes IS NOT NULL THEN
        RETURN format('É obrigatório informar o campo %s (%s).', upper(v_partes[1]), v_partes[2]);
    END IF;

    v_partes := regexp_match(v_mensagem, '^new row for relation "([^"]+)" violates check constraint "([^"]+)"');
    IF v_partes IS NOT NULL THEN
        SELECT m.mensagem INTO v_texto FROM valto.mensagem_restricao m WHERE m.nome_restricao = v_partes[2];
        RETURN coalesce(v_texto, format('Valor não permitido em %s (%s).', v_partes[1], v_partes[2]));
    END IF;

    RETURN v_mensagem;
END
$$;

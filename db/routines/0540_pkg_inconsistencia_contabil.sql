-- Inconsistencies of a failed accounting posting, kept for the user to read.
CREATE SCHEMA pkg_inconsistencia_contabil;

-- A posting that finds inconsistencies fails with the message
--   CTB_ONLINE: [{"codigo_empresa": 1, "data": "2024-01-31", "chave": "...",
--                 "especie": "...", "documento": "...", "descricao_erro": "..."}, ...]
-- Its failure undoes everything it wrote, so the list travels in the error
-- itself; the client hands that error text back here to record it in the
-- session's list (valto_fis.inconsistencia_contabilizacao). A text without the
-- list records nothing.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia(p_mensagem text) RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_lista text := (regexp_match(p_mensagem, 'CTB_ONLINE:\s*(\[.*\])'))[1];
BEGIN
    IF v_lista IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO valto_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT i.codigo_empresa, i.data, i.chave, i.especie, i.documento, i.descricao_erro
      FROM jsonb_to_recordset(v_lista::jsonb)
           AS i(codigo_empresa bigint, data timestamp(0) without time zone, chave varchar,
                especie varchar, documento varchar, descricao_erro varchar);
END
$$;

-- Empties the session's list once the user has seen it.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql VOLATILE
AS $$ DELETE FROM valto_fis.inconsistencia_contabilizacao $$;

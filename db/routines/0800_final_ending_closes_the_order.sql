-- Closing the final ending row of an order closes the order itself, and
-- reopening that row reopens it: the order then reads "Fechada", and the
-- reopen window, the reactivation checks and the list all see its closing.
CREATE OR REPLACE FUNCTION pkg_tabela_pcp.marca_fechamento(p_id_tabela_pcp bigint, p_id_encerramento bigint,
                                                           p_data timestamp(0) without time zone, p_usuario varchar)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_tipo varchar;
BEGIN
    IF p_id_encerramento IS NOT NULL THEN
        UPDATE valto_pcp.tabela_pcp_encerramento SET data_fechamento = p_data, usuario_fechamento = p_usuario
         WHERE id_tabela_pcp_encerramento = p_id_encerramento
        RETURNING tipo_encerramento INTO v_tipo;
    END IF;
    IF p_id_encerramento IS NULL OR v_tipo = 'F' THEN
        UPDATE valto_pcp.tabela_pcp SET data_fechamento = p_data, usuario_fechamento = p_usuario
         WHERE id_tabela_pcp = p_id_tabela_pcp;
    END IF;
END
$$;

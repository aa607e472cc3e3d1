-- Release and shop-floor activation of orders.

-- The reason an order's entry or exit was stopped, kept with the period that
-- records the stop.
ALTER TABLE valto_pcp.historico_horas_tabela_pcp ADD COLUMN motivo varchar(100);

-- How a step of a line weighs what enters it: 'A' automatically (the
-- previous step's production is consumed by the order active at this step),
-- 'M' by hand.
ALTER TABLE valto_pcp.linha_producao_processo
    ADD COLUMN pesagem_entrada varchar(1) CHECK (pesagem_entrada IN ('A', 'M'));

-- The raw-material line of the destination order that consumes an item's
-- production automatically, linked when the item's order starts its exit.
ALTER TABLE valto_pcp.item_tabela_pcp
    ADD COLUMN IF NOT EXISTS id_ordem_producao_processo bigint REFERENCES valto_pcp.ordem_producao;

CREATE SCHEMA IF NOT EXISTS pkg_historico_horas_tabela_pcp;
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- Starts or stops one side of an order on the shop floor: p_situacao 'E'
-- toggles the entry, 'S' the exit. The open period (if any) is closed now
-- and a new one records the sides that stay active: 'A' both, 'E' entry only,
-- 'S' exit only. With neither active the order stops: a closed period 'P'
-- keeps the stop and its reason, so situacao_tabela_pcp reads "Finalizada" and
-- situacao_historico 'P' (the screens show "Desativada"). The order's
-- ativa_entrada and ativa_saida follow. Never commits: the caller does.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp bigint, p_motivo text, p_situacao text)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_aberto valto_pcp.historico_horas_tabela_pcp%ROWTYPE;
    v_entrada boolean := false;
    v_saida boolean := false;
    v_agora timestamp(0) without time zone := valto.sysdate();
    v_nova varchar(1);
BEGIN
    IF p_situacao IS NULL OR p_situacao NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Situação de ativação inválida: %', p_situacao;
    END IF;
    -- Serialises two workstations toggling the same order.
    PERFORM 1 FROM valto_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
    END IF;
    SELECT * INTO v_aberto
      FROM valto_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp AND h.data_fim IS NULL
     ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
     LIMIT 1;
    IF FOUND THEN
        v_entrada := v_aberto.situacao IN ('A', 'E');
        v_saida := v_aberto.situacao IN ('A', 'S');
        UPDATE valto_pcp.historico_horas_tabela_pcp
           SET data_fim = v_agora, usuario_fim = valto.usuario()
         WHERE id_tabela_pcp = p_id_tabela_pcp AND data_fim IS NULL;
    END IF;
    IF p_situacao = 'E' THEN
        v_entrada := NOT v_entrada;
    ELSE
        v_saida := NOT v_saida;
    END IF;
    v_nova := CASE WHEN v_entrada AND v_saida THEN 'A' WHEN v_entrada THEN 'E' WHEN v_saida THEN 'S' END;
    IF v_nova IS NOT NULL THEN
        INSERT INTO valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
        VALUES (p_id_tabela_pcp, v_nova, v_agora);
    ELSE
        INSERT INTO valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario_fim, motivo)
        VALUES (p_id_tabela_pcp, 'P', v_agora, v_agora, valto.usuario(), nullif(p_motivo, ''));
    END IF;
    UPDATE valto_pcp.tabela_pcp
       SET ativa_entrada = CASE WHEN v_entrada THEN 1 ELSE 0 END,
           ativa_saida = CASE WHEN v_saida THEN 1 ELSE 0 END
     WHERE id_tabela_pcp = p_id_tabela_pcp;
END;
$$;

-- The orders that must finish before this one's exit may start: other orders
-- of the line, programmed before it, not ended nor cancelled, whose exit is
-- still active. Their numbers joined by ", "; empty when there are none.
CREATE FUNCTION pkg_tabela_pcp.op_abertas(p_id_tabela_pcp bigint, p_id_linha_producao bigint)
RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(string_agg(o.id_tabela_pcp::text, ', ' ORDER BY o.data_programacao, o.id_tabela_pcp), '')
      FROM valto_pcp.tabela_pcp t
      JOIN valto_pcp.tabela_pcp o ON o.id_linha_producao = p_id_linha_producao
                                 AND o.id_tabela_pcp <> t.id_tabela_pcp
                                 AND o.data_programacao < t.data_programacao
     WHERE t.id_tabela_pcp = p_id_tabela_pcp
       AND o.data_encerramento IS NULL
       AND o.situacao NOT IN ('C', 'X')
       AND coalesce(o.ativa_saida, 0) = 1
$$;

-- Copies the sanitary certificate of each raw-material line's receiving order
-- onto the line, where the line has none yet. Never commits.
CREATE FUNCTION pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp bigint)
RETURNS void
LANGUAGE sql
AS $$
    UPDATE valto_pcp.ordem_producao op
       SET numero_certificado = r.certificado_sanitario
      FROM valto_ven.recepcao_produto r
     WHERE op.id_tabela_pcp = p_id_tabela_pcp
       AND r.id_recepcao_produto = op.id_recepcao_produto
       AND op.numero_certificado IS NULL
       AND r.certificado_sanitario IS NOT NULL
$$;

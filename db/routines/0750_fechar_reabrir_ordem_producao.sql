-- Closing (the cost close of an ended order) and reopening.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- The closing date of the order, or of its ending row p_id_encerramento when
-- not null, read under a row lock so that two closes or reopens of the same
-- order wait for each other; raises when the order or row does not exist.
CREATE FUNCTION pkg_tabela_pcp.fechamento_travado(p_id_tabela_pcp bigint, p_id_encerramento bigint)
RETURNS timestamp(0) without time zone
LANGUAGE plpgsql
AS $$
DECLARE
    v_fechamento timestamp(0) without time zone;
BEGIN
    IF p_id_encerramento IS NULL THEN
        SELECT data_fechamento INTO v_fechamento FROM valto_pcp.tabela_pcp
         WHERE id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
        END IF;
    ELSE
        SELECT data_fechamento INTO v_fechamento FROM valto_pcp.tabela_pcp_encerramento
         WHERE id_tabela_pcp_encerramento = p_id_encerramento AND id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'O encerramento % não pertence à Ordem de Produção %.', p_id_encerramento, p_id_tabela_pcp;
        END IF;
    END IF;
    RETURN v_fechamento;
END
$$;

-- Sets (or with nulls clears) the closing date and user of the order, or of
-- its ending row p_id_encerramento when not null.
CREATE FUNCTION pkg_tabela_pcp.marca_fechamento(p_id_tabela_pcp bigint, p_id_encerramento bigint,
                                                p_data timestamp(0) without time zone, p_usuario varchar)
RETURNS void
LANGUAGE plpgsql
AS $$
BEGIN
    IF p_id_encerramento IS NULL THEN
        UPDATE valto_pcp.tabela_pcp SET data_fechamento = p_data, usuario_fechamento = p_usuario
         WHERE id_tabela_pcp = p_id_tabela_pcp;
    ELSE
        UPDATE valto_pcp.tabela_pcp_encerramento SET data_fechamento = p_data, usuario_fechamento = p_usuario
         WHERE id_tabela_pcp_encerramento = p_id_encerramento;
    END IF;
END
$$;

-- Closes the order, or with p_id_tabela_pcp_encerramento other than 0 that
-- ending row of it: closing date and user; the inputs it consumed (not
-- discarded, real consumption above 0, those of the ending row when one is
-- given) leave the stock of their warehouse (the line's input warehouse when
-- the input names none) as exit movements of the order. The session's
-- temp_item_consumo_sem_estoque is emptied and then lists each material and
-- warehouse whose stock did not cover the consumption; the caller decides
-- whether the close stands. Never commits.
CREATE FUNCTION pkg_tabela_pcp.fechar_ordem_producao(p_id_tabela_pcp bigint, p_id_tabela_pcp_encerramento bigint)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_encerramento bigint := nullif(p_id_tabela_pcp_encerramento, 0);
    v_fechamento timestamp(0) without time zone;
    v_agora timestamp(0) without time zone := valto.sysdate();
BEGIN
    v_fechamento := pkg_tabela_pcp.fechamento_travado(p_id_tabela_pcp, v_encerramento);
    IF v_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'A Ordem de Produção % já está fechada.', p_id_tabela_pcp;
    END IF;

    PERFORM pkg_tabela_pcp.marca_fechamento(p_id_tabela_pcp, v_encerramento, v_agora, valto.usuario());

    DELETE FROM valto_pcp.temp_item_consumo_sem_estoque;
    -- One statement: every part reads the stock as it was before this close.
    WITH consumo AS (
        SELECT c.codigo_material, c.codigo_almoxarifado, c.quantidade, coalesce(e.quantidade, 0) AS estoque
          FROM (SELECT i.codigo_material,
                       coalesce(i.codigo_almoxarifado, l.codigo_almoxarifado_insumo) AS codigo_almoxarifado,
                       sum(i.consumo_real) AS quantidade
                  FROM valto_pcp.item_tabela_pcp_insumo i
                  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
                  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
                 WHERE i.id_tabela_pcp = p_id_tabela_pcp
                   AND i.consumo_real > 0
                   AND coalesce(i.descartar, 0) = 0
                   AND (v_encerramento IS NULL OR i.id_tabela_pcp_encerramento = v_encerramento)
                 GROUP BY 1, 2) c
          LEFT JOIN valto_mat.estoque_material e
                 ON e.codigo_material = c.codigo_material AND e.codigo_almoxarifado = c.codigo_almoxarifado
         WHERE c.codigo_almoxarifado IS NOT NULL
    ), sem_estoque AS (
        INSERT INTO valto_pcp.temp_item_consumo_sem_estoque
            (codigo_material, descricao, qtde, qtde_estoque, codigo_almoxarifado, codigo_unidade_medida)
        SELECT c.codigo_material, m.nome, c.quantidade, c.estoque, c.codigo_almoxarifado, m.codigo_unidade_medida
          FROM consumo c
          JOIN valto_mat.material m ON m.codigo_material = c.codigo_material
         WHERE c.quantidade > c.estoque
    ), movimentos AS (
        INSERT INTO valto_mat.movimentacao_estoque (codigo_material, codigo_almoxarifado, operacao, quantidade, data,
                                                    usuario, id_tabela_pcp, id_tabela_pcp_encerramento)
        SELECT codigo_material, codigo_almoxarifado, 'S', quantidade, v_agora, valto.usuario(), p_id_tabela_pcp,
               v_encerramento
          FROM consumo
    )
    INSERT INTO valto_mat.estoque_material AS e (codigo_material, codigo_almoxarifado, quantidade)
    SELECT codigo_material, codigo_almoxarifado, -quantidade FROM consumo
    ON CONFLICT (codigo_material, codigo_almoxarifado) DO UPDATE SET quantidade = e.quantidade + excluded.quantidade;
END
$$;

-- Undoes fechar_ordem_producao for the order (or its ending row): closing
-- date and user emptied, the exit movements of that close removed and their
-- quantities back in stock, the session's inputs-without-stock list emptied.
-- Never commits.
CREATE FUNCTION pkg_tabela_pcp.reabrir_ordem_producao(p_id_tabela_pcp bigint, p_id_tabela_pcp_encerramento bigint)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_encerramento bigint := nullif(p_id_tabela_pcp_encerramento, 0);
    v_fechamento timestamp(0) without time zone;
BEGIN
    v_fechamento := pkg_tabela_pcp.fechamento_travado(p_id_tabela_pcp, v_encerramento);
    IF v_fechamento IS NULL THEN
        RAISE EXCEPTION 'A Ordem de Produção % não está fechada.', p_id_tabela_pcp;
    END IF;

    PERFORM pkg_tabela_pcp.marca_fechamento(p_id_tabela_pcp, v_encerramento, NULL, NULL);

    WITH removidos AS (
        DELETE FROM valto_mat.movimentacao_estoque
         WHERE id_tabela_pcp = p_id_tabela_pcp
           AND id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_encerramento
           AND operacao = 'S'
        RETURNING codigo_material, codigo_almoxarifado, quantidade
    )
    UPDATE valto_mat.estoque_material e
       SET quantidade = e.quantidade + r.quantidade
      FROM (SELECT codigo_material, codigo_almoxarifado, sum(quantidade) AS quantidade
              FROM removidos GROUP BY 1, 2) r
     WHERE e.codigo_material = r.codigo_material AND e.codigo_almoxarifado = r.codigo_almoxarifado;

    DELETE FROM valto_pcp.temp_item_consumo_sem_estoque;
END
$$;

-- Demo plant: planning parameters, process steps, a line of every process
-- type with the products it makes and consumes, the users' lines and rights,
-- yield families, lots, groups, origins, shifts, languages, mixes and scales.

INSERT INTO valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica,
                                  filtrar_ordem_venda_linha, relaciona_recepcao_com_op, exige_produto_materia_prima_op,
                                  imprime_lote_abate_testeira, controla_producao_terminal, localiza_materia_prima_desossa,
                                  certificado_recepcao_etiqueta, dias_limite_prod_retroativa, id_layout_exp,
                                  lote_producao, percentual_variacao_peso, informar_layout_reprocesso, exibir_fator_ficha)
VALUES (1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 3, 1, 1, 2, 1, 1),
       (2, 1, 0, 1, 0, 1, 0, 0, 0, 1, 5, 1, 1, 3, 0, 0);

INSERT INTO valto_pec.parametros (codigo_empresa, habilitado_ue, hora_inicio_abate, limite_horas_inicio_abate,
                                  quantidade_cabeca_abate_hora)
VALUES (1, 1, '05:00', 2, 120),
       (2, 0, '04:30', 2, 300);

INSERT INTO valto_ven.parametro_exportacao (codigo_empresa, distribui_producao_encomendada) VALUES (1, 1), (2, 0);

INSERT INTO valto_pcp.processo (id_processo, descricao) VALUES
    (1, 'RECEPÇÃO DE MATÉRIA-PRIMA'),
    (2, 'DESOSSA'),
    (3, 'EMBALAGEM PRIMÁRIA'),
    (4, 'EMBALAGEM SECUNDÁRIA'),
    (5, 'MOAGEM'),
    (6, 'MISTURA E TEMPERO'),
    (7, 'MODELAGEM'),
    (8, 'CONGELAMENTO'),
    (9, 'EMBUTIMENTO'),
    (10, 'COZIMENTO E DEFUMAÇÃO'),
    (11, 'QUARTEAMENTO'),
    (12, 'LIMPEZA DE MIÚDOS'),
    (13, 'REMESSA PARA BENEFICIAMENTO'),
    (14, 'RETORNO DE BENEFICIAMENTO');

INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      operacao_producao, operacao_reprocesso, operacao_reclassificacao,
                                      lote_abate_etiqueta, lote_abate_etiqueta_op, lote_abate_etiqueta_op_default,
                                      informar_qtde_pecas, possui_etapas_producao, gera_materia_prima_produto,
                                      utiliza_un_medida_insumo_cons, utiliza_turno_producao, utiliza_mix_corte,
                                      editar_modificar_tara, pesagem, gera_requisicao_automatica,
                                      codigo_almoxarifado_insumo, codigo_almoxarifado_producao, codigo_objeto_custo,
                                      forma_entrada_padrao, data_producao_igual_program, valida_data_encerramento_op,
                                      dias_limite_data_abate, dias_futuro_data_etiqueta, obriga_ordem_recebimento_op,
                                      permite_fechar_op_elaboracao, controlar_insumo, producao_conjunta)
VALUES
    (1, 1, 'DESOSSA BOVINA', 1, 'D', 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 11, 12, 101, 'B', 1, 'S', 3, 2, 0, 0, 1, 0),
    (2, 1, 'MIÚDOS BOVINOS', 1, 'M', 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 11, 12, 102, 'B', 1, 'N', 2, 1, 0, 0, 1, 0),
    (3, 1, 'TENDAL - QUARTEAMENTO', 1, 'T', 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 11, 12, 103, 'B', 1, 'N', 2, 0, 0, 0, 0, 0),
    (4, 1, 'EMBUTIDOS', 1, 'E', 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 11, 12, 104, 'M', 0, 'N', 5, 3, 0, 0, 1, 1),
    (5, 1, 'INDUSTRIALIZADOS - HAMBÚRGUER E ALMÔNDEGA', 1, 'I', 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 11, 12, 105, 'B', 1, 'S', 5, 3, 0, 1, 1, 0),
    (6, 1, 'BENEFICIAMENTO EXTERNO - TEMPERADOS', 1, 'B', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 11, 12, 106, 'M', 1, 'N', 5, 0, 1, 0, 1, 0),
    (7, 1, 'DESOSSA BOVINA 2 (DESATIVADA)', 0, 'D', 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 11, 12, 101, 'B', 1, 'N', 3, 0, 0, 0, 0, 0),
    (8, 2, 'DESOSSA SUÍNA', 1, 'D', 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 21, 22, 201, 'B', 1, 'S', 3, 2, 0, 0, 1, 0),
    (9, 2, 'EMBUTIDOS - SERRA', 1, 'E', 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 21, 22, 202, 'M', 0, 'N', 5, 3, 0, 0, 1, 1),
    (10, 2, 'INDUSTRIALIZADOS - TEMPERADOS SERRA', 1, 'I', 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 21, 22, 203, 'B', 1, 'S', 5, 3, 0, 0, 1, 0);

INSERT INTO valto_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, agrupar)
SELECT l.id_linha_producao, p.id_processo, p.sequencia, p.agrupar
  FROM valto_pcp.linha_producao l
  JOIN (VALUES ('D', 2, 1, 0), ('D', 3, 2, 1), ('D', 4, 3, 1),
               ('M', 12, 1, 0), ('M', 3, 2, 1),
               ('T', 11, 1, 0),
               ('E', 5, 1, 0), ('E', 6, 2, 0), ('E', 9, 3, 0), ('E', 10, 4, 1),
               ('I', 5, 1, 0), ('I', 6, 2, 0), ('I', 7, 3, 0), ('I', 8, 4, 1),
               ('B', 13, 1, 0), ('B', 14, 2, 1)) AS p(tipo_processo, id_processo, sequencia, agrupar)
    ON p.tipo_processo = l.tipo_processo;

-- What each line makes (items), consumes (raw material; the last one is a
-- leftover) and from which yield families: the demo orders and the large
-- plant take them in turn from these lists.
CREATE TABLE pcp_demo.linha_modelo (
    id_linha_producao bigint PRIMARY KEY REFERENCES valto_pcp.linha_producao,
    familias bigint[] NOT NULL,
    produtos bigint[] NOT NULL,
    materias_primas bigint[] NOT NULL
);

INSERT INTO pcp_demo.linha_modelo (id_linha_producao, familias, produtos, materias_primas) VALUES
    (1, '{1,2}', '{2001,2002,2003,2004,2005,2006,2007,2008,2101,2102}', '{1001,1003,1005}'),
    (2, '{4}', '{3001,3002,3003,3004,3005}', '{1001,1001,1005}'),
    (3, '{5}', '{1002,1003,1007,1008,1009}', '{1001,1001,1001}'),
    (4, '{6}', '{4001,4002,4003,4004,4005}', '{1005,1006,1005}'),
    (5, '{7}', '{5001,5002,5005,5003,5004}', '{1005,1006,1005}'),
    (6, '{8}', '{5003,5004,2005,2008,5002}', '{2005,2008,1005}'),
    (7, '{1}', '{2001,2002,2003,2004,2005}', '{1001,1003,1005}'),
    (8, '{3}', '{6001,6002,6003,6004,6005}', '{1004,1004,1006}'),
    (9, '{6}', '{4001,4004,4005,4002,4003}', '{1006,1005,1006}'),
    (10, '{7}', '{5003,5004,5001,5005,5002}', '{1005,1005,1006}');

-- Lines, release rights and the employee record of every demo user.
INSERT INTO valto_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l.id_linha_producao, u.usuario
  FROM pcp_demo.usuario u
  JOIN valto_pcp.linha_producao l
    ON l.codigo_empresa = ANY (u.empresas) AND l.tipo_processo = ANY (u.tipos_linha);

INSERT INTO valto_pcp.parametro_usuario_liberacao (usuario, tipo_permissao)
SELECT usuario, permissao_liberacao FROM pcp_demo.usuario WHERE permissao_liberacao IS NOT NULL;

INSERT INTO valto_rh.funcionario (id_funcionario, nome, username, encerrar_ordem_producao)
SELECT row_number() OVER (ORDER BY usuario), nome, usuario, encerra_ordem FROM pcp_demo.usuario;

INSERT INTO valto_pcp.familia (id_familia, codigo_familia, descricao, peso_medio, rendimento_total, tipo_processo, ativo)
VALUES (1, 'BOI', 'BOVINO MACHO - CARCAÇA', 290, 78.5, 'D', 1),
       (2, 'VACA', 'BOVINO FÊMEA - CARCAÇA', 240, 76.0, 'D', 1),
       (3, 'SUI', 'SUÍNO - CARCAÇA', 88, 82.0, 'D', 1),
       (4, 'MIU', 'MIÚDOS BOVINOS', 14, 95.0, 'M', 1),
       (5, 'TEN', 'CARCAÇA BOVINA PARA QUARTEAMENTO', 290, 99.0, 'T', 1),
       (6, 'EMB', 'MASSA PARA EMBUTIDOS', 100, 97.0, 'E', 1),
       (7, 'HAMB', 'MASSA PARA INDUSTRIALIZADOS', 100, 98.0, 'I', 1),
       (8, 'BENEF', 'CARNE PARA BENEFICIAMENTO', 20, 95.0, 'B', 1),
       (9, 'BUB', 'BUBALINO - CARCAÇA (FORA DE LINHA)', 320, 74.0, 'D', 0);

INSERT INTO valto_pcp.familia_materia_prima (id_familia, codigo_material)
VALUES (1, 101), (2, 102), (3, 103), (4, 101), (4, 102), (5, 101), (5, 102);

-- Lots per company: production ('PR'), reprocess ('RP') and reclassification
-- ('RC'), with a leftover lot for production.
INSERT INTO valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao, origem,
                                      rendimento, sobra_producao)
SELECT e.codigo_empresa * 10 + l.n, l.numero_lote, l.descricao, e.codigo_empresa, l.operacao, 'P', l.rendimento, l.sobra
  FROM valto_fis.empresa e
 CROSS JOIN (VALUES (1, '001', 'LOTE DE PRODUÇÃO', 'PR', 1, 0),
                    (2, '002', 'LOTE DE EXPORTAÇÃO', 'PR', 1, 0),
                    (3, '900', 'SOBRA DE PRODUÇÃO', 'PR', 0, 1),
                    (4, '001', 'LOTE DE REPROCESSO', 'RP', 0, 0),
                    (5, '001', 'LOTE DE RECLASSIFICAÇÃO', 'RC', 0, 0)) AS l(n, numero_lote, descricao, operacao, rendimento, sobra);

INSERT INTO valto_pcp.familia_lote (id_familia, id_parametro_lote)
SELECT f.id_familia, l.id_parametro_lote
  FROM valto_pcp.familia f
 CROSS JOIN valto_pcp.parametro_lote l;

-- Yield groups: one per product a family yields, standard yield from the
-- product; the trimmings of deboning are the by-product that closes the sum.
INSERT INTO valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto, rendimento_padrao, tipo_grupo,
                             apuracao_rendimento)
SELECT f.id_familia * 100 + row_number() OVER (PARTITION BY f.id_familia ORDER BY p.sequencial_produto),
       f.codigo_familia || '-' || p.codigo_produto, f.id_familia, p.sequencial_produto,
       coalesce(p.rendimento_padrao, 0), 'P', 'P'
  FROM valto_pcp.familia f
  JOIN valto_ven.produto p
    ON (f.codigo_familia IN ('BOI', 'VACA') AND p.sequencial_linha IN (2, 3))
    OR (f.codigo_familia = 'SUI' AND p.sequencial_linha = 7)
    OR (f.codigo_familia = 'MIU' AND p.sequencial_linha = 4);

INSERT INTO valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto, rendimento_padrao, tipo_grupo,
                             apuracao_rendimento)
SELECT f.id_familia * 100 + 99, f.codigo_familia || '-SUB', f.id_familia, 1005, 6.5, 'S', 'D'
  FROM valto_pcp.familia f
 WHERE f.codigo_familia IN ('BOI', 'VACA', 'SUI');

UPDATE valto_ven.produto p
   SET id_grupo = g.id_grupo
  FROM valto_pcp.grupo g
 WHERE g.sequencial_produto = p.sequencial_produto
   AND g.id_familia IN (1, 3, 4);

INSERT INTO valto_pcp.grupo_materia_prima (sequencial_produto, id_grupo)
SELECT m.sequencial_produto, g.id_grupo
  FROM valto_pcp.grupo g
  JOIN (VALUES (1, 1001), (1, 1003), (2, 1001), (3, 1004), (4, 1001)) AS m(id_familia, sequencial_produto)
    ON m.id_familia = g.id_familia;

INSERT INTO valto_pcp.procedencia (id_procedencia, descricao, metodo_custo_mp) VALUES
    (1, 'ABATE PRÓPRIO', 'AP'),
    (2, 'COMPRA DE TERCEIROS', 'CT'),
    (3, 'TRANSFERÊNCIA ENTRE UNIDADES', 'TR'),
    (4, 'SOBRA DE PRODUÇÃO', 'SP');

INSERT INTO valto_pcp.turno_producao (id_turno_producao, descricao) VALUES
    (1, '1º TURNO - 05:00 ÀS 13:20'),
    (2, '2º TURNO - 13:20 ÀS 21:40'),
    (3, '3º TURNO - 21:40 ÀS 05:00'),
    (4, 'TURNO EXTRA - SÁBADO');

INSERT INTO valto_pcp.idioma (id_idioma, descricao) VALUES
    (1, 'PORTUGUÊS'),
    (2, 'ESPAÑOL'),
    (3, 'ENGLISH'),
    (4, 'PORTUGUÊS / ENGLISH / 中文');

INSERT INTO valto_pcp.mix_corte (id_mix_corte, descricao) VALUES
    (1, 'MIX CHURRASCO'),
    (2, 'MIX EXPORTAÇÃO CHILE'),
    (3, 'MIX TRASEIRO COMPLETO');

INSERT INTO valto_pcp.parametro_balanca (id_parametro_balanca, descricao) VALUES
    (1, 'BALANÇA DESOSSA 01'),
    (2, 'BALANÇA DESOSSA 02'),
    (3, 'BALANÇA EMBALAGEM 01'),
    (4, 'BALANÇA INDUSTRIALIZADOS 01');

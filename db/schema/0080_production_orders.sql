-- Production orders and everything that hangs from them. Children never
-- cascade: the screens delete them one by one, and an order that still has
-- children cannot be deleted.

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_mae;
CREATE TABLE valto_pcp.tabela_pcp_mae (
    id_tabela_pcp_mae bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_mae'),
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    descricao varchar(500),
    id_linha_producao bigint NOT NULL REFERENCES valto_pcp.linha_producao,
    data_programacao timestamp(0) without time zone,
    id_familia bigint REFERENCES valto_pcp.familia,
    data_criacao timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    usuario_criacao varchar(60) NOT NULL DEFAULT valto.usuario()
);
CREATE INDEX tabela_pcp_mae_linha_data_ix ON valto_pcp.tabela_pcp_mae (id_linha_producao, data_programacao);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp;
CREATE TABLE valto_pcp.tabela_pcp (
    id_tabela_pcp bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp'),
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    id_linha_producao bigint REFERENCES valto_pcp.linha_producao,
    data_abertura timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    data_programacao timestamp(0) without time zone,
    descricao varchar(500),
    prioridade integer,
    origem varchar(1) CHECK (origem IN ('P', 'M', 'T', 'E', 'I', 'B')),
    operacao varchar(1) CHECK (operacao IN ('P', 'R', 'C')),
    justificativa_reprocesso varchar(1000),
    situacao varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'C', 'P', 'W', 'X')),
    finaliza_ordem_automatico smallint CHECK (finaliza_ordem_automatico IN (0, 1)),
    id_familia bigint REFERENCES valto_pcp.familia,
    quantidade numeric DEFAULT 0,
    id_ordem_venda bigint REFERENCES valto_ven.ordem_venda,
    lote_abate_etiqueta smallint DEFAULT 0 CHECK (lote_abate_etiqueta IN (0, 1)),
    turno1 smallint DEFAULT 0 CHECK (turno1 IN (0, 1)),
    turno2 smallint DEFAULT 0 CHECK (turno2 IN (0, 1)),
    turno3 smallint DEFAULT 0 CHECK (turno3 IN (0, 1)),
    turno4 smallint DEFAULT 0 CHECK (turno4 IN (0, 1)),
    ativa_entrada smallint DEFAULT 0 CHECK (ativa_entrada IN (0, 1)),
    ativa_saida smallint DEFAULT 0 CHECK (ativa_saida IN (0, 1)),
    id_entidade_terceira bigint REFERENCES valto_ven.entidade,
    id_recepcao_produto bigint REFERENCES valto_ven.recepcao_produto,
    producao_conjunta smallint DEFAULT 0 CHECK (producao_conjunta IN (0, 1)),
    liberado smallint DEFAULT 0 CHECK (liberado IN (0, 1)),
    data_liberado timestamp(0) without time zone,
    usuario_liberado varchar(60),
    data_encerramento timestamp(0) without time zone,
    data_fechamento timestamp(0) without time zone,
    usuario_fechamento varchar(60),
    data_finalizacao_consumo timestamp(0) without time zone,
    usuario_finalizacao_consumo varchar(60),
    id_tabela_pcp_mae bigint REFERENCES valto_pcp.tabela_pcp_mae
);
-- The schedule reads a line around a date; generic orders by line and situation.
CREATE INDEX tabela_pcp_linha_data_ix ON valto_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX tabela_pcp_linha_situacao_ix ON valto_pcp.tabela_pcp (id_linha_producao, situacao) WHERE data_programacao IS NULL;
CREATE INDEX tabela_pcp_data_ix ON valto_pcp.tabela_pcp (data_programacao);
CREATE INDEX tabela_pcp_mae_ix ON valto_pcp.tabela_pcp (id_tabela_pcp_mae);

CREATE SEQUENCE valto_pcp.sq_item_tabela_pcp;
CREATE TABLE valto_pcp.item_tabela_pcp (
    id_item_tabela_pcp bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_item_tabela_pcp'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT item_tabela_pcp_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    id_parametro_lote bigint REFERENCES valto_pcp.parametro_lote,
    id_processo bigint REFERENCES valto_pcp.processo,
    situacao varchar(1) DEFAULT 'A' CHECK (situacao IN ('A', 'C', 'P')),
    tipo_unidade_medida varchar(1) CHECK (tipo_unidade_medida IN ('U', 'P')),
    quantidade_produzir numeric,
    percentual_desossa numeric,
    prioridade_producao integer,
    id_ordem_venda bigint REFERENCES valto_ven.ordem_venda,
    id_ov_contra_marca_item bigint REFERENCES valto_ven.ordem_venda_contra_marca_item,
    contra_marca varchar(100),
    data_producao timestamp(0) without time zone,
    data_etiqueta timestamp(0) without time zone,
    data_abate timestamp(0) without time zone,
    dias_validade integer,
    dias_congelamento integer,
    formato_data_etiqueta varchar(10)
        CHECK (formato_data_etiqueta IN ('DD/MM/YYYY', 'DD/MM/YY', 'MM/DD/YYYY', 'MM/YYYY', 'YYYY/MM', 'YYYY/MM/DD')),
    imprime_validade smallint CHECK (imprime_validade IN (0, 1)),
    imprime_data_producao smallint CHECK (imprime_data_producao IN (0, 1)),
    imprime_rastreabilidade smallint CHECK (imprime_rastreabilidade IN (0, 1)),
    imprimir_data_abate_reprocesso smallint CHECK (imprimir_data_abate_reprocesso IN (0, 1)),
    rastreabilidade varchar(100),
    fator_rastreabilidade_desossa numeric,
    sif varchar(20),
    registro_rotulo varchar(60),
    codigo_logistica varchar(60),
    sexo varchar(1) CHECK (sexo IN ('M', 'F')),
    id_idioma bigint REFERENCES valto_pcp.idioma,
    id_layout_exp bigint REFERENCES valto_ven.layout_exp,
    id_layout_exp_secundario bigint REFERENCES valto_ven.layout_exp,
    id_layout_etq_interna bigint REFERENCES valto_ven.layout_exp,
    id_layout_etq_interna_sec bigint REFERENCES valto_ven.layout_exp,
    id_layout_exp_reprocesso bigint REFERENCES valto_ven.layout_exp,
    id_layout_etiqueta_pallet bigint REFERENCES valto_ven.layout_exp,
    limite_minimo_peso numeric,
    limite_maximo_peso numeric,
    qtd_minima_pecas numeric,
    qtd_maxima_pecas numeric,
    tolerancia numeric,
    percentual_variacao_embalagem numeric,
    tara_embalagem numeric,
    tara_ordem_producao numeric,
    quantidade_caixas_pa numeric,
    valor_unitario_dolar numeric,
    especificacao_produto varchar(4000),
    inicio_producao timestamp(0) without time zone,
    observacao varchar(4000),
    imprime_etiqueta_pallet smallint CHECK (imprime_etiqueta_pallet IN (0, 1)),
    quantidade_produzida_pallet numeric,
    unidade_produzida_pallet varchar(1) CHECK (unidade_produzida_pallet IN ('C', 'K')),
    pallet_distinto smallint CHECK (pallet_distinto IN (0, 1)),
    enderecar_automaticamente smallint CHECK (enderecar_automaticamente IN (0, 1)),
    id_endereco_almoxarifado bigint REFERENCES valto_mat.endereco_almoxarifado,
    gera_consumo_auto_op_destino smallint CHECK (gera_consumo_auto_op_destino IN (0, 1)),
    id_linha_producao_destino bigint REFERENCES valto_pcp.linha_producao,
    id_processo_destino bigint REFERENCES valto_pcp.processo,
    turno1 smallint DEFAULT 0 CHECK (turno1 IN (0, 1)),
    turno2 smallint DEFAULT 0 CHECK (turno2 IN (0, 1)),
    turno3 smallint DEFAULT 0 CHECK (turno3 IN (0, 1)),
    turno4 smallint DEFAULT 0 CHECK (turno4 IN (0, 1)),
    quantidade_produzida numeric,
    pecas_produzidas numeric,
    id_turno_producao bigint REFERENCES valto_pcp.turno_producao,
    id_contrato bigint
);
CREATE INDEX item_tabela_pcp_tabela_pcp_ix ON valto_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX item_tabela_pcp_ordem_venda_ix ON valto_pcp.item_tabela_pcp (id_ordem_venda, sequencial_produto);

CREATE SEQUENCE valto_pcp.sq_ordem_producao;
CREATE TABLE valto_pcp.ordem_producao (
    id_ordem_producao bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ordem_producao'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT ordem_producao_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida,
    quantidade numeric,
    id_processo bigint REFERENCES valto_pcp.processo,
    id_parametro_lote bigint REFERENCES valto_pcp.parametro_lote,
    id_procedencia bigint REFERENCES valto_pcp.procedencia,
    data timestamp(0) without time zone,
    data_abate timestamp(0) without time zone,
    id_lote_abate bigint REFERENCES valto_pec.lote_abate,
    id_linha_producao_abate bigint REFERENCES valto_pcp.linha_producao,
    id_recepcao_produto bigint REFERENCES valto_ven.recepcao_produto,
    id_recepcao_item_rastreado bigint REFERENCES valto_pcp.recepcao_item_rastreado,
    numero_certificado varchar(60),
    sif varchar(20),
    placa varchar(10),
    situacao varchar(1) DEFAULT 'P',
    sobra smallint DEFAULT 0 CHECK (sobra IN (0, 1)),
    ignora_pesagem_conferencia smallint CHECK (ignora_pesagem_conferencia IN (0, 1)),
    ignora_leitura_etiqueta smallint CHECK (ignora_leitura_etiqueta IN (0, 1)),
    turno1 smallint DEFAULT 0 CHECK (turno1 IN (0, 1)),
    turno2 smallint DEFAULT 0 CHECK (turno2 IN (0, 1)),
    turno3 smallint DEFAULT 0 CHECK (turno3 IN (0, 1)),
    turno4 smallint DEFAULT 0 CHECK (turno4 IN (0, 1)),
    observacao varchar(4000),
    usuario varchar(60) DEFAULT valto.usuario()
);
CREATE INDEX ordem_producao_tabela_pcp_ix ON valto_pcp.ordem_producao (id_tabela_pcp, sobra);
CREATE INDEX ordem_producao_data_produto_ix ON valto_pcp.ordem_producao (data, sequencial_produto);

CREATE SEQUENCE valto_pcp.sq_ordem_producao_lote;
CREATE TABLE valto_pcp.ordem_producao_lote (
    id_ordem_producao_lote bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ordem_producao_lote'),
    id_ordem_producao bigint NOT NULL REFERENCES valto_pcp.ordem_producao,
    id_linha_producao_abate bigint REFERENCES valto_pcp.linha_producao,
    id_lote_abate bigint NOT NULL REFERENCES valto_pec.lote_abate
);
CREATE INDEX ordem_producao_lote_ordem_ix ON valto_pcp.ordem_producao_lote (id_ordem_producao);

CREATE SEQUENCE valto_pcp.sq_ordem_producao_terminal;
CREATE TABLE valto_pcp.ordem_producao_terminal (
    id_ordem_producao_terminal bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ordem_producao_terminal'),
    id_ordem_producao bigint NOT NULL REFERENCES valto_pcp.ordem_producao,
    id_parametro_balanca bigint NOT NULL REFERENCES valto_pcp.parametro_balanca
);
CREATE INDEX ordem_producao_terminal_ordem_ix ON valto_pcp.ordem_producao_terminal (id_ordem_producao);

CREATE SEQUENCE valto_pcp.sq_ordem_producao_procedencia;
CREATE TABLE valto_pcp.ordem_producao_procedencia (
    id_ordem_producao_procedencia bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ordem_producao_procedencia'),
    id_ordem_producao bigint NOT NULL REFERENCES valto_pcp.ordem_producao,
    id_destino_abate bigint NOT NULL REFERENCES valto_pec.destino_abate
);
CREATE INDEX ordem_producao_procedencia_ordem_ix ON valto_pcp.ordem_producao_procedencia (id_ordem_producao);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_encerramento;
CREATE TABLE valto_pcp.tabela_pcp_encerramento (
    id_tabela_pcp_encerramento bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_encerramento'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT tabela_pcp_encerramento_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    tipo_encerramento varchar(1) NOT NULL CHECK (tipo_encerramento IN ('F', 'E')),
    data_encerramento timestamp(0) without time zone NOT NULL,
    usuario_encerramento varchar(60) NOT NULL DEFAULT valto.usuario(),
    data_fechamento timestamp(0) without time zone,
    usuario_fechamento varchar(60),
    data_finalizacao_consumo timestamp(0) without time zone,
    usuario_finalizacao_consumo varchar(60)
);
CREATE INDEX tabela_pcp_encerramento_tabela_pcp_ix ON valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, data_encerramento);

CREATE SEQUENCE valto_pcp.sq_item_tabela_pcp_insumo;
CREATE TABLE valto_pcp.item_tabela_pcp_insumo (
    id_item_tabela_pcp_insumo bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_item_tabela_pcp_insumo'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT item_tabela_pcp_insumo_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida,
    especie varchar(1) CHECK (especie IN ('E', 'I')),
    origem varchar(1),
    consumo_previsto numeric,
    consumo_teorico numeric,
    consumo_real numeric,
    descartar smallint CHECK (descartar IN (0, 1)),
    requisicao smallint CHECK (requisicao IN (0, 1)),
    permite_alteracao smallint CHECK (permite_alteracao IN (0, 1)),
    insumo_rastreado smallint CHECK (insumo_rastreado IN (0, 1)),
    codigo_almoxarifado bigint REFERENCES valto_mat.almoxarifado,
    codigo_conta_contabil varchar(30),
    codigo_objeto_custo bigint,
    codigo_almoxarifado_anterior bigint REFERENCES valto_mat.almoxarifado,
    codigo_objeto_custo_anterior bigint,
    id_tabela_pcp_encerramento bigint REFERENCES valto_pcp.tabela_pcp_encerramento,
    usuario varchar(60) DEFAULT valto.usuario(),
    data_criacao timestamp(0) without time zone DEFAULT valto.sysdate()
);
CREATE INDEX item_tabela_pcp_insumo_tabela_pcp_ix ON valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, id_tabela_pcp_encerramento);

CREATE SEQUENCE valto_pcp.sq_item_tabela_pcp_mix;
CREATE TABLE valto_pcp.item_tabela_pcp_mix (
    id_item_tabela_pcp_mix bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_item_tabela_pcp_mix'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT item_tabela_pcp_mix_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    id_mix_corte bigint NOT NULL REFERENCES valto_pcp.mix_corte,
    id_procedencia bigint REFERENCES valto_pcp.procedencia,
    id_parametro_lote bigint REFERENCES valto_pcp.parametro_lote,
    data_abate timestamp(0) without time zone,
    quantidade_programada numeric
);
CREATE INDEX item_tabela_pcp_mix_tabela_pcp_ix ON valto_pcp.item_tabela_pcp_mix (id_tabela_pcp);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_rem_benef;
CREATE TABLE valto_pcp.tabela_pcp_rem_beneficiamento (
    id_tabela_pcp_rem_benefi bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_rem_benef'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT tabela_pcp_rem_beneficiamento_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    sequencial_nota_saida bigint NOT NULL REFERENCES valto_mat.nota_saida,
    usuario varchar(60) DEFAULT valto.usuario(),
    data_criacao timestamp(0) without time zone DEFAULT valto.sysdate()
);
CREATE INDEX tabela_pcp_rem_beneficiamento_tabela_pcp_ix ON valto_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_ret_benef;
CREATE TABLE valto_pcp.tabela_pcp_ret_beneficiamento (
    id_tabela_pcp_ret_benefi bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_ret_benef'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT tabela_pcp_ret_beneficiamento_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    sequencial_nota_entrada bigint NOT NULL REFERENCES valto_mat.nota_entrada,
    tipo_retorno varchar(1) CHECK (tipo_retorno IN ('A', 'I')),
    usuario varchar(60) DEFAULT valto.usuario(),
    data_criacao timestamp(0) without time zone DEFAULT valto.sysdate()
);
CREATE INDEX tabela_pcp_ret_beneficiamento_tabela_pcp_ix ON valto_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp);

-- Activity periods: 'A' running, 'E' entry active, 'S' exit active, 'P' stopped.
-- An open period has no end yet.
CREATE SEQUENCE valto_pcp.sq_historico_horas_tabela_pcp;
CREATE TABLE valto_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT historico_horas_tabela_pcp_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    situacao varchar(1) NOT NULL CHECK (situacao IN ('A', 'E', 'S', 'P')),
    data_inicio timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    data_fim timestamp(0) without time zone,
    usuario_fim varchar(60)
);
CREATE INDEX historico_horas_tabela_pcp_ix ON valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_liberacao;
CREATE TABLE valto_pcp.tabela_pcp_liberacao (
    id_tabela_pcp_liberacao bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_liberacao'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT tabela_pcp_liberacao_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    data timestamp(0) without time zone NOT NULL DEFAULT valto.sysdate(),
    usuario varchar(60) NOT NULL DEFAULT valto.usuario(),
    estacao_trabalho varchar(60),
    liberado smallint NOT NULL CHECK (liberado IN (0, 1))
);
CREATE INDEX tabela_pcp_liberacao_tabela_pcp_ix ON valto_pcp.tabela_pcp_liberacao (id_tabela_pcp);

CREATE SEQUENCE valto_pcp.sq_tabela_pcp_rendimento;
CREATE TABLE valto_pcp.tabela_pcp_rendimento (
    id_tabela_pcp_rendimento bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_tabela_pcp_rendimento'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT tabela_pcp_rendimento_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    quantidade numeric,
    peso numeric
);
CREATE INDEX tabela_pcp_rendimento_tabela_pcp_ix ON valto_pcp.tabela_pcp_rendimento (id_tabela_pcp);

-- Produced boxes and stock entries, written by the shop floor.
CREATE SEQUENCE valto_pcp.sq_lote_entrada;
CREATE TABLE valto_pcp.lote_entrada (
    id_lote_entrada bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_lote_entrada'),
    id_tabela_pcp bigint CONSTRAINT lote_entrada_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    id_item_tabela_pcp bigint REFERENCES valto_pcp.item_tabela_pcp,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    id_parametro_lote bigint REFERENCES valto_pcp.parametro_lote,
    producao smallint CHECK (producao IN (0, 1)),
    quantidade numeric,
    peso numeric,
    data_producao timestamp(0) without time zone,
    id_item_recepcao_produto bigint,
    id_rastreio_origem bigint REFERENCES valto_pcp.recepcao_item_rastreado,
    id_item_lote_devolucao bigint
);
CREATE INDEX lote_entrada_item_ix ON valto_pcp.lote_entrada (id_item_tabela_pcp, producao);
CREATE INDEX lote_entrada_tabela_pcp_ix ON valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);

-- Gross requirements computed from the items; the list shows whether an
-- order's items were processed.
CREATE SEQUENCE valto_pcp.sq_necessidade_bruta;
CREATE TABLE valto_pcp.necessidade_bruta (
    id_necessidade_bruta bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_necessidade_bruta'),
    id_item_tabela_pcp bigint NOT NULL REFERENCES valto_pcp.item_tabela_pcp,
    processado smallint NOT NULL DEFAULT 0 CHECK (processado IN (0, 1))
);
CREATE INDEX necessidade_bruta_item_ix ON valto_pcp.necessidade_bruta (id_item_tabela_pcp);

-- Pieces of raw material weighed into deboning; the module writes the ones
-- entered by hand.
CREATE SEQUENCE valto_pec.sq_pesagem_desossa;
CREATE TABLE valto_pec.pesagem_desossa (
    id_pesagem_desossa bigint PRIMARY KEY DEFAULT nextval('valto_pec.sq_pesagem_desossa'),
    id_ordem_producao bigint NOT NULL REFERENCES valto_pcp.ordem_producao,
    id_tipificacao_gado bigint,
    id_especie_gado bigint,
    id_qualidade_carcaca bigint,
    numero integer,
    peso numeric NOT NULL,
    usuario varchar(60) DEFAULT valto.usuario(),
    sequencial_produto bigint REFERENCES valto_ven.produto,
    id_parametro_lote bigint REFERENCES valto_pcp.parametro_lote,
    data_movimento timestamp(0) without time zone DEFAULT valto.sysdate(),
    id_local_producao bigint,
    forma_entrada varchar(1),
    id_endereco_almoxarifado bigint REFERENCES valto_mat.endereco_almoxarifado,
    id_lote_entrada bigint REFERENCES valto_pcp.lote_entrada,
    id_registro_abate bigint,
    etiqueta_rastreabilidade varchar(60),
    banda varchar(1),
    tara_gancheira numeric,
    tara_carretilha numeric,
    tara_gancheira_produto numeric,
    tara_carretilha_produto numeric,
    id_tabela_pcp_encerramento bigint REFERENCES valto_pcp.tabela_pcp_encerramento
);
CREATE INDEX pesagem_desossa_ordem_producao_ix ON valto_pec.pesagem_desossa (id_ordem_producao);

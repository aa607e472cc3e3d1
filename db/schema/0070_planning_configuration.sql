-- Configuration of production planning: lines, steps, families, lots, groups,
-- origins, shifts, languages, mixes, users of lines and release permissions.

-- Planning parameters, one row per company.
CREATE TABLE valto_pcp.parametros (
    codigo_empresa bigint PRIMARY KEY REFERENCES valto_fis.empresa,
    finaliza_ordem_automatico smallint CHECK (finaliza_ordem_automatico IN (0, 1)),
    usa_ordem_producao_generica smallint CHECK (usa_ordem_producao_generica IN (0, 1)),
    filtrar_ordem_venda_linha smallint CHECK (filtrar_ordem_venda_linha IN (0, 1)),
    relaciona_recepcao_com_op smallint CHECK (relaciona_recepcao_com_op IN (0, 1)),
    exige_produto_materia_prima_op smallint CHECK (exige_produto_materia_prima_op IN (0, 1)),
    imprime_lote_abate_testeira smallint CHECK (imprime_lote_abate_testeira IN (0, 1)),
    controla_producao_terminal smallint CHECK (controla_producao_terminal IN (0, 1)),
    localiza_materia_prima_desossa smallint CHECK (localiza_materia_prima_desossa IN (0, 1)),
    certificado_recepcao_etiqueta smallint CHECK (certificado_recepcao_etiqueta IN (0, 1)),
    dias_limite_prod_retroativa integer,
    id_layout_exp bigint REFERENCES valto_ven.layout_exp,
    lote_producao smallint,
    percentual_variacao_peso numeric,
    informar_layout_reprocesso smallint CHECK (informar_layout_reprocesso IN (0, 1)),
    exibir_fator_ficha smallint CHECK (exibir_fator_ficha IN (0, 1))
);

CREATE TABLE valto_pcp.linha_producao (
    id_linha_producao bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    descricao varchar(100) NOT NULL,
    ativa smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
    tipo_processo varchar(1) NOT NULL CHECK (tipo_processo IN ('D', 'M', 'T', 'E', 'I', 'B')),
    operacao_producao smallint CHECK (operacao_producao IN (0, 1)),
    operacao_reprocesso smallint CHECK (operacao_reprocesso IN (0, 1)),
    operacao_reclassificacao smallint CHECK (operacao_reclassificacao IN (0, 1)),
    lote_abate_etiqueta smallint CHECK (lote_abate_etiqueta IN (0, 1)),
    lote_abate_etiqueta_op smallint CHECK (lote_abate_etiqueta_op IN (0, 1)),
    lote_abate_etiqueta_op_default smallint CHECK (lote_abate_etiqueta_op_default IN (0, 1)),
    informar_qtde_pecas smallint CHECK (informar_qtde_pecas IN (0, 1)),
    possui_etapas_producao smallint CHECK (possui_etapas_producao IN (0, 1)),
    gera_materia_prima_produto smallint CHECK (gera_materia_prima_produto IN (0, 1)),
    utiliza_un_medida_insumo_cons smallint CHECK (utiliza_un_medida_insumo_cons IN (0, 1)),
    utiliza_turno_producao smallint CHECK (utiliza_turno_producao IN (0, 1)),
    utiliza_mix_corte smallint CHECK (utiliza_mix_corte IN (0, 1)),
    editar_modificar_tara smallint CHECK (editar_modificar_tara IN (0, 1)),
    pesagem smallint CHECK (pesagem IN (0, 1)),
    gera_requisicao_automatica smallint CHECK (gera_requisicao_automatica IN (0, 1)),
    codigo_almoxarifado_insumo bigint REFERENCES valto_mat.almoxarifado,
    codigo_almoxarifado_producao bigint REFERENCES valto_mat.almoxarifado,
    codigo_objeto_custo bigint,
    forma_entrada_padrao varchar(1),
    data_producao_igual_program smallint CHECK (data_producao_igual_program IN (0, 1)),
    valida_data_encerramento_op varchar(1),
    dias_limite_data_abate integer,
    dias_futuro_data_etiqueta integer,
    obriga_ordem_recebimento_op smallint CHECK (obriga_ordem_recebimento_op IN (0, 1)),
    permite_fechar_op_elaboracao smallint CHECK (permite_fechar_op_elaboracao IN (0, 1)),
    controlar_insumo smallint CHECK (controlar_insumo IN (0, 1)),
    producao_conjunta smallint CHECK (producao_conjunta IN (0, 1))
);
CREATE INDEX linha_producao_empresa_ix ON valto_pcp.linha_producao (codigo_empresa);

-- Lines a login may plan.
CREATE TABLE valto_pcp.usuario_linha_producao (
    id_linha_producao bigint NOT NULL REFERENCES valto_pcp.linha_producao,
    usuario varchar(60) NOT NULL,
    PRIMARY KEY (id_linha_producao, usuario)
);
CREATE INDEX usuario_linha_producao_usuario_ix ON valto_pcp.usuario_linha_producao (usuario);

CREATE TABLE valto_pcp.processo (
    id_processo bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

-- Process steps of a line, in production order.
CREATE TABLE valto_pcp.linha_producao_processo (
    id_linha_producao bigint NOT NULL REFERENCES valto_pcp.linha_producao,
    id_processo bigint NOT NULL REFERENCES valto_pcp.processo,
    sequencia integer NOT NULL,
    agrupar smallint CHECK (agrupar IN (0, 1)),
    PRIMARY KEY (id_linha_producao, id_processo)
);

-- Yield families.
CREATE TABLE valto_pcp.familia (
    id_familia bigint PRIMARY KEY,
    codigo_familia varchar(20) NOT NULL UNIQUE,
    descricao varchar(100) NOT NULL,
    peso_medio numeric,
    rendimento_total numeric,
    tipo_processo varchar(1) CHECK (tipo_processo IN ('D', 'M', 'T', 'E', 'I', 'B')),
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE valto_pcp.parametro_lote (
    id_parametro_lote bigint PRIMARY KEY,
    numero_lote varchar(20) NOT NULL,
    descricao varchar(100),
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    operacao varchar(2),
    origem varchar(1),
    rendimento smallint CHECK (rendimento IN (0, 1)),
    sobra_producao smallint CHECK (sobra_producao IN (0, 1))
);
CREATE INDEX parametro_lote_numero_ix ON valto_pcp.parametro_lote (numero_lote, codigo_empresa, operacao);

CREATE TABLE valto_pcp.familia_lote (
    id_familia bigint NOT NULL REFERENCES valto_pcp.familia,
    id_parametro_lote bigint NOT NULL REFERENCES valto_pcp.parametro_lote,
    PRIMARY KEY (id_familia, id_parametro_lote)
);

CREATE TABLE valto_pcp.familia_materia_prima (
    id_familia bigint NOT NULL REFERENCES valto_pcp.familia,
    codigo_material bigint NOT NULL REFERENCES valto_mat.material,
    PRIMARY KEY (id_familia, codigo_material)
);

-- Yield groups of a family.
CREATE TABLE valto_pcp.grupo (
    id_grupo bigint PRIMARY KEY,
    codigo_grupo varchar(20) NOT NULL,
    id_familia bigint REFERENCES valto_pcp.familia,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    rendimento_padrao numeric,
    tipo_grupo varchar(1),
    apuracao_rendimento varchar(1) CHECK (apuracao_rendimento IN ('P', 'R', 'D'))
);

CREATE TABLE valto_pcp.grupo_materia_prima (
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    id_grupo bigint NOT NULL REFERENCES valto_pcp.grupo,
    PRIMARY KEY (sequencial_produto, id_grupo)
);

CREATE TABLE valto_pcp.procedencia (
    id_procedencia bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    metodo_custo_mp varchar(2)
);

CREATE TABLE valto_pcp.turno_producao (
    id_turno_producao bigint PRIMARY KEY,
    descricao varchar(60) NOT NULL
);

CREATE TABLE valto_pcp.idioma (
    id_idioma bigint PRIMARY KEY,
    descricao varchar(60) NOT NULL
);

CREATE TABLE valto_pcp.mix_corte (
    id_mix_corte bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

-- Scales and terminals of the shop floor.
CREATE TABLE valto_pcp.parametro_balanca (
    id_parametro_balanca bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

-- Who may release orders ('L'), undo a release ('D') or both ('A').
CREATE TABLE valto_pcp.parametro_usuario_liberacao (
    usuario varchar(60) NOT NULL,
    tipo_permissao varchar(1) NOT NULL CHECK (tipo_permissao IN ('A', 'D', 'L')),
    PRIMARY KEY (usuario, tipo_permissao)
);

-- Traced items of a receiving order.
CREATE TABLE valto_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint PRIMARY KEY,
    id_recepcao_produto bigint NOT NULL REFERENCES valto_ven.recepcao_produto,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    sif varchar(20),
    documento varchar(60),
    tipo varchar(2),
    data_producao timestamp(0) without time zone,
    data_validade timestamp(0) without time zone,
    lote varchar(60),
    ignorar_recepcao smallint CHECK (ignorar_recepcao IN (0, 1))
);
CREATE INDEX recepcao_item_rastreado_recepcao_ix ON valto_pcp.recepcao_item_rastreado (id_recepcao_produto);

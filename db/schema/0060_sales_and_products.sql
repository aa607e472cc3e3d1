-- Products, sales orders, receiving, label layouts and invoices (read by the module).
CREATE TABLE valto_ven.linha (
    sequencial_linha bigint PRIMARY KEY,
    codigo_linha varchar(10) NOT NULL,
    descricao varchar(100) NOT NULL,
    produto_exportacao smallint CHECK (produto_exportacao IN (0, 1))
);

CREATE TABLE valto_ven.embalagem (
    id_embalagem bigint PRIMARY KEY,
    descricao varchar(100),
    peso numeric
);

CREATE TABLE valto_ven.produto (
    sequencial_produto bigint PRIMARY KEY,
    codigo_produto varchar(20) NOT NULL UNIQUE,
    descricao varchar(150) NOT NULL,
    sequencial_linha bigint REFERENCES valto_ven.linha,
    id_grupo bigint,
    codigo_material bigint REFERENCES valto_mat.material,
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida,
    rendimento_padrao numeric,
    movimentacao_producao varchar(1) CHECK (movimentacao_producao IN ('A', 'M')),
    forma_movimentacao varchar(1),
    calcula_validade_sobre varchar(1),
    dias_validade integer,
    id_ficha_tecnica bigint,
    fator_rastreabilidade_desossa numeric,
    id_embalagem bigint REFERENCES valto_ven.embalagem,
    embalagem_individual numeric,
    quantidade_embalagem numeric,
    embalagem_coletiva numeric,
    tara_gancheira numeric,
    tara_carretilha numeric,
    tara_vara numeric,
    peso_bruto numeric,
    peso_liquido numeric,
    quantidade_caixa_pallet numeric
);

CREATE TABLE valto_ven.entidade (
    id_entidade bigint PRIMARY KEY,
    codigo_entidade bigint NOT NULL UNIQUE,
    nome varchar(150) NOT NULL,
    nome_fantasia varchar(150)
);

CREATE TABLE valto_ven.forma_pagamento_exportacao (
    id_forma_pagamento_exportacao bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    percentual_adiantamento numeric
);

CREATE TABLE valto_ven.ordem_venda (
    id_ordem_venda bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    descricao varchar(150),
    id_destino_abate bigint REFERENCES valto_pec.destino_abate,
    pre_pagamento varchar(1),
    id_forma_pagamento_exportacao bigint REFERENCES valto_ven.forma_pagamento_exportacao,
    id_pais bigint REFERENCES valto_fis.pais,
    referencia_cliente varchar(60),
    referencia_interna varchar(60)
);

CREATE TABLE valto_ven.ordem_venda_item (
    id_ordem_venda_item bigint PRIMARY KEY,
    id_ordem_venda bigint NOT NULL REFERENCES valto_ven.ordem_venda,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    quantidade numeric,
    valor_unitario numeric,
    id_ficha_tecnica bigint
);
CREATE INDEX ordem_venda_item_ordem_ix ON valto_ven.ordem_venda_item (id_ordem_venda, sequencial_produto);

CREATE TABLE valto_ven.ordem_venda_contra_marca (
    id_ov_contra_marca bigint PRIMARY KEY,
    id_ordem_venda bigint NOT NULL REFERENCES valto_ven.ordem_venda,
    contra_marca varchar(100) NOT NULL
);

CREATE TABLE valto_ven.ordem_venda_contra_marca_item (
    id_ov_contra_marca_item bigint PRIMARY KEY,
    id_ov_contra_marca bigint NOT NULL REFERENCES valto_ven.ordem_venda_contra_marca,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    quantidade numeric
);

-- Planned distribution of a sales order's production among the plants.
CREATE TABLE valto_ven.item_distribuicao_producao (
    id_ordem_venda bigint NOT NULL REFERENCES valto_ven.ordem_venda,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    quantidade numeric,
    PRIMARY KEY (id_ordem_venda, codigo_empresa, sequencial_produto)
);

CREATE TABLE valto_ven.parametro_exportacao (
    codigo_empresa bigint PRIMARY KEY REFERENCES valto_fis.empresa,
    distribui_producao_encomendada smallint CHECK (distribui_producao_encomendada IN (0, 1))
);

CREATE TABLE valto_ven.invoice (
    id_invoice bigint PRIMARY KEY,
    id_ordem_venda bigint REFERENCES valto_ven.ordem_venda,
    numero varchar(30)
);

CREATE TABLE valto_ven.layout_exp (
    id_layout_exp bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
    prefixo varchar(20),
    extensao varchar(10),
    tipo varchar(2)
);

CREATE TABLE valto_ven.layout_exp_registro (
    id_layout_exp_registro bigint PRIMARY KEY,
    id_layout_exp bigint NOT NULL REFERENCES valto_ven.layout_exp,
    ordem integer NOT NULL
);

CREATE TABLE valto_ven.layout_exp_campo (
    id_layout_exp_campo bigint PRIMARY KEY,
    id_layout_exp_registro bigint NOT NULL REFERENCES valto_ven.layout_exp_registro,
    ordem integer NOT NULL,
    tipo varchar(2),
    formato varchar(30),
    tamanho integer,
    conteudo varchar(4000),
    nome varchar(60)
);

-- Receiving orders of goods and animals.
CREATE TABLE valto_ven.recepcao_produto (
    id_recepcao_produto bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    id_entidade bigint REFERENCES valto_ven.entidade,
    id_pecuarista bigint REFERENCES valto_pec.pecuarista,
    certificado_sanitario varchar(60),
    tipo_certificado varchar(2),
    tipo_rastreabilidade varchar(2),
    utiliza_rastreabilidade_abate smallint CHECK (utiliza_rastreabilidade_abate IN (0, 1))
);

CREATE TABLE valto_fin.cliente (
    codigo_cliente bigint PRIMARY KEY,
    nome varchar(150) NOT NULL
);

CREATE TABLE valto_fin.ordem_pagamento_item (
    id_ordem_pagamento_item bigint PRIMARY KEY,
    id_ordem_pagamento bigint NOT NULL,
    id_ordem_venda bigint REFERENCES valto_ven.ordem_venda,
    id_invoice bigint REFERENCES valto_ven.invoice,
    tipo varchar(1),
    valor_vinculado numeric
);

CREATE TABLE valto_nfe.nota_fiscal (
    id_nota_fiscal bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    numero_nota bigint,
    serie varchar(3),
    data_emissao timestamp(0) without time zone,
    situacao varchar(1)
);

CREATE TABLE valto_nfe.item_nota (
    id_item_nota bigint PRIMARY KEY,
    id_nota_fiscal bigint NOT NULL REFERENCES valto_nfe.nota_fiscal,
    sequencial_produto bigint REFERENCES valto_ven.produto,
    codigo_material bigint REFERENCES valto_mat.material,
    quantidade numeric,
    valor_unitario numeric,
    tipo_retorno_producao_externa varchar(2)
        CHECK (tipo_retorno_producao_externa IN ('MP', 'SV', 'IS', 'EB'))
);

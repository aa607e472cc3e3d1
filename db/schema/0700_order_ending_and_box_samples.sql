-- Ending production orders: the movement kind of produced boxes, the pre-printed
-- labels of an order's items grouped in separation lots, and the box-sampling
-- settings of slaughter destinations that pick which boxes the lab collects.

-- Only production entries ('PRD') date an order's last production.
ALTER TABLE valto_pcp.lote_entrada ADD COLUMN IF NOT EXISTS especie_movimento varchar(3);
ALTER TABLE valto_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS cancelado smallint NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1));

-- Days after an ending during which the order may still be reactivated.
ALTER TABLE valto_pcp.linha_producao ADD COLUMN IF NOT EXISTS reabertura_producao integer;

ALTER TABLE valto_ven.produto ADD COLUMN IF NOT EXISTS utiliza_pre_pesagem smallint NOT NULL DEFAULT 0
    CHECK (utiliza_pre_pesagem IN (0, 1));

ALTER TABLE valto_pec.destino_abate
    ADD COLUMN utiliza_coleta_lote smallint NOT NULL DEFAULT 0 CHECK (utiliza_coleta_lote IN (0, 1)),
    ADD COLUMN coleta_primeira_caixa_lote smallint NOT NULL DEFAULT 0 CHECK (coleta_primeira_caixa_lote IN (0, 1)),
    ADD COLUMN coleta_ultima_caixa_lote smallint NOT NULL DEFAULT 0 CHECK (coleta_ultima_caixa_lote IN (0, 1)),
    ADD COLUMN coleta_aleatoria_caixa_lote smallint NOT NULL DEFAULT 0 CHECK (coleta_aleatoria_caixa_lote IN (0, 1)),
    ADD COLUMN qtde_caixa_coleta_lote integer NOT NULL DEFAULT 0 CHECK (qtde_caixa_coleta_lote >= 0);

-- A separation lot: boxes up to a weight limit; 'A' open, 'I' waiting for the
-- collection of its samples, 'F' finished.
CREATE SEQUENCE valto_pcp.sq_lote_separacao;
CREATE TABLE valto_pcp.lote_separacao (
    id_lote_separacao bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_lote_separacao'),
    descricao varchar(100),
    peso_limite_lote numeric NOT NULL,
    situacao varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'I', 'F'))
);

-- A pre-printed label of an order's item: one box of a separation lot, at
-- position sequencia_etiqueta. amostra 'S' marks a sample box.
CREATE SEQUENCE valto_pcp.sq_pre_etiqueta;
CREATE TABLE valto_pcp.pre_etiqueta (
    id_pre_etiqueta bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_pre_etiqueta'),
    id_tabela_pcp bigint NOT NULL CONSTRAINT pre_etiqueta_tabela_pcp_fk REFERENCES valto_pcp.tabela_pcp,
    sequencial_produto bigint NOT NULL REFERENCES valto_ven.produto,
    id_lote_separacao bigint NOT NULL REFERENCES valto_pcp.lote_separacao,
    sequencia_etiqueta integer NOT NULL,
    peso_liquido numeric,
    amostra varchar(1) CHECK (amostra IN ('S', 'N')),
    amostra_automatica smallint CHECK (amostra_automatica IN (0, 1)),
    data_separacao_amostra timestamp(0) without time zone,
    user_separacao_amostra varchar(60),
    ultima_etiqueta_lote integer,
    amostra_setada_enc_op smallint CHECK (amostra_setada_enc_op IN (0, 1)),
    data_coleta_amostra timestamp(0) without time zone
);
CREATE INDEX pre_etiqueta_tabela_pcp_ix ON valto_pcp.pre_etiqueta (id_tabela_pcp, sequencial_produto);
CREATE INDEX pre_etiqueta_lote_ix ON valto_pcp.pre_etiqueta (id_lote_separacao, sequencia_etiqueta);

INSERT INTO valto.mensagem_restricao (nome_restricao, mensagem) VALUES
    ('pre_etiqueta_tabela_pcp_fk',
     'A Ordem de Produção possui pré-etiquetas e não pode ser excluída.');

-- What a raw-material line of an order is linked to, and what the raw-material
-- editor offers for those links.

-- A cattle purchase is slaughtered on one slaughter line; a raw-material line
-- finds its slaughter lot by that line, the slaughter day and the lot number.
ALTER TABLE valto_pec.ordem_compra_gado ADD COLUMN id_linha_producao bigint REFERENCES valto_pcp.linha_producao;
CREATE INDEX lote_abate_data_numero_ix ON valto_pec.lote_abate (data, numero_lote);

-- Slaughter destinations a line may take ('P' origin destinations, active ones, by priority).
ALTER TABLE valto_pec.destino_abate
    ADD COLUMN tipo_destino varchar(1),
    ADD COLUMN ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
    ADD COLUMN prioridade integer;
ALTER TABLE valto_pcp.linha_producao
    ADD COLUMN ativar_validacao_procedencia smallint CHECK (ativar_validacao_procedencia IN (0, 1));

-- Scale terminals; those of the deboning room may be tied to a raw-material line.
ALTER TABLE valto_pcp.parametro_balanca
    ADD COLUMN nome_alias varchar(60),
    ADD COLUMN utiliza_terminal_desossa smallint CHECK (utiliza_terminal_desossa IN (0, 1));

-- Each lot, terminal and destination is linked to a line once.
CREATE UNIQUE INDEX ordem_producao_lote_uk ON valto_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate);
CREATE UNIQUE INDEX ordem_producao_terminal_uk ON valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca);
CREATE UNIQUE INDEX ordem_producao_procedencia_uk ON valto_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate);

INSERT INTO valto.mensagem_restricao (nome_restricao, mensagem) VALUES
    ('ordem_producao_lote_uk', 'Este Lote Abate já está vinculado a esta Matéria-Prima.'),
    ('ordem_producao_terminal_uk', 'Este Terminal já está vinculado a esta Matéria-Prima.'),
    ('ordem_producao_procedencia_uk', 'Esta Procedência já está permitida para esta Matéria-Prima.');

-- A supplier's sanitary inspection: its body (when not the federal "SIF") and its number.
ALTER TABLE valto_ven.entidade
    ADD COLUMN sif varchar(20),
    ADD COLUMN orgao_sanitario varchar(20);

-- The slaughter lots each produced box came from.
CREATE TABLE valto_pcp.lote_entrada_lote_abate (
    id_lote_entrada bigint NOT NULL REFERENCES valto_pcp.lote_entrada,
    id_lote_abate bigint NOT NULL REFERENCES valto_pec.lote_abate,
    PRIMARY KEY (id_lote_entrada, id_lote_abate)
);
CREATE INDEX lote_entrada_lote_abate_lote_ix ON valto_pcp.lote_entrada_lote_abate (id_lote_abate);

-- A raw-material line numbers its deboning weighings once each; a manual
-- weighing takes its number while it holds the line's row lock.
CREATE UNIQUE INDEX pesagem_desossa_numero_uk ON valto_pec.pesagem_desossa (id_ordem_producao, numero);
INSERT INTO valto.mensagem_restricao (nome_restricao, mensagem) VALUES
    ('pesagem_desossa_numero_uk', 'Este número de pesagem já foi usado para esta Matéria-Prima.');

-- The production lots a login may weigh into.
CREATE TABLE valto_pcp.parametro_lote_usuario (
    id_parametro_lote bigint NOT NULL REFERENCES valto_pcp.parametro_lote,
    usuario varchar(60) NOT NULL,
    PRIMARY KEY (id_parametro_lote, usuario)
);

-- The valuation codes of origins have up to three letters ('ANT', 'MAN', 'CMP').
ALTER TABLE valto_pcp.procedencia ALTER COLUMN metodo_custo_mp TYPE varchar(3);

-- What the external-processing tab of an order reads about the notes that
-- send goods to the outside processor and bring them back: the entities
-- behind clients and suppliers, the categories that mark a sales order or an
-- incoming note as outside processing, and the electronic invoice of a note
-- with its items.

ALTER TABLE valto_ven.entidade
    ADD COLUMN IF NOT EXISTS ativa smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1));

ALTER TABLE valto_fin.cliente
    ADD COLUMN IF NOT EXISTS id_entidade bigint REFERENCES valto_ven.entidade;
CREATE INDEX cliente_entidade_ix ON valto_fin.cliente (id_entidade);

ALTER TABLE valto_mat.fornecedor
    ADD COLUMN IF NOT EXISTS id_entidade bigint REFERENCES valto_ven.entidade;
CREATE INDEX fornecedor_entidade_ix ON valto_mat.fornecedor (id_entidade);

-- A category's model is the note's model when it has no electronic invoice.
CREATE TABLE valto_ven.categoria_pedido (
    sequencial_categoria_pedido bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    beneficiamento_externo smallint NOT NULL DEFAULT 0 CHECK (beneficiamento_externo IN (0, 1)),
    id_modelo_documento_efd bigint REFERENCES valto_fis.modelo_documento_efd
);

CREATE TABLE valto_ven.pedido (
    sequencial_pedido bigint PRIMARY KEY,
    codigo_empresa bigint NOT NULL REFERENCES valto_fis.empresa,
    codigo_cliente bigint REFERENCES valto_fin.cliente,
    sequencial_categoria_pedido bigint NOT NULL REFERENCES valto_ven.categoria_pedido
);

CREATE TABLE valto_mat.categoria_nota_entrada (
    sequencial_categoria_entrada bigint PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    id_modelo_documento_efd bigint REFERENCES valto_fis.modelo_documento_efd
);

-- forma_emissao: the emission form code, described by valto_nfe.descricao_forma_emissao().
ALTER TABLE valto_nfe.nota_fiscal
    ADD COLUMN IF NOT EXISTS id_modelo_documento_efd bigint REFERENCES valto_fis.modelo_documento_efd,
    ADD COLUMN IF NOT EXISTS forma_emissao varchar(1);

ALTER TABLE valto_nfe.item_nota
    ADD COLUMN IF NOT EXISTS unidade_medida varchar(6),
    ADD COLUMN IF NOT EXISTS cfop varchar(5);
CREATE INDEX item_nota_nota_fiscal_ix ON valto_nfe.item_nota (id_nota_fiscal);

ALTER TABLE valto_mat.nota_saida
    ADD COLUMN IF NOT EXISTS especie varchar(5),
    ADD COLUMN IF NOT EXISTS serie varchar(3),
    ADD COLUMN IF NOT EXISTS data_saida timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS sequencial_pedido bigint REFERENCES valto_ven.pedido,
    ADD COLUMN IF NOT EXISTS id_nota_fiscal bigint REFERENCES valto_nfe.nota_fiscal;

ALTER TABLE valto_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS especie varchar(5),
    ADD COLUMN IF NOT EXISTS serie varchar(3),
    ADD COLUMN IF NOT EXISTS data_emissao timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada bigint REFERENCES valto_mat.categoria_nota_entrada,
    ADD COLUMN IF NOT EXISTS id_nota_fiscal bigint REFERENCES valto_nfe.nota_fiscal;

-- A note is linked once to the same order as a remittance, and once to any
-- order as a return; the screen checks first, these hold against a second user.
CREATE UNIQUE INDEX tabela_pcp_rem_beneficiamento_nota_uk
    ON valto_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp, sequencial_nota_saida);
CREATE UNIQUE INDEX tabela_pcp_ret_beneficiamento_nota_uk
    ON valto_pcp.tabela_pcp_ret_beneficiamento (sequencial_nota_entrada);

INSERT INTO valto.mensagem_restricao (nome_restricao, mensagem) VALUES
    ('tabela_pcp_rem_beneficiamento_nota_uk', 'Atenção! Esta nota já esta lançada para esta O.P!'),
    ('tabela_pcp_ret_beneficiamento_nota_uk',
     'Esta nota de entrada já está lançada como retorno de outra Ordem de Produção.');

-- Technical sheets: what one product (or one component) consumes. A sheet's
-- items form a tree through id_ficha_tecnica_item_pai; an item is a material
-- ('M'), a group heading its children ('G') or a component ('C'), that is
-- another sheet nested at that point. Quantities are per `fator` units of the
-- sheet's product.

CREATE TABLE valto_pcp.cor (
    id_cor bigint PRIMARY KEY,
    descricao varchar(60) NOT NULL
);

CREATE SEQUENCE valto_pcp.sq_ficha_tecnica;
CREATE TABLE valto_pcp.ficha_tecnica (
    id_ficha_tecnica bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ficha_tecnica'),
    descricao varchar(150) NOT NULL,
    -- 'P' finished product, 'C' component of other sheets
    tipo varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo IN ('P', 'C')),
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida,
    fator numeric NOT NULL DEFAULT 1 CHECK (fator > 0),
    id_cor bigint REFERENCES valto_pcp.cor,
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE SEQUENCE valto_pcp.sq_ficha_tecnica_item;
CREATE TABLE valto_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ficha_tecnica_item'),
    id_ficha_tecnica bigint NOT NULL REFERENCES valto_pcp.ficha_tecnica,
    id_ficha_tecnica_item_pai bigint REFERENCES valto_pcp.ficha_tecnica_item,
    sequencia integer,
    tipo varchar(1) NOT NULL CHECK (tipo IN ('M', 'G', 'C')),
    descricao varchar(150),
    codigo_material bigint REFERENCES valto_mat.material,
    id_ficha_tecnica_componente bigint REFERENCES valto_pcp.ficha_tecnica,
    -- of a material: 'M' raw material, 'E' packaging, 'I' other input
    especie varchar(1) CHECK (especie IN ('M', 'E', 'I')),
    -- planned consumption per `fator` units of the sheet; of a component, the
    -- units of the component's sheet
    quantidade numeric,
    consumo_real numeric,
    codigo_unidade_medida varchar(6) REFERENCES valto_mat.unidade_medida,
    id_cor bigint REFERENCES valto_pcp.cor,
    permite_alteracao smallint NOT NULL DEFAULT 1 CHECK (permite_alteracao IN (0, 1)),
    CONSTRAINT ficha_tecnica_item_material_ck CHECK (tipo <> 'M' OR (codigo_material IS NOT NULL AND especie IS NOT NULL)),
    CONSTRAINT ficha_tecnica_item_componente_ck CHECK (tipo <> 'C' OR id_ficha_tecnica_componente IS NOT NULL)
);
CREATE INDEX ficha_tecnica_item_ficha_ix ON valto_pcp.ficha_tecnica_item (id_ficha_tecnica, id_ficha_tecnica_item_pai);
CREATE INDEX ficha_tecnica_item_pai_ix ON valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item_pai);
CREATE INDEX ficha_tecnica_item_material_ix ON valto_pcp.ficha_tecnica_item (codigo_material);

-- Materials that may be consumed in place of a sheet item's material.
CREATE SEQUENCE valto_pcp.sq_ficha_tecnica_item_sub;
CREATE TABLE valto_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ficha_tecnica_item_sub'),
    id_ficha_tecnica_item bigint NOT NULL REFERENCES valto_pcp.ficha_tecnica_item,
    codigo_material bigint NOT NULL REFERENCES valto_mat.material
);
CREATE INDEX ficha_tecnica_item_sub_item_ix ON valto_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);
CREATE INDEX ficha_tecnica_item_sub_material_ix ON valto_pcp.ficha_tecnica_item_sub (codigo_material);

CREATE SEQUENCE valto_pcp.sq_ficha_tecnica_processo;
CREATE TABLE valto_pcp.ficha_tecnica_processo (
    id_ficha_tecnica_processo bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ficha_tecnica_processo'),
    id_ficha_tecnica bigint NOT NULL REFERENCES valto_pcp.ficha_tecnica,
    id_processo bigint NOT NULL REFERENCES valto_pcp.processo,
    ordem integer
);
CREATE INDEX ficha_tecnica_processo_ficha_ix ON valto_pcp.ficha_tecnica_processo (id_ficha_tecnica);

-- One unit of `codigo_unidade_medida` is `fator` units of the sheet's unit.
CREATE SEQUENCE valto_pcp.sq_ficha_tecnica_unidade;
CREATE TABLE valto_pcp.ficha_tecnica_unidade (
    id_ficha_tecnica_unidade bigint PRIMARY KEY DEFAULT nextval('valto_pcp.sq_ficha_tecnica_unidade'),
    id_ficha_tecnica bigint NOT NULL REFERENCES valto_pcp.ficha_tecnica,
    codigo_unidade_medida varchar(6) NOT NULL REFERENCES valto_mat.unidade_medida,
    fator numeric NOT NULL CHECK (fator > 0),
    UNIQUE (id_ficha_tecnica, codigo_unidade_medida)
);

ALTER TABLE valto_ven.produto
    ADD CONSTRAINT produto_ficha_tecnica_fk FOREIGN KEY (id_ficha_tecnica) REFERENCES valto_pcp.ficha_tecnica;
ALTER TABLE valto_ven.ordem_venda_item
    ADD CONSTRAINT ordem_venda_item_ficha_tecnica_fk FOREIGN KEY (id_ficha_tecnica) REFERENCES valto_pcp.ficha_tecnica;

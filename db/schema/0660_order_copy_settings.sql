-- What decides which products of an order a copy takes: the yield switch of
-- the plant, the kind of material, the product line's origin and products
-- that belong to several yield families. Other screens read the same
-- columns, so each is added only where it is still missing.

ALTER TABLE valto.config_valto ADD COLUMN IF NOT EXISTS utiliza_rendimento smallint
    CHECK (utiliza_rendimento IN (0, 1));
ALTER TABLE valto_mat.material ADD COLUMN IF NOT EXISTS tipo_material varchar(1);
ALTER TABLE valto_ven.linha ADD COLUMN IF NOT EXISTS origem varchar(1);
ALTER TABLE valto_ven.produto ADD COLUMN IF NOT EXISTS pertence_varias_familias smallint
    CHECK (pertence_varias_familias IN (0, 1));

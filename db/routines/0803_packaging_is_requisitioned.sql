-- Packaging ('E') computed from the technical sheets is drawn from stock by
-- requisition, so its real consumption is booked with the order's other
-- requisitioned inputs; the user cannot change that flag on packaging rows.
CREATE FUNCTION valto_pcp.embalagem_por_requisicao() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
    IF NEW.origem IS DISTINCT FROM 'M' AND NEW.especie = 'E' THEN
        NEW.requisicao := 1;
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER item_tabela_pcp_insumo_embalagem_requisicao
    BEFORE INSERT ON valto_pcp.item_tabela_pcp_insumo
    FOR EACH ROW EXECUTE FUNCTION valto_pcp.embalagem_por_requisicao();

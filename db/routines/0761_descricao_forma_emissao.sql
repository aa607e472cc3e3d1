-- The description of an electronic invoice's emission form code.
CREATE FUNCTION valto_nfe.descricao_forma_emissao(p_forma_emissao text)
RETURNS text
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE p_forma_emissao
               WHEN '1' THEN 'Normal'
               WHEN '2' THEN 'Contingência FS-IA'
               WHEN '3' THEN 'Contingência SCAN'
               WHEN '4' THEN 'Contingência EPEC'
               WHEN '5' THEN 'Contingência FS-DA'
               WHEN '6' THEN 'Contingência SVC-AN'
               WHEN '7' THEN 'Contingência SVC-RS'
               WHEN '9' THEN 'Contingência off-line NFC-e'
           END;
$$;

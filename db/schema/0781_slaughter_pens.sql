-- The pen that holds the head of a slaughter lot, as the slaughter schedule shows it.
ALTER TABLE valto_pec.lote_abate_curral ADD COLUMN curral varchar(20);

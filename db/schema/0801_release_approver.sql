-- The login that approved a release or its undo with its own password; the
-- row's user stays the planner who asked for it.
ALTER TABLE valto_pcp.tabela_pcp_liberacao ADD COLUMN usuario_aprovacao varchar(60);

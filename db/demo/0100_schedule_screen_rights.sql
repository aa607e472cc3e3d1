-- Demo plant: rights are kept per screen by the screen's name, the one the
-- schedule list records when it is shown (the order detail reads the rights
-- of the list it belongs to). The read-only login's rows named the classes
-- instead and never applied.

UPDATE valto.direito_usuario_tela
   SET tela = 'F_ProgramacaoOrdemProducao'
 WHERE tela = 'TF_ProgramacaoOrdemProducao';

DELETE FROM valto.direito_usuario_tela
 WHERE tela = 'TF_ProgramacaoOrdemProducaoDetalhe';

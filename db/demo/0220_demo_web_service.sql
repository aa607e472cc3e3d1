-- The demo plant's web service: the API that closing and reopening orders
-- announce to, with its two resources. It has no URL here: the launcher
-- starts a local listener and writes its address at every start, since the
-- port changes; without the launcher the API counts as not configured.
INSERT INTO valto_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1, 'TellurioWebhooks', NULL, 'demo', 'demo');

INSERT INTO valto_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (1, 1, 'OrdemProducao', 'webhooks/ordem-producao'),
       (2, 1, 'Reclassificacao', 'webhooks/reclassificacao');

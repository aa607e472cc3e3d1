<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>LoadedModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>SharedUtilities</name>
    <message>
        <source>Configuração %1 não existe em VALTO.CONFIG_VALTO!</source>
        <translation>¡La configuración %1 no existe en VALTO.CONFIG_VALTO!</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Recurso (%1) no localizado en la Consola de Integración. Por favor verifique.</translation>
    </message>
    <message>
        <source>Procedimento (%1) do recurso (%2) não existe no banco de dados. Por favor verifique o Console de Integração.</source>
        <translation>El procedimiento (%1) del recurso (%2) no existe en la base de datos. Por favor verifique la Consola de Integración.</translation>
    </message>
</context>
<context>
    <name>pcp::entry::AccountingInconsistencyReport</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Valto - Sistemas Corporativos - RB</source>
        <translation>Valto - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>pcp::entry::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pcp::entry::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBEdit</name>
    <message>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; no es un número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBLookupComboBox</name>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBPlanner2</name>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DataGrid</name>
    <message>
        <source>Arraste aqui o título de uma coluna para agrupar</source>
        <translation>Arrastre aquí el título de una columna para agrupar</translation>
    </message>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::LookupDialogBase</name>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>pcp::framework::ReportView</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>pcp::framework::RewriteRefusal</name>
    <message>
        <source>Data Inválida!
Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TCF_Login</name>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Escriba el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_EntryGrid5</name>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro corriente</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Listagem5</name>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_PesquisaMultiplaSelecao5</name>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;Todo</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Relatorio_Default5</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> VALTO - Sistemas Corporativos</source>
        <translation> VALTO - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>pcp::module::QtMessageService</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Si</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles Programación de Producción</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Fecha de Apertura</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Cierre de producción</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Lote de faena obligatorio en las etiquetas producidas</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Recepción Producto</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reproceso</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Volver OP a Digitación</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Mix Corte </translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>Í&amp;tems a Producir</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Materia Prima</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Esc&amp;ala Faena</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Otros Insumos</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Otros Insumos (Prod. Conjunta)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>Cie&amp;rre</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>Procesamiento Externo</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Actualizar Materia Prima</translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Consumo Insumos</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Ítems Producidos</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Materia Prima Consumida</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>¡Atención! Familia de rendimiento no registrada en el Sistema, o no pertenece al tipo de proceso de la línea de producción!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! ¡Familia de Rendimiento inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>¡Operación no válida! Borre los datos de los Ítems a producir para buscar una Familia</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>¡Línea desactivada!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>¡Línea no registrada en el Sistema!</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Orden de Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>¡Atención! Solo es posible cambiar los Turnos informados en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar este Turno pois o mesmo não foi informado na Ordem Produção.</source>
        <translation>¡Atención! No es posible cambiar este Turno porque no fue informado en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>¿Desea Cerrar la Orden de Producción %1 ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>¿Desea Reabrir la Orden de Producción %1 ?</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Cantidad Producida</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Piezas Producidas</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>A Producir</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden !</translation>
    </message>
    <message>
        <source>Permissão Usuário</source>
        <translation>Permiso Usuario</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::SchedulePrintout</name>
    <message>
        <source>Programação Produção</source>
        <translation>Programación Producción</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Línea Producción:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Orden Producción:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Fecha Programación:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Línea Faena</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Productos a Producir</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Etiqueta
Data</source>
        <translation>Etiqueta
Fecha</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Estimat. Cj</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Valto - Sistemas Corporativos</source>
        <translation>Valto - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::TF_ControleProducaoMotivo</name>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>¡El Motivo necesita ser informado!</translation>
    </message>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Control Producción Motivo</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Genéricas</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Programadas</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Control Producción</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ueva OP Madre</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generar Consumo</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la familia!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATENCIÓN: ¡La línea de producción informada está desactivada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>No está permitido cambiar el parámetro &quot;Obligatorio Lote Faena en las Etiquetas producidas&quot;, existen Lotes de Faena informados en la pestaña &quot;Pesaje Materia Prima&quot;</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>¿Desea generar el Consumo Teórico?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>¡Consumo Teórico generado con éxito!</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe %1?</source>
        <translation>¿Desea excluir la OP Madre %1?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido alterar a situação de uma Ordem de Produção fechada !</source>
        <translation>ATENCIÓN: ¡No está permitido cambiar la situación de una Orden de Producción cerrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido mover uma OP Mãe !</source>
        <translation>ATENCIÓN: ¡No está permitido mover una OP Madre!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido mover uma Ordem de Produção encerrada ou fechada !</source>
        <translation>ATENCIÓN: ¡No está permitido mover una Orden de Producción finalizada o cerrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem permissão para alterar a Ordem de Produção !</source>
        <translation>ATENCIÓN: ¡Usuario sin permiso para cambiar la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de Programação maior ou igual: %2!</source>
        <translation>¡Atención!  No posee una O.P activa de entrada de producción con el proceso: %1 con la fecha de Programación mayor o igual: %2!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>¡Atención! La Producción de %1 genera consumo automático en el proceso de %2, ¡no fue localizado este producto registrado como Materia Prima!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma O.P ativa (%3)!</source>
        <translation>¡Atención! La Producción de %1 genera consumo automático en el proceso de %2, ¡y fueron localizadas más de una O.P activa (%3)!</translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>¡Atención! ¡Es preciso que exista una OP con Entrada activada para la Línea de Producción: %1 y Proceso: %2 en la Fecha de Programación: %3!</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>¡Atención! ¡Existe más de una OP con Entrada activada para la Línea de Producción: %1 y Proceso: %2 en la Fecha de Programación: %3!</translation>
    </message>
    <message>
        <source>Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4</source>
        <translation>¡Atención! La OP %1 de la Línea de Producción %2 y Proceso %3 no tiene la Fecha de Programación igual a %4</translation>
    </message>
    <message>
        <source>Atenção! O Produto %1 - %2 não está cadastrado como Matéria-Prima na OP %3 da Linha de Produção %4 e Processo %5</source>
        <translation>¡Atención! El Producto %1 - %2 no está registrado como Materia Prima en la OP %3 de la Línea de Producción %4 y Proceso %5</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>LoadedModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>SharedUtilities</name>
    <message>
        <source>Configuração %1 não existe em VALTO.CONFIG_VALTO!</source>
        <translation>Setting %1 does not exist in VALTO.CONFIG_VALTO!</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Resource (%1) not found in the Integration Console. Please check.</translation>
    </message>
    <message>
        <source>Procedimento (%1) do recurso (%2) não existe no banco de dados. Por favor verifique o Console de Integração.</source>
        <translation>Procedure (%1) of resource (%2) does not exist in the database. Please check the Integration Console.</translation>
    </message>
</context>
<context>
    <name>pcp::entry::AccountingInconsistencyReport</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Valto - Sistemas Corporativos - RB</source>
        <translation>Valto - Corporate Systems - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>pcp::entry::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pcp::entry::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBEdit</name>
    <message>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBLookupComboBox</name>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DBPlanner2</name>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DataGrid</name>
    <message>
        <source>Arraste aqui o título de uma coluna para agrupar</source>
        <translation>Drag a column header here to group by that column</translation>
    </message>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::LookupDialogBase</name>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;As typed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>pcp::framework::ReportView</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>pcp::framework::RewriteRefusal</name>
    <message>
        <source>Data Inválida!
Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TCF_Login</name>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the User name and Password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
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
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Listagem5</name>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_PesquisaMultiplaSelecao5</name>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Relatorio_Default5</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> VALTO - Sistemas Corporativos</source>
        <translation> VALTO - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>pcp::module::QtMessageService</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Scheduling Details</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Production end</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduled for</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Slaughter lot required on produced labels</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Product Receiving</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reprocessing</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO to Production</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Return PO to Entry</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Cut Mix </translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>I&amp;tems to Produce</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Raw Material</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Sl&amp;aughter Schedule</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Other Inputs</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Other Inputs (Joint Prod.)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>&amp;Closing</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>External Processing</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Update Raw Material</translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Input Consumption</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Produced Items</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Consumed Raw Material</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Shipment</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Farmer</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>Attention! Yield family not registered in the System, or not of the production line&apos;s process type!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield Family inactive in the system!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>Invalid operation! Delete the Items to produce to look up a Family</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>Line deactivated!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>Line not registered in the System!</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receiving Order not registered or not of the Production Order&apos;s Company!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>Attention! Only the Shifts given on the Production Order can be changed.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar este Turno pois o mesmo não foi informado na Ordem Produção.</source>
        <translation>Attention! This Shift cannot be changed because it was not given on the Production Order.</translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>Close Production Order %1 ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>Reopen Production Order %1 ?</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Produced Quantity</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Produced Pieces</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry Date</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
    <message>
        <source>Permissão Usuário</source>
        <translation>User Permission</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::SchedulePrintout</name>
    <message>
        <source>Programação Produção</source>
        <translation>Production Schedule</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Production Line:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Scheduled Date:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Slaughter Line</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignore Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignore Reading</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Products to Produce</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Etiqueta
Data</source>
        <translation>Label
Date</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Est. Boxes</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Label Reg.</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Valto - Sistemas Corporativos</source>
        <translation>Valto - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::TF_ControleProducaoMotivo</name>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>The reason must be given!</translation>
    </message>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Production Control Reason</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>pcp::schedule::TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrialised</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Parent PO</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduled for</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Production Control</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ew Parent PO</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generate Consumption</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATTENTION: The family must be given!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATTENTION: The production line given is deactivated!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The scheduling date must be given!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>The setting &quot;Slaughter lot required on produced labels&quot; cannot be changed: slaughter lots were entered on the &quot;Raw Material Weighing&quot; tab</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Reception not registered or not of the Production Order&apos;s company!</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>Generate the theoretical consumption?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>Theoretical consumption generated successfully!</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe %1?</source>
        <translation>Delete parent PO %1?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido alterar a situação de uma Ordem de Produção fechada !</source>
        <translation>ATTENTION: The status of a closed Production Order cannot be changed!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido mover uma OP Mãe !</source>
        <translation>ATTENTION: A parent PO cannot be moved!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é permitido mover uma Ordem de Produção encerrada ou fechada !</source>
        <translation>ATTENTION: An ended or closed Production Order cannot be moved!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Usuário sem permissão para alterar a Ordem de Produção !</source>
        <translation>ATTENTION: User not allowed to change the Production Order!</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de Programação maior ou igual: %2!</source>
        <translation>Attention!  There is no order with an active production entry at process %1 programmed on or after %2!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>Attention! Producing %1 is consumed automatically at process %2, but no order has this product as raw material!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma O.P ativa (%3)!</source>
        <translation>Attention! Producing %1 is consumed automatically at process %2, and more than one active order was found (%3)!</translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>Attention! An order with an active entry is needed for production line %1 and process %2 on schedule date %3!</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>Attention! More than one order has an active entry for production line %1 and process %2 on schedule date %3!</translation>
    </message>
    <message>
        <source>Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4</source>
        <translation>Attention! Order %1 of production line %2 and process %3 is not scheduled on %4</translation>
    </message>
    <message>
        <source>Atenção! O Produto %1 - %2 não está cadastrado como Matéria-Prima na OP %3 da Linha de Produção %4 e Processo %5</source>
        <translation>Attention! Product %1 - %2 is not a raw material of order %3 of production line %4 and process %5</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Integration</name>
    <message>
        <source>O serviço %1 não respondeu em %2 segundos.</source>
        <translation>The service %1 did not answer within %2 seconds.</translation>
    </message>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do arquivo %1.</source>
        <translation>The certificate authorities of the file %1 could not be read.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>API URL not given.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permission denied</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>Attention, JSON not in the format Tellurio ERP expects! Expected fields: status and message, please check!</translation>
    </message>
    <message>
        <source>Não foi localizado a Ordem de Produção %1</source>
        <translation>Production order %1 was not found</translation>
    </message>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: %1</source>
        <translation>No item was found for the given reclassification: %1</translation>
    </message>
    <message>
        <source>A resposta do serviço %1 passou do limite de %2 bytes.</source>
        <translation>The answer of the service %1 exceeded the limit of %2 bytes.</translation>
    </message>
    <message>
        <source>O endereço %1 não usa https://; o usuário e a senha da API não são enviados sem criptografia.</source>
        <translation>The address %1 does not use https://; the API&apos;s user and password are not sent unencrypted.</translation>
    </message>
    <message>
        <source>Aviso: enviado por http:// sem criptografia; o usuário e a senha da API trafegaram em texto claro.</source>
        <translation>Warning: sent over http:// without encryption; the API&apos;s user and password travelled in clear text.</translation>
    </message>
</context>
<context>
    <name>LoadedModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>OrderStateWords</name>
    <message>
        <source>Programada</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Finalizada</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Deactivated</translation>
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
        <source>Possui</source>
        <translation>Has</translation>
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
    <message>
        <source>Não foi possível enviar o arquivo à impressora %1: o comando &quot;%2&quot; não pôde ser executado.</source>
        <translation>Could not send the file to printer %1: the command &quot;%2&quot; could not be run.</translation>
    </message>
    <message>
        <source>A impressora %1 recusou a impressão: %2</source>
        <translation>Printer %1 refused the job: %2</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu; a impressão foi cancelada.</source>
        <translation>Printer %1 did not answer; the job was cancelled.</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão: %1</source>
        <translation>Could not write the print file: %1</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Excel XLSX (*.xlsx)</source>
        <translation>Excel XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel XLS (*.xls)</source>
        <translation>Excel XLS (*.xls)</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export finished.</translation>
    </message>
</context>
<context>
    <name>pcp::consumption</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Input Consumption of the Production Order</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Ending Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Run [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Schedule Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>The ending period must be given correctly!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>The end date must be after the start date!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>A Situation Must Be Given!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está entre as ordens encerradas das linhas permitidas ao usuário.</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; is not among the ended orders of the lines the user may use.</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Input Consumption Details of the Production Order</translation>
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
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Real Consumption</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Entered by Hand</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Entered from the Technical Sheet</translation>
    </message>
    <message>
        <source>O consumo deve ser um número.</source>
        <translation>The consumption must be a number.</translation>
    </message>
    <message>
        <source>O consumo não pode ser negativo.</source>
        <translation>The consumption cannot be negative.</translation>
    </message>
    <message>
        <source>O consumo aceita no máximo 5 casas decimais e 13 inteiras.</source>
        <translation>The consumption takes at most 5 decimals and 13 whole digits.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>Attention! The warehouse must be given.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>Attention! Warehouse not registered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>Attention! The warehouse does not belong to the company of the production line.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>Cost object not found!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Atenção! O código deve ser um número inteiro.</source>
        <translation>Attention! The code must be a whole number.</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>Operation not allowed! The production order has not ended.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Attention: stock movement type not given on the production line - tab &quot;Matéria-Prima / Insumos&quot; - group &quot;Insumos&quot;. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>ATTENTION: the real consumption of material %1 must be above zero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATTENTION: the warehouse of material %1 must be given</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATTENTION: the stock movement type requires a ledger account for material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATTENTION: the ledger account needs a cost object for material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATTENTION: ledger account not registered on the production line. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATTENTION: the ledger account of the production line is not visible in the finance module. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATTENTION: the ledger account of the production line is not of the last level. Please check!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU <byte value="xd"/>objeto custo não está ativo, por favor, verifique !</source>
        <translation>Cost object not allowed for the user OR cost object not allowed for the account given OR <byte value="xd"/>cost object not active, please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATTENTION: finishing the consumption entry cannot be undone, as the production order has been closed.</translation>
    </message>
    <message>
        <source>Atenção! O consumo de insumos desta Ordem de Produção já foi finalizado por outro usuário.</source>
        <translation>Attention! The input consumption of this production order was already finished by another user.</translation>
    </message>
    <message>
        <source>Atenção! O consumo de insumos desta Ordem de Produção já foi reaberto por outro usuário.</source>
        <translation>Attention! The input consumption of this production order was already reopened by another user.</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finish the Input Consumption</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>Attention! The input consumption can be finished for one production order at a time only!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not ended yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not ended yet.</translation>
    </message>
</context>
<context>
    <name>pcp::copy::TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copy Production Order...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Source Production Order</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copy Raw Material</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>More than one Copy</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Production Line does not  exist  or is  inactive</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>No Production Order was selected to be copied! Please check!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção %1 ?</source>
        <translation>Do you want to copy the production order(s) %1 ?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The Date must be equal to or later than the Slaughter Date.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Enter a production date on or after %1 (schedule date minus %2 days)</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order !</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The schedule date is required !</translation>
    </message>
    <message>
        <source>A quantidade de cópias deve ser um número inteiro de 1 a 100!</source>
        <translation>The number of copies must be a whole number from 1 to 100!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied because it has more than one item of them.</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>The products are listed below: </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to Continue ?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!</source>
        <translation>ATTENTION: This Production Order cannot be copied, problems with the yield family&apos;s registration!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied! Product(s) not registered for the yield family!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Production Order Items</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Additional Parameters</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Label Layouts</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Technical Sheet</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Label  Date</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Counter-mark</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Add Counter-mark</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Print Production Date</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Print Expiry</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf-life Days</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Print slaughter date on production output for reprocess orders</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Print Traceability</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Logistics Code</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Label Registration</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Freezing Days</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Deboning Traceability Factor</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Min. Pieces</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Max Pieces</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Store Automatically</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generate automatic consumption in another Production Order</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Destination Production Line</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Destination Process</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Boxes Produced</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilograms Produced</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Separate pallet for simultaneous production</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generate Pallet label</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Standard Tare</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Change Tare</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Standard Box Label Layout</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Secondary Box Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Secondary Internal Label Layout</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Reprocess Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Pallet Label Layout</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Schedule</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No line origin registered for line: </translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>Operation not allowed! <byte value="xd"/>The line given in the product record is not of origin Offal, Tendal, Sausages or Processed.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>Product not registered for the yield family! Check the product or line registry.</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Pallet Label Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order !</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>Operation not Allowed!<byte value="xd"/>
Sales Order Shipped.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>The sales order is required! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>The product is required! </translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>Invalid label layout!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The Product is required!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>Language not registered for this Product! Check the Product Registry.</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>Update the Traceability field?</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a Chamber!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The Chamber is required!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>Chamber code not registered!</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>Attention! Chamber not found or not of the connected Company. Please check!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>Address not registered in the system, not in the production store %1 configured on the production line, or inactive! Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria</name>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Raw Material Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Cost Valuation</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Slaughter Line</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Número Certificado</source>
        <translation>Certificate Number</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>Tracing ID</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Traced Product</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignore Check Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignore Label Reading</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Allowed Destinations</translation>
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
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Linha de Produção Abate</source>
        <translation>Slaughter Line</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Pecuárista</source>
        <translation>Cattle Farmer</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>Product not registered for the yield family! Check the yield parameters (raw material).</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>Invalid or unregistered product! Check.</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receiving order not registered or not of the production order&apos;s company!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>Attention! Give the product!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>Attention! Give the product.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>Tracing ID not found for this receiving order and product! Check.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>Attention, give the slaughter date!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>Attention, give the slaughter line!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>The slaughter line must be given to choose the lots</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>The slaughter date must be given to choose the lots</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>Operation not allowed! Labels were produced with this slaughter lot in this production order!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário sem permissão para alterar a Matéria-Prima.</source>
        <translation>Operation not allowed! The user may not change the raw material.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual</name>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Número(Sequencia)</source>
        <translation>Number(Sequence)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>This product is not a raw material of this production order! Check!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>This lot does not belong to family %1!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Production Schedule Details - Tare</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancel Tare Change</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirm Tare Change</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Box Tare</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Clear Content</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>Attention! This will change the box tare of every selected record! Continue?</translation>
    </message>
    <message>
        <source>Tara inválida! Informe um número de 0 a 999.999.999 com até 3 casas decimais.</source>
        <translation>Invalid tare! Enter a number from 0 to 999,999,999 with at most 3 decimals.</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Inputs Without Stock</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Export Data to Excel</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Today)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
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
    <message>
        <source>Exportar para planilha (.xlsx, .xls)...</source>
        <translation>Export to spreadsheet (.xlsx, .xls)...</translation>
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
    <name>pcp::module::ActionFeedback</name>
    <message>
        <source>Liberada para a produção: OP %1.</source>
        <translation>Released to production: PO %1.</translation>
    </message>
    <message>
        <source>Liberação desfeita, de volta à digitação: OP %1.</source>
        <translation>Release undone, back to data entry: PO %1.</translation>
    </message>
    <message>
        <source>Entrada da produção ativada: OP %1.</source>
        <translation>Production entry started: PO %1.</translation>
    </message>
    <message>
        <source>Entrada da produção desativada: OP %1.</source>
        <translation>Production entry stopped: PO %1.</translation>
    </message>
    <message>
        <source>Saída da produção ativada: OP %1.</source>
        <translation>Production exit started: PO %1.</translation>
    </message>
    <message>
        <source>Saída da produção desativada: OP %1.</source>
        <translation>Production exit stopped: PO %1.</translation>
    </message>
    <message>
        <source>Produção encerrada: OP %1.</source>
        <translation>Production ended: PO %1.</translation>
    </message>
    <message>
        <source>Produção reativada: OP %1.</source>
        <translation>Production reactivated: PO %1.</translation>
    </message>
    <message>
        <source>Encerramento em elaboração registrado: OP %1.</source>
        <translation>Ending in progress recorded: PO %1.</translation>
    </message>
    <message>
        <source>Encerramento excluído: OP %1.</source>
        <translation>Ending deleted: PO %1.</translation>
    </message>
    <message>
        <source>Consumo de insumos fechado: OP %1.</source>
        <translation>Input consumption closed: PO %1.</translation>
    </message>
    <message>
        <source>Consumo de insumos reaberto: OP %1.</source>
        <translation>Input consumption reopened: PO %1.</translation>
    </message>
    <message>
        <source>Ordem de Produção fechada: OP %1.</source>
        <translation>Production order closed: PO %1.</translation>
    </message>
    <message>
        <source>Ordem de Produção reaberta: OP %1.</source>
        <translation>Production order reopened: PO %1.</translation>
    </message>
    <message>
        <source>Encerramento parcial fechado: OP %1.</source>
        <translation>Partial ending closed: PO %1.</translation>
    </message>
    <message>
        <source>Encerramento parcial reaberto: OP %1.</source>
        <translation>Partial ending reopened: PO %1.</translation>
    </message>
    <message>
        <source>Ordens de Produção criadas pela cópia: %1.</source>
        <translation>Production orders created by the copy: %1.</translation>
    </message>
    <message>
        <source>Encerre a produção ou desative a saída das OPs %1 antes de ativar esta saída.</source>
        <translation>End the production of PO %1 or stop their exit before starting this exit.</translation>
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
    <name>pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Mother Production Order</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closed By</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>Related POs</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Slaughter Schedule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Remove Item</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Qty Consumed</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Qty Produced</translation>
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
        <source>Pecuarista</source>
        <translation>Cattle Farmer</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>Attention! Yield family not registered in the System!</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>The schedule date is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>The Family is required!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>Do you want to delete the selected record?</translation>
    </message>
</context>
<context>
    <name>pcp::order::BoxSamples</name>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>ATTENTION! Operation not allowed! Sample collection pending, check the Separation Lots record</translation>
    </message>
</context>
<context>
    <name>pcp::order::ClosingStep</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Fechar Parcial</source>
        <translation>&amp;Close Partial</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>&amp;Reopen Partial</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
</context>
<context>
    <name>pcp::order::OrderEnding</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>This Production Order cannot be Ended/Reactivated! Employee without permission, check the Employee Register.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>This Production Order cannot be Ended/Reactivated!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>P.O %1 awaiting approval!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>The Consumption Entry must be Reopened!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; %1</source>
        <translation>The Ending Date cannot be Earlier than the Last Production of this Production Order --&gt; %1</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; %1</source>
        <translation>The Ending Date cannot be Different from the Last Production of this Production Order --&gt; %1</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>Attention! Items are still to be classified! %1 of the source product was consumed and %2 Kg of the target products generated! Check</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be Reactivated: only productions ended less than %1 days ago may be reactivated! Check the Production Line register!</translation>
    </message>
</context>
<context>
    <name>pcp::order::OrderRelease</name>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>ATTENTION! Enter user and password correctly!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User without permission to Release the Schedule!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User without permission to Disable the Schedule!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this Sales Order Destination, the quantity to produce must be given in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Attention! The Quantity to Produce cannot exceed the quantity of the Sales Order Destination!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>Operation not Allowed! The Receiving Order field must be given for the Raw Material!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>Operation not performed! The Slaughter Date was not given in the Raw Material. Please Check!</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the Sales Order must be given for production!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está %1</source>
        <translation>Attention! Operation not allowed, the Production Order is %1</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
</context>
<context>
    <name>pcp::order::PartialEndings</name>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>Attention! The ending Date cannot be earlier than the last partial ending!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>Operation not allowed! The previous ending is not closed.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>Attention! Only the last day of the month may be given for an In-Progress ending!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 is not Released.</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>Attention! An ending was already given for this month!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>Attention! This P.O. already has production!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>Attention! This P.O. has Production Entries with a Movement Date later than the Ending Date!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>Attention! There is a later ending!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>Attention! This P.O. already has a partial close!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption has already been finished!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>Attention! The cost has already been closed for this period!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption has already been closed!</translation>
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
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Update Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Change Box Tare</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Plan</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>For this production  line, the Raw Material must be entered first</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;</source>
        <translation>Attention! This production order requires the Slaughter Lot on the &quot;Raw Material&quot; tab</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;<byte value="xd"/>Deseja informar Lote Abate para a Matéria-Prima %1-%2 ?</source>
        <translation>Attention! For this PO the Slaughter Lot must be given on the &quot;Raw Material&quot; tab<byte value="xd"/>Do you want to give the Slaughter Lot for Raw Material %1-%2 ?</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>ATTENTION!  The Counter-mark is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>ATTENTION!  The production priority is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>ATTENTION! A product &quot;%1&quot; with priority &quot;%2&quot; is already registered for this production order. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Minimum number of pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Maximum number of pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Minimum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Maximum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Label Date! The Date must be equal to or later than the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The Date must be equal to or later than the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>Attention! Pallet label printing cannot be used on a Production Line with Slaughter Lot Control active!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>Attention! Generate Pallet label is checked but the production quantity was not entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>Attention! Store Automatically is checked but the Address was not entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>Attention! The Address was entered but Store Automatically is not checked!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>ATTENTION!  The Address cannot be used because it is blocked for the Reason: &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>The Label Date cannot be more than ( %1) days after the Production Date, as set on the Production Line. Please check! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>Attention! Enter the Language on the &quot;Label Layouts&quot; tab</translation>
    </message>
    <message>
        <source> Operação não permitida!<byte value="xd"/>É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> Operation not allowed!<byte value="xd"/>Language %1 must be registered in the product record.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)<byte value="xd"/>Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>There is no Production Distribution registered for company (%1)<byte value="xd"/>Open the &quot;Sales Order&quot; and &quot;Sales Production Distribution&quot; records to continue.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>The quantity distributed on the Sales Order (%1) is less than the entered quantity to produce(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>Sales Order (%1) uses Prepayment as &quot;Production&quot; and has no linked advance payment order!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3</source>
        <translation>The Destination Sales Order uses Prepayment as &quot;Production&quot; and the paid Advance does not match the %1% set by the payment terms! Calculated Advance Amount R$%2 Paid Advance Amount R$%3</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>Attention! The Sum of the Items to Produce %1 %2 cannot exceed the %3 %2 entered on the counter-mark! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>Attention! The Product on the item differs from the counter-mark&apos;s product! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>Attention! The Sales Order on the item differs from the counter-mark&apos;s sales order! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!<byte value="xd"/>Programado: %1 A Programar: %2</source>
        <translation>The quantity to produce exceeds the quantity scheduled for this Sales Order!<byte value="xd"/>Scheduled: %1 To Schedule: %2</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>The &quot;Sales Order&quot; cannot be changed, as items have already been Produced !!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Product not registered. Enter a product to add the production order.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: <byte value="xd"/>
Verifique o cadastro de produtos.</source>
        <translation>Operation not allowed. This product is blocked: <byte value="xd"/>
Check the product record.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Attention: Quantity to produce is less than Quantity produced! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order !</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>Operation not Allowed!<byte value="xd"/>
Sales Order Shipped.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Production&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Reprocess&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Reclassification&quot;.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>The Logistics Code field only accepts values from 0 to 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>The setting &quot;Print slaughter date on production output for reprocess orders&quot; cannot be changed, as there are  %1 pieces produced.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Operation not allowed!<byte value="xd"/>
Give a production date on or after %1 (scheduling date minus %2 days)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>Attention! Standard Box Label Layout not entered! </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>The given layout lacks the parameters this process needs. Please check.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1&apos;!&apos;</source>
        <translation>Error formatting a field of the file! Check Export Layout : %1&apos;!&apos;</translation>
    </message>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Add Cut Mix</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Delete Cut Mix</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Print Identification Label</translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Pallet Label Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>Attention! This product is set to generate &quot;Grouped by Lot&quot; stock movements. Generate pallet label must be checked in the additional parameters. Please check!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The Secondary Box Label Layout cannot be entered without the Standard Box Label Layout! Please check! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The Secondary Box Label Layout cannot be the same as the Standard Box Label Layout! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>Operation not allowed! The Process is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>ATTENTION! Process not found or not set up on the Production Line. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Item(s) to produce have already been added for Process Group &quot;%1&quot;, so only processes of this group can be added. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Raw material(s) have already been added for Process Group &quot;%1&quot;, so only processes of this group can be added. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 - %2 has no item set as &quot;Raw Material&quot; in the Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 - %2 has more than one item set as &quot;Raw Material&quot; in the Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Production Line is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process entered is not set up as Automatic Entry. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not Allowed! This P.O. is Active in Production Control.</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this Sales Order Destination, the quantity to produce must be entered in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Attention! The Quantity to Produce cannot exceed the quantity of the Sales Order Destination!</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;%1&quot; aceita somente valores de 0 a 999.999.999.</source>
        <translation>Attention! The &quot;%1&quot; field only accepts values from 0 to 999,999,999.</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Min. Pieces</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Max Pieces</translation>
    </message>
    <message>
        <source>Tara Primária</source>
        <translation>Primary Tare</translation>
    </message>
    <message>
        <source>Tara Secundária</source>
        <translation>Secondary Tare</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Quantidade Pallet</source>
        <translation>Pallet Quantity</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Entered by Hand</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Allows Change</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>Update the inputs?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) <byte value="xd"/>%1<byte value="xd"/> não possuem Ficha Técnica.</source>
        <translation>The inputs could not be generated because product(s) <byte value="xd"/>%1<byte value="xd"/> have no technical sheet.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>ATTENTION! A product is required.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>ATTENTION! A material is required.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>ATTENTION! This product is not on the list of &quot;Products to Produce&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto %1-%2</source>
        <translation>ATTENTION! Material already listed as an input of product %1-%2</translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>Accounting account not registered! Check the production line&apos;s settings.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;Operation not allowed! This product has already been weighed in this Production Order!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: %1 - %2. Por favor Verifique!</source>
        <translation>Input store not set on production line %1 - %2. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>Operation not allowed! The technical sheet does not allow this item to be changed in production.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>Select the input(s) to delete!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Deletion not allowed, item already produced!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Deletion not allowed, internal labels were printed!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Some item(s) were not deleted, as they are already produced.!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: %1</source>
        <translation>Could not update the tare of the selected items. Error: %1</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>Box tare change completed!</translation>
    </message>
    <message>
        <source>Ordem de Produção: %1; Produto: %2 - %3</source>
        <translation>Production Order: %1; Product: %2 - %3</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!<byte value="xd"/>%1</source>
        <translation>An input added by the Technical Sheet cannot be deleted!<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1 insumo(s) excluído(s).</source>
        <translation>%1 input(s) deleted.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 não cadastrado.</source>
        <translation>ATTENTION! Material %1 not registered.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 bloqueado.</source>
        <translation>ATTENTION! Material %1 is blocked.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 sem unidade de medida cadastrada.</source>
        <translation>ATTENTION! Material %1 has no unit of measure registered.</translation>
    </message>
    <message>
        <source>O Almoxarifado %1 não pertence à Empresa da Ordem de Produção!</source>
        <translation>Store %1 does not belong to the Production Order&apos;s company!</translation>
    </message>
    <message>
        <source>A Conta Contábil %1 não está cadastrada na Empresa da Ordem de Produção!</source>
        <translation>Accounting account %1 is not registered in the Production Order&apos;s company!</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>Select the item(s) to delete!</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Close/Reopen Input Consumption</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Entidade Terceira</source>
        <translation>Third-Party Entity</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>Entity not registered as Supplier or Customer!</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>The third-party entity must be given!</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>The Remittance Notes must be given!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>The Outgoing Note must be given.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>Attention! This note is already entered for this P.O!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>The Incoming Note must be given.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>The Return Type must be given</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Cost Type</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>Not Applied</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Add Raw Material</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Change Raw Material</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Delete Raw Material</translation>
    </message>
    <message>
        <source>Inclui Sobra</source>
        <translation>Add Leftover</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Change Leftover</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Delete Leftover</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
    <message>
        <source>.:: Advertência  ::.</source>
        <translation>.:: Warning  ::.</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>Delete!</translation>
    </message>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>Attention! Product reclassification allows only one origin product per Production Order!</translation>
    </message>
    <message>
        <source>Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da Desossa!</source>
        <translation>Attention! The raw material&apos;s slaughter date cannot be changed, there are deboning weighings!</translation>
    </message>
    <message>
        <source>Não é permitido alterar a Data de Abate, existem lotes de abate informados!</source>
        <translation>Changing the slaughter date is not allowed, slaughter lots were given!</translation>
    </message>
    <message>
        <source>Existem itens à produzir com &quot;data de abate&quot; diferentes.<byte value="xd"/>Acerte os itens para deixar com uma data de abate única!</source>
        <translation>There are items to produce with different &quot;slaughter dates&quot;.<byte value="xd"/>Correct the items so that they have a single slaughter date!</translation>
    </message>
    <message>
        <source>A &quot;data de abate&quot; informada é diferente da cadastrada nos itens à serem produzidos.<byte value="xd"/>Todos os itens possuem data de abate &quot;%1&quot;!</source>
        <translation>The &quot;slaughter date&quot; given differs from the one of the items to produce.<byte value="xd"/>All items have slaughter date &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada. Por favor Verifique!</source>
        <translation>Operation not performed! The slaughter date was not given. Please check!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>Operation not performed! The origin was not given.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>Operation not performed! The receiving order must be given.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>Operation not performed! The slaughter date must be given.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>Attention, give the slaughter date!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>Invalid or unregistered product! Check.</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>Product already registered for this P.O.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>This lot does not belong to family %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>The lot must be given!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar somente um dos campos &quot;Ignorar Pesagem Conferência&quot; ou &quot;Ignorar Leitura Etiqueta&quot;!</source>
        <translation>Operation not allowed! Tick only one of &quot;Ignore Check Weighing&quot; or &quot;Ignore Label Reading&quot;!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1</source>
        <translation>OPERATION NOT ALLOWED! The slaughter date must be on or after %1</translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>The Receiving Order field must be given!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( %1 ), divergente da que esta inserindo!</source>
        <translation>Operation not allowed! This P.O. already has raw material with receiving order ( %1 ), different from the one being entered!</translation>
    </message>
    <message>
        <source>Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade Produto Acabado! Verifique.</source>
        <translation>Attention, the tracing ID is required for receiving orders with finished-product traceability! Check.</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>Attention! The tracing ID has no balance left to produce</translation>
    </message>
    <message>
        <source>ID Rastreamento não pode ser diferente do Inserido Inicialmente ( %1 ) ! Verifique.</source>
        <translation>The tracing ID cannot differ from the one first entered ( %1 )! Check.</translation>
    </message>
    <message>
        <source>Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique.</source>
        <translation>The traced product differs from the raw material&apos;s product! Check.</translation>
    </message>
    <message>
        <source>ID Rastreamento não cadastrado para a Ordem Recebimento Informado! Verifique.</source>
        <translation>Tracing ID not registered for the receiving order given! Check.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Quantidade&quot; aceita somente valores de 0 a 999.999.999.</source>
        <translation>Attention! The &quot;Quantity&quot; field accepts only values from 0 to 999,999,999.</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>The items must be deleted</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>The slaughter lots linked to the raw material must be removed</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>The terminals linked to the raw material must be removed</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>Attention! The raw material cannot be deleted, there are deboning weighings!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>Update the raw material?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) <byte value="xd"/>%1<byte value="xd"/> não possuem Ficha Técnica.</source>
        <translation>The raw material could not be generated because product(s) <byte value="xd"/>%1<byte value="xd"/> have no technical sheet.</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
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
        <source>Descrição Lote</source>
        <translation>Lot Description</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Receiving Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor verifique.</source>
        <translation>Operation not allowed! This production order&apos;s production is already closed. Please check.</translation>
    </message>
    <message>
        <source>Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>This product is not a raw material of this production order! Check!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima %1.</source>
        <translation>ATTENTION!  The total number of pieces of raw material %1 was already weighed.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Peso&quot; aceita somente valores acima de 0 até 999.999,999 kg, com até 3 casas decimais.</source>
        <translation>Attention! The &quot;Weight&quot; field accepts only values above 0 up to 999,999.999 kg, with up to 3 decimals.</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>Operation not allowed! The Produced Quantity must be given before the Produced Pieces!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>The Production Shift is required!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been Ended yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been ended yet.</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 is not Released.</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>End the Production Order? </translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>Release the Schedule of this Production Order to start the production processes?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>Disable the Schedule of this Production Order?</translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>Attention! There are external processing return items whose Consumption Type was not filled in. Please check!</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Production Shift</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Label / Production Date</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>An Ending Date for the Production Order is required!</translation>
    </message>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Production Order Ending Date</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Date of this P.O.&apos;s last production movement</translation>
    </message>
    <message>
        <source>* As Ordens de Produção selecionadas serão encerradas cada uma na sua Data de Programação.</source>
        <translation>* Each selected Production Order ends on its own Scheduled Date.</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>End the Production Order?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>Delete the Ending?</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Production Order Schedule - Ending</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Endings</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Production Order Items - Cut Mix</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data  Abate</source>
        <translation>Slaughter  Date</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Cut Mix</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>Attention! Fill in the Lot field!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>Attention! Fill in the Origin field!</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Production Order Schedule Input Detail</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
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
    <message>
        <source>Atenção! <byte value="xd"/><byte value="xd"/>Selecione uma OP Válida...</source>
        <translation>Attention! <byte value="xd"/><byte value="xd"/>Select a Valid PO...</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>Attention! Could not activate: this Production Order has not been released yet!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>Attention! This PO is not selected. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>Attention! Select at least one P.O. to go on!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production Entry can only be deactivated for Active POs!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production Entry can only be activated for Scheduled or Deactivated POs!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production Exit can only be deactivated for Active POs!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production Exit can only be activated for Scheduled or Deactivated POs!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção %1 pois ela já foi encerrada. Por favor verifique.</source>
        <translation>ATTENTION! Production Order %1 cannot be Activated/Deactivated because it has already been ended. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one Active PO for the Raw Material </translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: %1.</source>
        <translation>The PO cannot be activated because there are unfinished POs: %1.</translation>
    </message>
    <message>
        <source>Atenção! As Ordens de Produção %1 não possuem itens para o controle da produção e não foram alteradas.</source>
        <translation>Attention! Production Orders %1 have no items for production control and were not changed.</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation>Attention! Production Order(s) %1 is (are) not ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation>Attention! The selected Production Order(s) %1 are already closed. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão abertas. Por favor, verifique!</source>
        <translation>Attention! The selected Production Order(s) %1 are already open. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>Attention! Select at least one P.O. to Close!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Close the selected Production Order(s) ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Reopen the selected Production Order(s) ?</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be Reactivated: only productions ended less than %1 days ago may be reactivated! Check the Production Line register!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is already closed. Please check!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>The Production Order must be Ended!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The Production Order cannot be reopened because the cost of day %1 has been closed. Contact the cost department!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The Production Order cannot be closed because the cost of day %1 has been closed. Contact the cost department!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>There is no stock available for some consumed inputs! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation>Attention! Production Order(s) %1 is (are) already closed. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation>Attention! Production Order(s) %1 is (are) already ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>Attention! Select at least one P.O. to End!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>End the Production Order(s)? </translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>Release the Schedule of every selected Production Order to start the production processes?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>Disable the Schedule of every selected Production Order?</translation>
    </message>
    <message>
        <source>OP: %1</source>
        <translation>PO: %1</translation>
    </message>
    <message>
        <source>OP Mãe: %1</source>
        <translation>Mother PO: %1</translation>
    </message>
    <message>
        <source>Processo: %1</source>
        <translation>Process: %1</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Não liberada</source>
        <translation>Not released</translation>
    </message>
    <message>
        <source>Liberada</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Necessidades processadas</source>
        <translation>Needs processed</translation>
    </message>
    <message>
        <source>Pausada</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Pausada, aguardando aprovação ou cancelada</source>
        <translation>Paused, awaiting approval or cancelled</translation>
    </message>
</context>
</TS>

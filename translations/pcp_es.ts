<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Integration</name>
    <message>
        <source>O serviço %1 não respondeu em %2 segundos.</source>
        <translation>El servicio %1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do arquivo %1.</source>
        <translation>No fue posible leer las autoridades certificadoras del archivo %1.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>URL de la API no informada.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permiso denegado</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>¡Atención, Json fuera del estándar esperado por Tellurio ERP! Campos esperados: status y message, ¡por favor verifique!</translation>
    </message>
    <message>
        <source>Não foi localizado a Ordem de Produção %1</source>
        <translation>No se encontró la Orden de Producción %1</translation>
    </message>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: %1</source>
        <translation>No se encontró el ítem para la Reclasificación informada: %1</translation>
    </message>
    <message>
        <source>A resposta do serviço %1 passou do limite de %2 bytes.</source>
        <translation>La respuesta del servicio %1 superó el límite de %2 bytes.</translation>
    </message>
    <message>
        <source>O endereço %1 não usa https://; o usuário e a senha da API não são enviados sem criptografia.</source>
        <translation>La dirección %1 no usa https://; el usuario y la contraseña de la API no se envían sin cifrado.</translation>
    </message>
    <message>
        <source>Aviso: enviado por http:// sem criptografia; o usuário e a senha da API trafegaram em texto claro.</source>
        <translation>Aviso: enviado por http:// sin cifrado; el usuario y la contraseña de la API viajaron en texto claro.</translation>
    </message>
</context>
<context>
    <name>LoadedModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>OrderStateWords</name>
    <message>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Finalizada</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Desactivada</translation>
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
        <source>Possui</source>
        <translation>Tiene</translation>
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
    <message>
        <source>Não foi possível enviar o arquivo à impressora %1: o comando &quot;%2&quot; não pôde ser executado.</source>
        <translation>No fue posible enviar el archivo a la impresora %1: el comando &quot;%2&quot; no pudo ejecutarse.</translation>
    </message>
    <message>
        <source>A impressora %1 recusou a impressão: %2</source>
        <translation>La impresora %1 rechazó la impresión: %2</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu; a impressão foi cancelada.</source>
        <translation>La impresora %1 no respondió; la impresión fue cancelada.</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão: %1</source>
        <translation>No fue posible grabar el archivo de impresión: %1</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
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
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla concluida.</translation>
    </message>
</context>
<context>
    <name>pcp::consumption</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Período Cierre</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Ejecutar [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>¡El período de cierre debe informarse correctamente!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>¡La fecha final debe ser mayor que la fecha inicial!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>¡Es Necesario Informar una Situación!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está entre as ordens encerradas das linhas permitidas ao usuário.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; no está entre las órdenes cerradas de las líneas permitidas al usuario.</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Detalles del Consumo de los Insumos de la Orden de Producción</translation>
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
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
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
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Insertado a Través de Ficha Técnica</translation>
    </message>
    <message>
        <source>O consumo deve ser um número.</source>
        <translation>El consumo debe ser un número.</translation>
    </message>
    <message>
        <source>O consumo não pode ser negativo.</source>
        <translation>El consumo no puede ser negativo.</translation>
    </message>
    <message>
        <source>O consumo aceita no máximo 5 casas decimais e 13 inteiras.</source>
        <translation>El consumo acepta como máximo 5 decimales y 13 enteros.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>¡Atención! Es necesario informar el almacén.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>¡Atención! Almacén no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>¡Atención! El almacén no pertenece a la misma Empresa de la Línea de Producción.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>¡¡Objeto de Costo no encontrado!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Atenção! O código deve ser um número inteiro.</source>
        <translation>¡Atención! El código debe ser un número entero.</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>¡Operación no permitida! La Orden de Producción no está Cerrada.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Atención Tipo de Movimiento no informado en la Línea de Producción - Pestaña &quot;Materia Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. ¡Por Favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>ATENCIÓN: ¡El Consumo Real del Material %1 debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATENCIÓN: Es necesario informar el Almacén del Material %1</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATENCIÓN: El Tipo de Movimiento informado exige que el campo Cuenta Contable se informe para el Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATENCIÓN: La Cuenta Contable informada necesita Objeto de Costo para el Material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable no registrada en la Línea de Producción. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no visible en el módulo financiero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no es del último nivel. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU <byte value="xd"/>objeto custo não está ativo, por favor, verifique !</source>
        <translation>Objeto costo no permitido para usuario O objeto costo no permitido para la cuenta informada O <byte value="xd"/>objeto costo no está activo, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATENCIÓN: la finalización de la digitación de los consumos no podrá deshacerse, pues la orden de producción ya fue cerrada.</translation>
    </message>
    <message>
        <source>Atenção! O consumo de insumos desta Ordem de Produção já foi finalizado por outro usuário.</source>
        <translation>¡Atención! El consumo de insumos de esta Orden de Producción ya fue finalizado por otro usuario.</translation>
    </message>
    <message>
        <source>Atenção! O consumo de insumos desta Ordem de Produção já foi reaberto por outro usuário.</source>
        <translation>¡Atención! El consumo de insumos de esta Orden de Producción ya fue reabierto por otro usuario.</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finalizar el Consumo de Insumos</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>¡Atención! ¡Solamente es posible finalizar el Consumo de Insumos de una O.P. por vez!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue Cerrada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue cerrada.</translation>
    </message>
</context>
<context>
    <name>pcp::copy::TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copiar Orden de Producción...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Orden de Producción Origen</translation>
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
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copiar Materia Prima</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>Más de una Copia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Línea de Producción no  existe  o está  desactivada</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>¡No se seleccionó ninguna Orden de Producción para copiar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção %1 ?</source>
        <translation>¿Desea copiar la(s) orden(es) de producción %1 ?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Informe una fecha de producción mayor o igual a %1 (fecha de programación menos %2 días)</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden producción inválida !</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación !</translation>
    </message>
    <message>
        <source>A quantidade de cópias deve ser um número inteiro de 1 a 100!</source>
        <translation>¡La cantidad de copias debe ser un número entero de 1 a 100!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.</source>
        <translation>ATENCIÓN: En esta orden de producción, existe(n) producto(s) que no será(n) copiado(s) debido a la existencia de más de un ítem del mismo.</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>A continuación la relación de los productos: </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar ?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!</source>
        <translation>ATENCIÓN: ¡Esta Orden de Producción no puede ser copiada, problemas con el registro de la familia de rendimiento!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!</source>
        <translation>ATENCIÓN: ¡En esta orden de producción, existe(n) producto(s) que no será(n) copiado(s)! ¡Producto(s) no registrado(s) para la familia de rendimiento!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Ítems Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Prioridad Producción</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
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
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Parámetros Adicionales</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Diseño Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Ficha Técnica</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Fecha  Etiqueta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Agregar Contramarca</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Imprime Fecha de Producción</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Imprime Vencimiento</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Imprime fecha de faena en la salida de producción para órdenes de reproceso</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Imprime Trazabilidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Código Logística</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Registro Rótulo</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Días de Congelamiento</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Factor Trazabilidad Desposte</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Cant. Mínima Piezas</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Cant Máxima Piezas</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Direccionar Automáticamente</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generar consumo automático en otra Orden Producción</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Línea Producción Destino</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Proceso Destino</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Cajas Producidas</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Producidos</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generar Pallet distinto en los casos de producción simultánea</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generar etiqueta Pallet</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Tara Estándar</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Terciaria</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Modificar Tara</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Diseño Etiqueta Caja Estándar</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Diseño Etiqueta Caja Secundario</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Diseño Etiqueta Interna</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Diseño Etiq. Interna Secundaria</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Diseño Reproceso</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Diseño Etiqueta Pallet</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No existe origen línea registrado para línea: </translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>¡Operación no permitida! <byte value="xd"/>La línea informada en el registro del producto no es de origen Menudencias, Tendal, Embutidos e Industrializados.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique el registro de producto o línea.</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño Etiqueta Pallet (%1) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta !</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>
Orden de Venta Expedida.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>¡Es Necesario informar la orden de venta! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>¡Es Necesario informar el producto! </translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>¡Diseño de etiqueta Inválido!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>¡Idioma no registrado para este Producto! Verifique el Registro de Productos.</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>¿Desea actualizar el campo Trazabilidad?</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una Cámara!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la Cámara!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>¡Código de Cámara no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>¡Atención! Cámara no encontrada o no pertenece a la Empresa conectada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>¡Dirección no registrada en el sistema o no pertenece al almacén de producción: %1 configurado en la línea de producción o no está activa! ¡Verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no localizado. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria</name>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Detalles Materia Prima</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Valorización del Costo</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Línea Producción Faena</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden Recepción</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Número Certificado</source>
        <translation>Número Certificado</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>ID Rastreo</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Producto Rastreado</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobrante</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignorar Pesaje de Conferencia</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignorar Lectura Etiqueta</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Procedencias Permitidas</translation>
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
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Descripcion</translation>
    </message>
    <message>
        <source>Linha de Produção Abate</source>
        <translation>Línea de Producción Faena</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Pecuárista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Máquina Terminal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique los parámetros de rendimiento (materia prima).</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>¡Producto inválido o no registrado! Verifique.</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no registrado!</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la empresa de la orden de producción!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>¡Atención! ¡Informe el producto!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>¡Atención! Informe el producto.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>¡ID de rastreo no encontrado para esta recepción y producto! Verifique.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>¡Atención, informe la fecha de faena!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>¡Atención, informe la línea de producción de faena!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>Es necesario informar la línea de faena para seleccionar los lotes</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>Es necesario informar la fecha de faena para seleccionar los lotes</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea excluir el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>¡Operación no permitida! ¡Existen etiquetas producidas con este lote de faena en esta orden de producción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário sem permissão para alterar a Matéria-Prima.</source>
        <translation>¡Operación no permitida! Usuario sin permiso para modificar la materia prima.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual</name>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Número(Sequencia)</source>
        <translation>Número(Secuencia)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>¡Este producto no está registrado como materia prima de esta orden de producción! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>¡Este lote no pertenece a la familia %1!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Detalles Programación de Producción - Tara</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancelar Cambio Tara</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirmar Cambio Tara</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Tara de la Caja</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Limpiar Contenido</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>¡Atención! ¡Esta operación cambiará la tara de la caja de todos los registros seleccionados! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Tara inválida! Informe um número de 0 a 999.999.999 com até 3 casas decimais.</source>
        <translation>¡Tara inválida! Informe un número de 0 a 999.999.999 con hasta 3 decimales.</translation>
    </message>
</context>
<context>
    <name>pcp::editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Insumos Sin Stock</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Exportar Datos a Excel</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requerido</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Hoy)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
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
    <message>
        <source>Exportar para planilha (.xlsx, .xls)...</source>
        <translation>Exportar a hoja de cálculo (.xlsx, .xls)...</translation>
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
    <name>pcp::module::ActionFeedback</name>
    <message>
        <source>Liberada para a produção: OP %1.</source>
        <translation>Liberada para la producción: OP %1.</translation>
    </message>
    <message>
        <source>Liberação desfeita, de volta à digitação: OP %1.</source>
        <translation>Liberación deshecha, de vuelta a la digitación: OP %1.</translation>
    </message>
    <message>
        <source>Entrada da produção ativada: OP %1.</source>
        <translation>Entrada de la producción activada: OP %1.</translation>
    </message>
    <message>
        <source>Entrada da produção desativada: OP %1.</source>
        <translation>Entrada de la producción desactivada: OP %1.</translation>
    </message>
    <message>
        <source>Saída da produção ativada: OP %1.</source>
        <translation>Salida de la producción activada: OP %1.</translation>
    </message>
    <message>
        <source>Saída da produção desativada: OP %1.</source>
        <translation>Salida de la producción desactivada: OP %1.</translation>
    </message>
    <message>
        <source>Produção encerrada: OP %1.</source>
        <translation>Producción finalizada: OP %1.</translation>
    </message>
    <message>
        <source>Produção reativada: OP %1.</source>
        <translation>Producción reactivada: OP %1.</translation>
    </message>
    <message>
        <source>Encerramento em elaboração registrado: OP %1.</source>
        <translation>Cierre en elaboración registrado: OP %1.</translation>
    </message>
    <message>
        <source>Encerramento excluído: OP %1.</source>
        <translation>Cierre eliminado: OP %1.</translation>
    </message>
    <message>
        <source>Consumo de insumos fechado: OP %1.</source>
        <translation>Consumo de insumos cerrado: OP %1.</translation>
    </message>
    <message>
        <source>Consumo de insumos reaberto: OP %1.</source>
        <translation>Consumo de insumos reabierto: OP %1.</translation>
    </message>
    <message>
        <source>Ordem de Produção fechada: OP %1.</source>
        <translation>Orden de Producción cerrada: OP %1.</translation>
    </message>
    <message>
        <source>Ordem de Produção reaberta: OP %1.</source>
        <translation>Orden de Producción reabierta: OP %1.</translation>
    </message>
    <message>
        <source>Encerramento parcial fechado: OP %1.</source>
        <translation>Cierre parcial cerrado: OP %1.</translation>
    </message>
    <message>
        <source>Encerramento parcial reaberto: OP %1.</source>
        <translation>Cierre parcial reabierto: OP %1.</translation>
    </message>
    <message>
        <source>Ordens de Produção criadas pela cópia: %1.</source>
        <translation>Órdenes de Producción creadas por la copia: %1.</translation>
    </message>
    <message>
        <source>Encerre a produção ou desative a saída das OPs %1 antes de ativar esta saída.</source>
        <translation>Finalice la producción o desactive la salida de las OP %1 antes de activar esta salida.</translation>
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
    <name>pcp::mother::TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Orden de Producción Madre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>OPs Relacionadas</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Escala de Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Otros Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Cant. Consumida</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Cant. Producida</translation>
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
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el Sistema!</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>¡Es necesario informar la Familia!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>¿Desea excluir el registro seleccionado?</translation>
    </message>
</context>
<context>
    <name>pcp::order::BoxSamples</name>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! Recolección de Muestras pendiente, verifique el registro de Lotes de Separación</translation>
    </message>
</context>
<context>
    <name>pcp::order::ClosingStep</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Fechar Parcial</source>
        <translation>&amp;Cerrar Parcial</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>&amp;Reabrir Parcial</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
</context>
<context>
    <name>pcp::order::OrderEnding</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción! Empleado sin permiso, verifique el Registro del Empleado.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>¡O.P %1 esperando aprobación!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>¡Es Necesario Reabrir la Digitación de los Consumos!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; %1</source>
        <translation>La Fecha de Finalización no puede ser Menor que la Última Producción de esta Orden de Producción --&gt; %1</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; %1</source>
        <translation>La Fecha de Finalización no puede ser Diferente de la Última Producción de esta Orden de Producción --&gt; %1</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>¡Atención! ¡Faltan ítems por clasificar! Se consumió %1 del producto origen y se generó %2 Kg de los productos destino! Verifique</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>¡No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de %1 días! ¡Verifique en el registro de Línea de Producción!</translation>
    </message>
</context>
<context>
    <name>pcp::order::OrderRelease</name>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para realizar la Liberación de la Programación!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para Deshabilitar la Programación!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta, es necesario informar la cantidad a producir por KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! ¡La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>¡Operación no Permitida! ¡Es Necesario informar el campo Orden de Recepción para la Materia Prima!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>¡Operación no realizada! La Fecha de Faena no fue informada en la Materia Prima. ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está %1</source>
        <translation>¡Atención! Operación no permitida, la Orden de Producción está %1</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
</context>
<context>
    <name>pcp::order::PartialEndings</name>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>¡Atención! ¡La Fecha de finalización no puede ser menor que la última finalización parcial!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>¡Operación no permitida! La finalización anterior no está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>¡Atención! ¡Solo se permite informar el último día del mes, para finalización en Elaboración!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 no está Liberada.</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>¡Atención! ¡Finalización ya informada para este mes!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene producción!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>¡Atención! ¡Esta O.P. tiene Entrada de Producción con Fecha de Movimiento posterior a la Fecha de Finalización!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>¡Atención! ¡Ya existe una finalización posterior!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene un cierre parcial!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Ya se finalizaron los Consumos de Insumos!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>¡Atención! ¡El costo ya fue cerrado para este período!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Ya se cerraron los Consumos de Insumos!</translation>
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
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Imprime Etiqueta de Identificación</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>El Layout informado no tiene los parámetros necesarios para este proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1&apos;!&apos;</source>
        <translation>¡Error al formatear campo del archivo! Verifique Lay-Out de Exportación : %1&apos;!&apos;</translation>
    </message>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Incluye Mix Corte</translation>
    </message>
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Actualizar Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Cambiar Tara de la Caja</translation>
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
        <source>Ordem de Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>Para esta línea  de Producción es Necesario Primero informar la Materia Prima</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;</source>
        <translation>¡Atención! Para esta OP es obligatorio informar el Lote Faena en la Pestaña &quot;Materia Prima&quot;</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;<byte value="xd"/>Deseja informar Lote Abate para a Matéria-Prima %1-%2 ?</source>
        <translation>¡Atención! Para esta OP es obligatorio informar Lote Faena en la Pestaña &quot;Materia Prima&quot;<byte value="xd"/>¿Desea informar Lote Faena para la Materia Prima %1-%2 ?</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la Contramarca. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la prioridad de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe un producto &quot;%1&quot; con la prioridad &quot;%2&quot; registrado para esta orden de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad mínima de piezas no informada en la Pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad máxima de piezas no informada en la Pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite Peso Mínimo no informado en la Pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite Peso Máximo no informado en la Pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha Etiqueta inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>¡Atención! ¡No es posible utilizar la impresión de etiqueta Pallet en una Línea de Producción con el Control de Lote Faena activo!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>¡Atención! ¡Se marcó generar Etiqueta Pallet pero no se informó la cantidad de producción!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>¡Atención! ¡Se marcó Direccionar Automáticamente pero no se informó la Dirección!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>¡Atención! ¡Se informó la Dirección pero no se marcó Direccionar Automáticamente!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡ATENCIÓN!  ¡La Dirección no puede ser utilizada porque está bloqueada por el Motivo: &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>La Fecha Etiqueta no puede ser mayor que ( %1) días de la Fecha Producción, según lo parametrizado en la Línea de Producción. ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>¡Atención! Informe el Idioma en la pestaña &quot;Diseño Etiquetas&quot;</translation>
    </message>
    <message>
        <source> Operação não permitida!<byte value="xd"/>É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> ¡Operación no permitida!<byte value="xd"/>Es necesario registrar el idioma %1 en el registro de productos.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)<byte value="xd"/>Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>No existe Distribución de Producción registrada para la empresa (%1)<byte value="xd"/>Acceda a los registros de &quot;Orden de Venta&quot; y &quot;Distribución de Producción de Venta&quot; para poder continuar.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>La cantidad distribuida en la Orden de Venta (%1) es menor que la cantidad a producir informada(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>¡La Orden Venta (%1) está utilizando el Prepago como &quot;Producción&quot; y no posee una orden de pago de anticipo vinculada!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3</source>
        <translation>¡La Orden Venta de Destino está utilizando el Prepago como &quot;Producción&quot; y el valor del Anticipo pagado no corresponde al %1% según la condición de pago! Valor Anticipo Calculado R$%2 Valor Anticipo Pagado R$%3</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>¡Atención! ¡La Suma de los Ítems a Producir %1 %2 no puede ser mayor que %3 %2 Informado en la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡El Producto informado en el ítem es diferente del producto de la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡La Orden de Venta informada en el ítem es diferente de la orden de venta de la contramarca! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!<byte value="xd"/>Programado: %1 A Programar: %2</source>
        <translation>¡La cantidad a producir sobrepasó la cantidad programada para esta Orden de Venta!<byte value="xd"/>Programado: %1 A Programar: %2</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>¡No es posible cambiar la &quot;Orden de Venta&quot;, pues ya existen ítems Producidos !!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Producto no registrado. Informe un producto para incluir la orden de producción.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: <byte value="xd"/>
Verifique o cadastro de produtos.</source>
        <translation>Operación no permitida. Este producto está bloqueado: <byte value="xd"/>
Verifique el registro de productos.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Atención: ¡Cantidad a producir menor que Cantidad producida! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta !</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>
Orden de Venta Expedida.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Producción&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Reproceso&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Reclasificación&quot;.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>¡El valor del Campo Código Logística solo puede asumir los valores de 0 a 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>No está permitido cambiar el parámetro &quot;Imprime fecha de faena en la salida de producción para órdenes de reproceso&quot;, pues existen  %1 piezas producidas.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>¡Operación no permitida!<byte value="xd"/>
Informe una fecha de producción mayor o igual a %1 (fecha de programación menos %2 días)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>¡Atención! ¡Diseño Etiqueta Caja Estándar no informado! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño Etiqueta Pallet (%1) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>¡Atención! Este producto está configurado para generar movimiento &quot;Agrupado por Lote&quot;. Es obligatorio marcar generar etiqueta pallet en los parámetros adicionales. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No está permitido informar el Diseño Etiqueta Caja Secundario sin informar el Diseño Etiqueta Caja Estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No está permitido informar el Diseño Etiqueta Caja Secundario igual al Diseño Etiqueta Caja Estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no localizado o no parametrizado en la Línea de Producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya fue(ron) incluido(s) ítem(s) a producir para el Grupo de Proceso &quot;%1&quot;, solo está permitido incluir procesos pertenecientes a este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya fue(ron) incluida(s) materia(s) prima(s) para el Grupo de Proceso &quot;%1&quot;, solo está permitido incluir procesos pertenecientes a este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto %1 - %2 no posee ningún ítem configurado como &quot;Materia Prima&quot; en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto %1 - %2 posee más de un ítem configurado como &quot;Materia Prima&quot; en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar la Línea Producción Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>¡Operación no permitida! El Proceso Destino informado no está configurado como Entrada Automática. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no Permitida! Esta O.P. está Activa en el Control de Producción.</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta, es necesario informar la cantidad a producir por KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! ¡La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta!</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;%1&quot; aceita somente valores de 0 a 999.999.999.</source>
        <translation>¡Atención! El campo &quot;%1&quot; acepta solamente valores de 0 a 999.999.999.</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Cant. Mínima Piezas</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Cant Máxima Piezas</translation>
    </message>
    <message>
        <source>Tara Primária</source>
        <translation>Tara Primaria</translation>
    </message>
    <message>
        <source>Tara Secundária</source>
        <translation>Tara Secundaria</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Quantidade Pallet</source>
        <translation>Cantidad Pallet</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Permite Alteración</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Descartado</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Insumo</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>¿Desea Actualizar los Insumos?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) <byte value="xd"/>%1<byte value="xd"/> não possuem Ficha Técnica.</source>
        <translation>No fue Posible generar los Insumos pues el(los) Producto(s) <byte value="xd"/>%1<byte value="xd"/> no poseen Ficha Técnica.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>¡ATENCIÓN! Es necesario informar un producto.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>¡ATENCIÓN! Es necesario informar un material.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>¡ATENCIÓN! Este producto no está relacionado en la lista de &quot;Productos a Producir&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto %1-%2</source>
        <translation>¡ATENCIÓN! Material ya relacionado como insumo para el producto %1-%2</translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>¡Cuenta Contable no Registrada! Verifique el Registro de Línea de Producción.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;¡Operación no permitida! ¡Ya existe pesaje registrado para este producto en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: %1 - %2. Por favor Verifique!</source>
        <translation>Almacén de Insumos no informado en la Línea Producción: %1 - %2. ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>¡Operación no permitida! Este ítem no tiene permiso para ser alterado en la producción en su registro de la ficha técnica.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>¡Es necesario seleccionar el(los) insumo(s) a excluir!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea excluir el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> ¡Exclusión no permitida, ítem ya producido!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> ¡Exclusión no permitida, existen etiquetas internas impresas!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> ¡Algún(os) ítem(s) no fueron excluido(s), pues ya están producidos.!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: %1</source>
        <translation>Falla al actualizar la tara de los ítems seleccionados. Error: %1</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>¡Proceso de cambio de la Tara Caja Concluido!</translation>
    </message>
    <message>
        <source>Ordem de Produção: %1; Produto: %2 - %3</source>
        <translation>Orden de Producción: %1; Producto: %2 - %3</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Excluye Mix Corte</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!<byte value="xd"/>%1</source>
        <translation>¡No está permitido excluir un insumo insertado por la Ficha Técnica!<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1 insumo(s) excluído(s).</source>
        <translation>%1 insumo(s) excluido(s).</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 não cadastrado.</source>
        <translation>¡ATENCIÓN! Material %1 no registrado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 bloqueado.</source>
        <translation>¡ATENCIÓN! Material %1 bloqueado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material %1 sem unidade de medida cadastrada.</source>
        <translation>¡ATENCIÓN! Material %1 sin unidad de medida registrada.</translation>
    </message>
    <message>
        <source>O Almoxarifado %1 não pertence à Empresa da Ordem de Produção!</source>
        <translation>¡El Almacén %1 no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>A Conta Contábil %1 não está cadastrada na Empresa da Ordem de Produção!</source>
        <translation>¡La Cuenta Contable %1 no está registrada en la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>¡Es necesario seleccionar el(los) ítem(s) a excluir!</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Cerrar/Reabrir Consumo de Insumos</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Entidade Terceira</source>
        <translation>Entidad Tercera</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>¡Entidad no registrada como Proveedor o Cliente!</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>¡Es Necesario informar la entidad de tercero!</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>¡Es Necesario Informar las Notas de Remesa!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>Es necesario informar la Nota de Salida.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>¡Atención! ¡Esta nota ya está registrada para esta O.P!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>Es necesario informar la Nota de Entrada.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>Es necesario informar el Tipo de Retorno</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Programación de la Producción</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Tipo Retorno</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Cód. Material</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Tipo Costo</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>No Aplicado</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Incluye Materia Prima</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Modifica Materia Prima</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Excluye Materia Prima</translation>
    </message>
    <message>
        <source>Inclui Sobra</source>
        <translation>Incluye Sobrante</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Modifica Sobrante</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Excluye Sobrante</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
    <message>
        <source>.:: Advertência  ::.</source>
        <translation>.:: Advertencia  ::.</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>¡Excluir!</translation>
    </message>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>¡Atención! ¡Para la reclasificación de productos solo se permite un producto de origen por Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da Desossa!</source>
        <translation>¡Atención! La fecha de faena de la materia prima no puede modificarse, ¡existe pesaje del deshuese!</translation>
    </message>
    <message>
        <source>Não é permitido alterar a Data de Abate, existem lotes de abate informados!</source>
        <translation>¡No se permite modificar la fecha de faena, existen lotes de faena informados!</translation>
    </message>
    <message>
        <source>Existem itens à produzir com &quot;data de abate&quot; diferentes.<byte value="xd"/>Acerte os itens para deixar com uma data de abate única!</source>
        <translation>Existen ítems a producir con &quot;fecha de faena&quot; diferentes.<byte value="xd"/>¡Corrija los ítems para dejar una fecha de faena única!</translation>
    </message>
    <message>
        <source>A &quot;data de abate&quot; informada é diferente da cadastrada nos itens à serem produzidos.<byte value="xd"/>Todos os itens possuem data de abate &quot;%1&quot;!</source>
        <translation>La &quot;fecha de faena&quot; informada es diferente de la registrada en los ítems a producir.<byte value="xd"/>¡Todos los ítems tienen fecha de faena &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada. Por favor Verifique!</source>
        <translation>¡Operación no realizada! No se informó la fecha de faena. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>¡Operación no realizada! No se informó la procedencia.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la orden de recepción.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la fecha de faena.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>¡Atención, informe la fecha de faena!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>¡Producto inválido o no registrado! Verifique.</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>Producto informado ya registrado para esta O.P.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família %1!</source>
        <translation>¡Este lote no pertenece a la familia %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es necesario informar el lote!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar somente um dos campos &quot;Ignorar Pesagem Conferência&quot; ou &quot;Ignorar Leitura Etiqueta&quot;!</source>
        <translation>¡Operación no permitida! ¡Informe solo uno de los campos &quot;Ignorar Pesaje de Conferencia&quot; o &quot;Ignorar Lectura de Etiqueta&quot;!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La fecha de faena debe ser mayor o igual a %1</translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>¡Es necesario informar el campo Orden de Recepción!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( %1 ), divergente da que esta inserindo!</source>
        <translation>¡Operación no permitida! ¡Esta O.P. ya tiene una materia prima con la orden de recepción ( %1 ), distinta de la que está informando!</translation>
    </message>
    <message>
        <source>Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade Produto Acabado! Verifique.</source>
        <translation>¡Atención, es obligatorio informar el ID de rastreo para órdenes de recepción con trazabilidad de producto terminado! Verifique.</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>¡Atención! El ID de rastreo no tiene saldo a producir</translation>
    </message>
    <message>
        <source>ID Rastreamento não pode ser diferente do Inserido Inicialmente ( %1 ) ! Verifique.</source>
        <translation>¡El ID de rastreo no puede ser diferente del informado inicialmente ( %1 )! Verifique.</translation>
    </message>
    <message>
        <source>Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique.</source>
        <translation>¡El producto del rastreo difiere del producto de la materia prima! Verifique.</translation>
    </message>
    <message>
        <source>ID Rastreamento não cadastrado para a Ordem Recebimento Informado! Verifique.</source>
        <translation>¡ID de rastreo no registrado para la orden de recepción informada! Verifique.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Quantidade&quot; aceita somente valores de 0 a 999.999.999.</source>
        <translation>¡Atención! El campo &quot;Cantidad&quot; acepta solo valores de 0 a 999.999.999.</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>Es necesario excluir los ítems</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>Es necesario excluir los lotes vinculados a la materia prima</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>Es necesario excluir los terminales vinculados a la materia prima</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>¡Atención! La materia prima no puede excluirse, ¡existe pesaje del deshuese!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>¿Desea actualizar las materias primas?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) <byte value="xd"/>%1<byte value="xd"/> não possuem Ficha Técnica.</source>
        <translation>No fue posible generar las materias primas pues el(los) producto(s) <byte value="xd"/>%1<byte value="xd"/> no tienen ficha técnica.</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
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
        <source>Descrição Lote</source>
        <translation>Descripción Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor verifique.</source>
        <translation>¡Operación no permitida! Esta orden de producción ya tiene la producción cerrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>¡Este producto no está registrado como materia prima de esta orden de producción! ¡Verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima %1.</source>
        <translation>¡ATENCIÓN!  Ya se informó la cantidad total de piezas de la materia prima %1.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Peso&quot; aceita somente valores acima de 0 até 999.999,999 kg, com até 3 casas decimais.</source>
        <translation>¡Atención! El campo &quot;Peso&quot; acepta solo valores mayores que 0 hasta 999.999,999 kg, con hasta 3 decimales.</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>¡Operación no permitida! ¡Antes de informar las Piezas Producidas debe informarse la Cantidad Producida!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>¡Es obligatorio informar el Turno de Producción!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue Finalizada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue finalizada.</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumido</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 no está Liberada.</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>¿Desea Finalizar la Orden de Producción? </translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de esta Orden de Producción para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>¿Confirma Deshabilitar la Programación de esta Orden de Producción?</translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>¡Atención! Existe(n) ítem(s) de retorno de procesamiento externo sin Tipo de Consumo. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Turno de Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Fecha Etiqueta / Producción</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Inicio Previsto</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es Necesario Informar una Fecha de Finalización para la Orden de Producción!</translation>
    </message>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Orden Producción Fecha Finalización</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Fecha del último movimiento de producción de esta O.P.</translation>
    </message>
    <message>
        <source>* As Ordens de Produção selecionadas serão encerradas cada uma na sua Data de Programação.</source>
        <translation>* Las Órdenes de Producción seleccionadas se finalizarán cada una en su Fecha de Programación.</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>¿Desea finalizar la Orden de Producción?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>¿Desea Eliminar la Finalización?</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Programación Orden Producción - Finalización</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Finalizaciones</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Ítems de la Orden de Producción - Mix Corte</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data  Abate</source>
        <translation>Fecha  Faena</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Mix Corte</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>¡Atención! ¡Informe el campo Lote!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>¡Atención! ¡Informe el campo Procedencia!</translation>
    </message>
</context>
<context>
    <name>pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Programación Orden Producción Detalle Insumos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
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
    <message>
        <source>Atenção! <byte value="xd"/><byte value="xd"/>Selecione uma OP Válida...</source>
        <translation>¡Atención! <byte value="xd"/><byte value="xd"/>Seleccione una OP Válida...</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicar con los WebHooks </translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>¡Atención! ¡No fue posible activar, esta Orden de Producción aún no fue liberada!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>¡Atención! Esta OP no está seleccionada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para continuar!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Entrada de Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Entrada de Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Salida de Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Salida de Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção %1 pois ela já foi encerrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No es posible Activar/Desactivar la Orden de Producción %1 pues ya fue finalizada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima </translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: %1.</source>
        <translation>No es posible activar la OP pues existen OPs no finalizadas: %1.</translation>
    </message>
    <message>
        <source>Atenção! As Ordens de Produção %1 não possuem itens para o controle da produção e não foram alteradas.</source>
        <translation>¡Atención! Las Órdenes de Producción %1 no tienen ítems para el control de la producción y no fueron modificadas.</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation>¡Atención! La(s) Orden(es) de Producción %1 no está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation>¡Atención! La(s) Orden(es) de Producción %1 seleccionadas ya están cerradas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 selecionadas já estão abertas. Por favor, verifique!</source>
        <translation>¡Atención! La(s) Orden(es) de Producción %1 seleccionadas ya están abiertas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Cerrar!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Cerrar la(s) Orden(es) de Producción seleccionada(s) ?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Reabrir la(s) Orden(es) de Producción seleccionada(s) ?</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>¡No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de %1 días! ¡Verifique en el registro de Línea de Producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; ya está cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>¡Es Necesario Finalizar la Orden de Producción!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>¡La Orden de Producción no puede ser reabierta pues el costo del día %1 fue cerrado. Contacte al área de costos!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>¡La Orden de Producción no puede ser cerrada pues el costo del día %1 fue cerrado. Contacte al área de costos!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>¡No hay stock disponible para algunos insumos consumidos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation>¡Atención! La(s) Orden(es) de Producción %1 ya está(n) cerrada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção %1 já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation>¡Atención! La(s) Orden(es) de Producción %1 ya está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Finalizar!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>¿Desea Finalizar la(s) Orden(es) de Producción? </translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de todas las Órdenes de Producción seleccionadas para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>¿Confirma Deshabilitar la Programación de todas las Órdenes de Producción seleccionadas?</translation>
    </message>
    <message>
        <source>OP: %1</source>
        <translation>OP: %1</translation>
    </message>
    <message>
        <source>OP Mãe: %1</source>
        <translation>OP Madre: %1</translation>
    </message>
    <message>
        <source>Processo: %1</source>
        <translation>Proceso: %1</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Industrializado</translation>
    </message>
    <message>
        <source>Não liberada</source>
        <translation>No liberada</translation>
    </message>
    <message>
        <source>Liberada</source>
        <translation>Liberada</translation>
    </message>
    <message>
        <source>Necessidades processadas</source>
        <translation>Necesidades procesadas</translation>
    </message>
    <message>
        <source>Pausada</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Pausada, aguardando aprovação ou cancelada</source>
        <translation>Pausada, esperando aprobación o cancelada</translation>
    </message>
</context>
</TS>

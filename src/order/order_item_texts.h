/*
 * Holds the column titles, captions, refusals and field names of an order's items tab as
 * untranslated source strings sharing one translation context. A caller picks a constant, has it
 * translated under that context and then fills its numbered markers; filling first would change
 * the key and miss the translation. The using-declaration makes detail_texts::text reachable
 * through this namespace, so code that works with these constants needs no second qualifier. Odd
 * spacing, leading blanks and line breaks belong to the keys, so tidying them detaches existing
 * translations.
 */
#pragma once

#include "order_detail_texts.h"

// The items tab's texts, in the system's own words.
namespace pcp::order::item_texts {

using detail_texts::text;


// Repeats a constant of detail_texts under the same name and text. The namespaces keep the two
// apart; a file with using-directives for both gets an ambiguous name.
inline const char* const IncluiItemCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inclui Item");
inline const char* const AlteraItemCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Altera Item");
inline const char* const ExcluiItemCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui Item");
inline const char* const AlterarTaraCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Alterar Tara da Caixa");
inline const char* const SelecionarTodosCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Selecionar Todos");
inline const char* const DesmarcarTodosCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Desmarcar Todos");
inline const char* const InverterSelecaoCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inverter Seleção");
inline const char* const ProcessoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Processo");
inline const char* const ProdutoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto");
inline const char* const DescricaoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição");
inline const char* const UndColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Und");
// Title of the band, the heading above grouped columns; OrdemVendaColumn is worded differently and
// so has a translation of its own.
inline const char* const OrdemVendaBand =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem de Venda");
inline const char* const OrdemVendaColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem Venda");
inline const char* const ProgramadoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Programado");
inline const char* const AProgramarColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A Programar");
inline const char* const QuantidadeColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade");
inline const char* const CodigoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Código");
// A plain title for message boxes; AdvertenciaTitle is the decorated alternative, whose dots and
// colons are part of the key and have to survive translation if the look is to stay.
inline const char* const AtencaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção");
inline const char* const AdvertenciaTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", ".:: Advertência ::.");

inline const char* const InformarMateriaPrima =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima");
// The plain notice, with no marker to fill. LoteAbateInformar opens with the same sentence but
// goes on to ask something, so the two are separate keys and a change of wording has to be made in
// both.
inline const char* const LoteAbateObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"");
// Ends in a question, so it needs a box with yes and no answers. %1-%2 name the raw material still
// without a slaughter lot, which lets the user tell which one is meant when the order has several.
inline const char* const LoteAbateInformar =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"\rDeseja informar Lote Abate para a Matéria-Prima %1-%2 ?");

inline const char* const ContraMarcaObrigatoria =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.");
inline const char* const PrioridadeObrigatoria =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.");
// A priority may occur once within an order. %1 is the product that already holds it and %2 the
// priority: with product 77 at priority 2, a second item at 2 is answered with "77" and "2".
// Swapping the arguments still gives a readable but false sentence.
inline const char* const PrioridadeDuplicada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Já existe um produto \"%1\" com a prioridade \"%2\" cadastrado para está ordem de produção. Por favor verifique.");
// This and the next three texts cover minimum and maximum pieces and weights separately, so the
// user learns which bound is missing on the additional parameters tab.
inline const char* const QtdMinimaPecas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais");
inline const char* const QtdMaximaPecas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais");
inline const char* const LimitePesoMinimo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.");
inline const char* const LimitePesoMaximo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.");
// The same day is allowed: for a slaughter on the 5th, a label date of the 5th satisfies the rule
// and the 4th does not. DataProducaoAbate words the same bound for the production date.
inline const char* const DataEtiquetaAbate =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.");
inline const char* const DataProducaoAbate =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.");
// Pallet labels and slaughter lot control exclude each other on a production line. AgrupadoPorLote
// demands the pallet label for some products, so the two texts have to be read together when
// either rule changes.
inline const char* const PalletLoteAbate =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!");
// Marking the pallet label makes the production quantity compulsory; without the mark this text
// has nothing to object to.
inline const char* const PalletSemQuantidade =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!");
// Together with EnderecoSemEnderecar this ties the automatic addressing mark to the address: both
// given or neither. Each text covers one of the two half-filled cases.
inline const char* const EnderecarSemEndereco =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!");
inline const char* const EnderecoSemEnderecar =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!");
// %1 is the reason for the block, shown inside quotes that are already in the text, so the value
// should come without quotes of its own.
inline const char* const EnderecoBloqueado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !");
// %1 is the number of days the production line allows between production and label date. With 5
// and production on the 10th, the 15th is still within the rule and the 16th is beyond it.
inline const char* const DataEtiquetaFutura =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! ");
inline const char* const IdiomaObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Informe o Idioma na aba \"Layout Etiquetas\"");
// %1 is the language missing from the product's registration. This differs from IdiomaObrigatorio,
// where no language was chosen at all and the remedy lies on the label layout tab instead.
inline const char* const IdiomaNaoCadastrado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", " Operação não permitida!\rÉ necessário cadastrar o idioma %1 no cadastro de produtos.");
inline const char* const SemDistribuicao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não existe Distribuição de Produção cadastrada para a empresa (%1)\rAcesse os cadastros de \"Ordem de Venda\" e \"Distribuição de Produção de Venda\" para poder continuar.");
// %1 is the quantity distributed on the sales order and %2 the quantity entered to produce. The
// text fits only when the first is smaller, as with 80 distributed and 100 entered; equal amounts
// are no case for it.
inline const char* const DistribuicaoMenor =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)");
inline const char* const PrePagamentoSemOrdem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem Venda (%1) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!");
// The percent sign after %1 is literal, so 30 reads as "30%". %2 is the advance calculated from
// the payment condition and %3 the advance paid. "R$" already stands before both, so amounts are
// passed without a currency sign.
inline const char* const AdiantamentoInsuficiente =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3");
// Unit words short enough to stand inside a sentence, as the %2 of ContraMarcaExcedida needs; they
// must be translated separately before being inserted there.
inline const char* const UnidadeKg =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Kg");
inline const char* const UnidadeCaixas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Caixas");
// %2 occurs twice on purpose, and QString::arg replaces both occurrences with one argument. Three
// arguments therefore suffice: 120, "Kg" and 100 give "120 Kg, não pode ser maior que 100 Kg".
// Both quantities must be in that one unit, or the comparison shown is meaningless.
inline const char* const ContraMarcaExcedida =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! ");
inline const char* const ContraMarcaOutroProduto =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Produto informado no item é diferente do produto da contra marca! ");
inline const char* const ContraMarcaOutraOrdem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! ");
// %1 is the scheduled quantity and %2 what is left to schedule, under the same words as
// ProgramadoColumn and AProgramarColumn, so the user can find both numbers in the grid.
inline const char* const SaldoUltrapassado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\rProgramado: %1 A Programar: %2");
inline const char* const OrdemVendaComProducao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!");
inline const char* const ProdutoNaoCadastrado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto não cadastrado. Informe um produto para inclusão da ordem de produção.");
inline const char* const ProdutoBloqueado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos.");
// The quantity to produce may be lowered only down to what has been produced: with 40 produced, 40
// agrees with the text and 39 does not.
inline const char* const ProduzirMenorProduzido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", " Atenção: Quantidade à produzir menor que Quantidade produzida! ");
inline const char* const ProdutoForaOrdemVenda =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto inexistente nesta ordem de venda !");
inline const char* const OrdemVendaExpedida =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não Permitida!\r\nOrdem de Venda Expedida.");
// One of three texts chosen by the kind of lot required: production, reprocessing or
// reclassification. They differ only in the quoted word, yet are full sentences instead of one
// with a marker, so each can be translated with its own grammar.
inline const char* const LoteProducao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".");
inline const char* const LoteReprocesso =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".");
inline const char* const LoteReclassificacao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\".");
// The range is inclusive, which leaves a single digit: 0 is a valid code and must not be taken for
// an empty field.
inline const char* const CodigoLogistica =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O valor do Campo Código Logística só pode assumir os valores de 0 à 9! ");
// %1 counts the pieces already produced; once there is one, the slaughter date setting is fixed,
// as changing it would make later output differ from what already left production.
inline const char* const DataAbateReprocessoProduzido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para ordens de reprocesso\" , pois existem  %1 peças produzidas.");
// %1 is the earliest date allowed, already worked out, and %2 the days taken off the scheduling
// date to get it. Scheduling on the 10th with 2 days gives the 8th, which is itself allowed. Both
// must come from the same calculation, or the explanation in brackets contradicts the date.
inline const char* const ProducaoRetroativa =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 (data de programação menos %2 dias)");
inline const char* const LayoutPadraoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Layout Etiqueta Testeita Padrão não informado! ");
// %1 is the inactive layout. The pallet label has its own text in LayoutPalletInativo, so the user
// knows which of the layout fields to correct.
inline const char* const LayoutInativo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O Layout (%1) encontra-se inativo! Por favor, verifique! ");
inline const char* const LayoutPalletInativo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ");
inline const char* const AgrupadoPorLote =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!");
// A secondary layout depends on a standard one. With SecundarioIgualPadrao this leaves two valid
// states: no secondary layout, or a secondary that differs from a standard one that is filled in.
inline const char* const SecundarioSemPadrao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! ");
inline const char* const SecundarioIgualPadrao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! ");
inline const char* const ProcessoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! É obrigatório informar o Processo. Por favor verifique.");
// Covers two causes in one text, a process that was not found and one not set up for the
// production line, so it does not tell the user which applies.
inline const char* const ProcessoNaoParametrizado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.");
// The items already entered fix the process group named by %1, and later processes must belong to
// it. GrupoMateriaPrima says the same when raw materials fixed the group; which text fits depends
// on where the existing entries are.
inline const char* const GrupoItens =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.");
inline const char* const GrupoMateriaPrima =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.");
// With FichaVariasMateriasPrimas this requires exactly one raw material in the product's technical
// sheet: zero leads to this text, two or more to the other. %1 is the product's code and %2 its
// description. A description may itself contain a percent marker, so passing both strings in one
// arg call avoids replacing inside it.
inline const char* const FichaSemMateriaPrima =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como \"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.");
inline const char* const FichaVariasMateriasPrimas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como \"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.");
inline const char* const LinhaDestinoObrigatoria =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.");
inline const char* const ProcessoDestinoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.");
// Presupposes a destination process, as an empty one is the case of ProcessoDestinoObrigatorio.
// Here the process is given but not configured for automatic entry.
inline const char* const ProcessoDestinoManual =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.");
inline const char* const OrdemAtiva =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.");
// %1 is the product; belonging to an export line is what turns the otherwise optional sales order
// into a compulsory one.
inline const char* const ExportacaoSemOrdemVenda =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!");
// The unit matters because DestinoExcedido compares the quantity with that of the sales order's
// destination; an amount in boxes can't be set against kilograms directly.
inline const char* const DestinoPorKg =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG");
inline const char* const DestinoExcedido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!");

// %1 is a field name such as PesoMinimoCampo, translated first and passed without quotes, as the
// text has them. The dots are thousands separators, so the limit is 999999999 and both ends are
// accepted. The limit is written into the text: changing the range elsewhere means changing this
// string and its translations too.
inline const char* const ValorForaDoLimite =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! O campo \"%1\" aceita somente valores de 0 a 999.999.999.");
// From here to QuantidadePalletCampo the constants are bare field names, without colon or final
// stop, so that they fit inside the quotes of ValorForaDoLimite.
inline const char* const QuantidadeProduzirCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade a Produzir");
inline const char* const PesoMinimoCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Peso Mínimo");
inline const char* const PesoMaximoCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Peso Máximo");
inline const char* const PecasMinimaCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Qtde. Mínima Peças");
inline const char* const PecasMaximaCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Qtde Máxima Peças");
inline const char* const TaraPrimariaCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Tara Primária");
inline const char* const TaraSecundariaCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Tara Secundária");
inline const char* const ToleranciaCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Tolerância");
inline const char* const QuantidadePalletCampo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade Pallet");
inline const char* const SelecioneItens =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É necessário selecionar o(s) item(s) a ser(em) excluídos!");
inline const char* const ExcluirSelecionados =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja excluir o(s) registro(s) selecionado(s)?");
// A refusal for an item with production. EtiquetasImpressas gives the other reason, printed
// internal labels, which can hold for an item that has produced nothing yet.
inline const char* const ItemJaProduzido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", " Exclusão não permitida, item já produzido!");
inline const char* const EtiquetasImpressas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", " Exclusão não permitida, existem etiquetas internas impressas!");
// For a selection deleted only in part: the produced items stayed and the others are gone. It
// therefore does not mean the deletion was undone, unlike a refusal such as ItemJaProduzido.
inline const char* const AlgunsNaoExcluidos =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", " Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!");
// %1 takes the error's own text. As it is the only marker, percent signs inside that error are not
// replaced by a further argument.
inline const char* const FalhaTara =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Falha ao atualizar a tara dos itens selecionados. Erro: %1");
inline const char* const TaraConcluida =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Processo de alteração da Tara Caixa Concluído!");
// %1 is the order, %2 the product's code and %3 its description: 1520, 77 and "Picanha" give
// "Ordem de Produção: 1520; Produto: 77 - Picanha". The description comes last, so even with
// chained arg calls no later argument can replace a marker inside it.
inline const char* const AuditoriaObservacao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem de Produção: %1; Produto: %2 - %3");

} // namespace pcp::order::item_texts

/*
 * Portuguese messages, dialog titles and column headings for raw materials and leftovers, held as
 * untranslated literals. QT_TRANSLATE_NOOP leaves each literal as it is at run time and marks it
 * for Qt's translation tools under the context named beside it. A user of these constants
 * therefore passes them through the imported text() at the moment of display, then fills %1 where
 * the sentence has one. The literal itself is the translation key, so a changed letter, space or
 * punctuation mark also needs its entry in the translation files changed.
 */
#pragma once

#include "order_detail_texts.h"

// The raw-material and leftover tabs' texts, in the system's own words.
namespace pcp::order::raw_material_texts {

using detail_texts::text;

// With inline, the sources including this header share one pointer object, where a plain const at
// namespace scope would give each its own copy. The context has to be a literal here, since the
// translation tools read the source and not the running program.
inline const char* const IncluiMateriaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inclui Matéria-Prima");
inline const char* const AlteraMateriaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Altera Matéria-Prima");
inline const char* const ExcluiMateriaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui Matéria-Prima");
inline const char* const IncluiSobraCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inclui Sobra");
inline const char* const AlteraSobraCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Altera Sobra");
inline const char* const ExcluiSobraCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui Sobra");
inline const char* const InformacaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", ".:: Informação ::.");
// The two spaces before the closing colons belong to the key. Tidying them here alone would leave
// the translated title unfound, and the Portuguese would be shown.
inline const char* const AdvertenciaInfoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", ".:: Advertência  ::.");
inline const char* const ExcluirTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Excluir!");
inline const char* const ReclassificacaoUmProduto =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!");
// Two texts refuse a changed slaughter date. This one names a deboning weighing as the obstacle,
// the next one slaughter lots already entered.
inline const char* const DataAbateComPesagem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da Desossa!");
inline const char* const DataAbateComLotes =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é permitido alterar a Data de Abate, existem lotes de abate informados!");
// \r breaks the message in two lines, the finding first and the remedy after it. A translation
// carries the same break to keep that shape.
inline const char* const ItensDatasDiferentes =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Existem itens à produzir com \"data de abate\" diferentes.\rAcerte os itens para deixar com uma data de abate única!");
// %1 is the slaughter date that the items share, so this text fits only when they agree on one;
// ItensDatasDiferentes covers items that differ among themselves. The argument goes in after
// translation, or the key would no longer match.
inline const char* const ItensOutraData =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A \"data de abate\" informada é diferente da cadastrada nos itens à serem produzidos.\rTodos os itens possuem data de abate \"%1\"!");
inline const char* const DataAbateNaoInformada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não realizada! Data Abate não foi informada. Por favor Verifique!");
inline const char* const ProcedenciaNaoInformada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não realizada! Procedência não foi informada.");
inline const char* const RecebimentoObrigatorioNF =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não realizada! Ordem de Recebimento deve ser informada.");
// Close in sense to DataAbateNaoInformada and InformeDataAbate, yet each wording is a key of its
// own. Merging them would change what the user reads.
inline const char* const DataAbateObrigatoriaAB =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não realizada! Data do Abate deve ser informada.");
inline const char* const InformeDataAbate =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção, informe a data do Abate!");
inline const char* const InformeProduto =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário Informar o Produto!");
inline const char* const ProdutoInvalido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto inválido ou não cadastrado! Verifique.");
inline const char* const ProdutoJaCadastrado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto Informado já Cadastrado para Esta O.P.");
// %1 receives the family to which the lot should belong.
inline const char* const LoteOutraFamilia =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Este Lote não pertence à Família %1!");
// This and the next two texts differ in the quoted lot type alone. Whole sentences let a
// translator inflect each one, which a single sentence with a placeholder would not.
inline const char* const LoteProducao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".");
inline const char* const LoteReprocesso =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".");
inline const char* const LoteReclassificacao =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\".");
inline const char* const InformeLote =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário Informar o Lote!");
// The two options exclude each other: either may be set alone, and the message is for both set
// together.
inline const char* const IgnorarAmbos =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar Pesagem Conferência\" ou \"Ignorar Leitura Etiqueta\"!");
inline const char* const OrdemAtiva =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.");
inline const char* const ProcessoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! É obrigatório informar o Processo. Por favor verifique.");
inline const char* const ProcessoNaoLocalizado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.");
// %1 is the process group fixed by the items to produce that the order already has. GrupoMaterias
// says the same where raw materials fixed it, so the one to show depends on which list holds the
// earlier entries.
inline const char* const GrupoItens =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.");
inline const char* const GrupoMaterias =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.");
// %1 is the earliest date accepted, itself included: with the 10th filled in, the 10th passes and
// the 9th is refused.
inline const char* const DataAbateLimite =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1");
inline const char* const RecebimentoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Necessário informar o campo Ordem Recebimento!");
// %1 is the receiving order already on the order's raw material, not the one being entered, so the
// user sees what to match.
inline const char* const RecebimentoDivergente =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( %1 ), divergente da que esta inserindo!");
inline const char* const RastreamentoObrigatorio =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade Produto Acabado! Verifique.");
inline const char* const RastreamentoSemSaldo =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! O ID Rastreamento não possui saldo a produzir");
// %1 is the tracking ID entered first, against which later ones are compared.
inline const char* const RastreamentoDiferente =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ID Rastreamento não pode ser diferente do Inserido Inicialmente ( %1 ) ! Verifique.");
inline const char* const RastreamentoOutroProduto =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique.");
inline const char* const RastreamentoNaoCadastrado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ID Rastreamento não cadastrado para a Ordem Recebimento Informado! Verifique.");
// Zero is accepted and the upper limit is 999999999, written with points between the thousands.
// The limits are spelled out in the sentence, so a change to the range has to reach this text and
// its translations too.
inline const char* const QuantidadeForaDoLimite =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! O campo \"Quantidade\" aceita somente valores de 0 a 999.999.999.");
inline const char* const NecessarioExcluirItens =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Necessário excluir os Itens");
inline const char* const ExcluirLotesVinculados =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário excluir os Lotes Vinculados a Matéria-Prima");
inline const char* const ExcluirTerminaisVinculados =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário excluir os Terminais Vinculados a Matéria-Prima");
inline const char* const ExcluirComPesagem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!");
inline const char* const ExcluirRegistro =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja excluir registro?");
inline const char* const ConfirmacaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Confirmação");
inline const char* const AtualizarPergunta =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja Atualizar as Matérias-Primas?");
// %1 stands between two line breaks, so the product or products without a technical sheet get
// lines of their own inside the sentence.
inline const char* const SemFichaTecnica =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r%1\r não possuem Ficha Técnica.");
// From here to PesoColumn the texts are column headings. Short ones such as this are marked too,
// because a heading without an entry stays in Portuguese in the other languages.
inline const char* const CodigoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Código");
inline const char* const DescricaoProdutoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição Produto");
inline const char* const QuantidadeColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade");
inline const char* const UndColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Und.");
inline const char* const IgnorarPesagemColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ignorar Pesagem");
inline const char* const IgnorarLeituraColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ignorar Leitura");
inline const char* const DescricaoLoteColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição Lote");
inline const char* const ProcedenciaColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Procedência");
inline const char* const DataAbateColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Data Abate");
inline const char* const PlacaColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Placa");
inline const char* const ObservacaoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Observação");
inline const char* const CodigoRecepcaoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Código Recepção");
inline const char* const FornecedorColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Fornecedor");
inline const char* const PecuaristaColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Pecuarista");
inline const char* const ProcessoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Processo");
inline const char* const OpColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "OP");
inline const char* const LoteColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote");
inline const char* const ProdutoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto");
// Shorter than DescricaoProdutoColumn and separate from it, for a heading that need not say whose
// description it is.
inline const char* const DescricaoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição");
inline const char* const NumeroColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Número");
inline const char* const PesoColumn =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Peso");
inline const char* const ProducaoEncerrada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor verifique.");
inline const char* const ProdutoNaoMateriaPrimaOrdem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!");
// %1 is the raw material whose total number of pieces has already been entered.
inline const char* const QuantidadeTotalPecas =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima %1.");
// The range leaves out zero, unlike QuantidadeForaDoLimite: with three decimals the smallest
// weight is 0,001 kg and the largest 999.999,999 kg. The point parts thousands and the comma
// decimals, which a translation for another language may have to turn round.
inline const char* const PesoInvalido =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! O campo \"Peso\" aceita somente valores acima de 0 até 999.999,999 kg, com até 3 casas decimais.");

} // namespace pcp::order::raw_material_texts

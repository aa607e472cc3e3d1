/*
 * Holds the captions, questions and refusals of an order's input tabs as constant source strings,
 * not translated ones. QT_TRANSLATE_NOOP only marks a string for extraction and yields it
 * unchanged, so a translation appears only where the constant is looked up at run time under the
 * same context. The Portuguese text is itself the lookup key: changing an accent, a space or a \r
 * detaches existing translations until they are redone. Markers such as %1 are left for the caller
 * to fill after that lookup, since a filled text no longer matches its key.
 */
#pragma once

#include "order_detail_texts.h"

// The texts of the order's input tabs, in the system's own words.
namespace pcp::order::detail_texts {

// The ampersand makes A the keyboard mnemonic where a Qt button or menu shows this text; a widget
// that knows no mnemonics would show it literally.
inline const char* const AtualizarInsumosCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Atualizar Insumos");
// item_texts declares this name too, with the same context and text, so both share one translation
// entry. Code that opens both namespaces must qualify the name.
inline const char* const IncluiItemCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inclui Item");
inline const char* const ExcluiItemCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui Item");
inline const char* const AdicionaItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Adiciona");
inline const char* const ExcluiMenuItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui");
inline const char* const LegendaGroup = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Legenda");
inline const char* const InseridosManualmenteLegend = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inseridos Manualmente");
inline const char* const PermiteAlteracaoLegend = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Permite Alteração");
inline const char* const DescartadoLegend = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descartado");
inline const char* const EspecieTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Espécie");
inline const char* const DescartarTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descartar");
inline const char* const RequisicaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Requisição");
inline const char* const OrigemTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Origem");
// Same source text as PermiteAlteracaoLegend, hence one shared translation: the legend and the
// column title can't be translated differently without a disambiguation.
inline const char* const PermiteAlteracaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Permite Alteração");
inline const char* const EmbalagemItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Embalagem");
inline const char* const InsumoItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Insumo");

inline const char* const AtualizarInsumosPergunta = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja Atualizar os Insumos?");
// %1 takes the products without a technical sheet; the \r on both sides sets them apart from the
// sentence, so the value needs no breaks of its own at its ends.
inline const char* const ProdutosSemFicha = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não foi Possível gerar os Insumos pois o(s) Produto(s) \r%1\r não possuem Ficha Técnica.");
inline const char* const InformeProduto = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! É necessário informar um produto.");
inline const char* const InformeMaterial = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! É necessário informar um material.");
inline const char* const ProdutoForaDaLista = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\".");
// %1 and %2 identify the product, not the material being refused: the same material may be an
// input of another product.
inline const char* const MaterialJaRelacionado = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Material já relacionado como insumo para o produto %1-%2");
inline const char* const ContaNaoCadastrada = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.");
inline const char* const PesagemRegistrada = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!");
// %1 - %2 identify the production line, where the missing warehouse has to be filled in, rather
// than the order.
inline const char* const AlmoxarifadoNaoPreenchido = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Almoxarifado de Insumos não preenchido na Linha Produção: %1 - %2. Por favor Verifique!");
// The two literals join into one key, so the space after "seu" must stay or the words run together
// as "seucadastro".
inline const char* const SemPermissaoAlteracao = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu "
    "cadastro da ficha técnica.");
inline const char* const SelecioneInsumos = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!");
inline const char* const ExcluirSelecionados = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja excluir o(s) registro(s) selecionado(s)?");
// Our own: which computed inputs were kept and how many were deleted.
inline const char* const InsumosDaFichaMantidos = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não é permitido excluir um insumo inserido pela Ficha Técnica!\r%1");
// %1 is the number deleted; the "(s)" endings serve one and many alike, so 3 gives "3 insumo(s)
// excluído(s)." with no plural form to choose.
inline const char* const InsumosExcluidos = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "%1 insumo(s) excluído(s).");
inline const char* const MaterialNaoCadastrado = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Material %1 não cadastrado.");
inline const char* const MaterialBloqueado = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Material %1 bloqueado.");
inline const char* const MaterialSemUnidade = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "ATENÇÃO! Material %1 sem unidade de medida cadastrada.");
// %1 is the warehouse; the company it is measured against is the order's, not the session's.
inline const char* const AlmoxarifadoOutraEmpresa = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O Almoxarifado %1 não pertence à Empresa da Ordem de Produção!");
inline const char* const ContaOutraEmpresa = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A Conta Contábil %1 não está cadastrada na Empresa da Ordem de Produção!");

} // namespace pcp::order::detail_texts

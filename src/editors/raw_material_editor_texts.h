/*
 * Holds the source texts of one editor as plain pointers to literals and turns them into the
 * user's language on demand through text(). The constants are ready before any translator is
 * installed, because the macro around them does no lookup; the lookup happens at each call of
 * text(). The last group of constants stands apart: those are data values to compare with, carry
 * no translation mark and must not pass through text(). Being inline, the constants can be
 * included from many sources and still have one definition each.
 */
#pragma once

#include <QCoreApplication>

// The raw-material editor's texts, in the system's own words.
namespace pcp::editors::raw_material_editor_texts {

// The result is a copy in the language of the moment and does not follow a later change, so a
// widget that outlives a language switch has to ask for its text again. An unknown source comes
// back unchanged, which is why a missing translation shows Portuguese and not a blank.
inline QString text(const char* source)
{
    // The lookup key is this context together with the source text. Renaming the context here
    // means renaming it in each macro below and in the translation catalogues too, otherwise the
    // existing translations are no longer found.
    return QCoreApplication::translate("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", source);
}

// Editing the wording of a constant also changes its lookup key: a translation filed under the old
// wording stops matching, and the new Portuguese shows in other languages until the catalogue is
// updated.
inline const char* const WindowCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Detalhes Matéria-Prima");
// The manual weighing texts have the same word under their own context, so the two are translated
// independently; changing one translation leaves the other as it was.
inline const char* const ProdutoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Produto");
inline const char* const QuantidadeCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Quantidade");
inline const char* const LoteCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Lote");
inline const char* const ProcedenciaCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Procedência");
inline const char* const ValorizacaoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Valorização do Custo");
inline const char* const DataAbateCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Data de Abate");
// Same context and same source as LoteAbateTab, so both share one catalogue entry and a
// translation of the field caption also renames the tab. Telling them apart would take different
// source words or a disambiguation argument, which text() does not pass.
inline const char* const LoteAbateCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Lote Abate");
// Differs from LinhaDeAbateTitle by the word "de", which is enough to make two keys; each needs
// its own translation.
inline const char* const LinhaAbateCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Linha Produção Abate");
inline const char* const RecepcaoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Ordem Recebimento");
inline const char* const PlacaCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Placa");
inline const char* const ObservacaoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Observação");
inline const char* const SifCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "SIF");
inline const char* const NumeroCertificadoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Número Certificado");
inline const char* const RastreamentoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "ID Rastreamento");
inline const char* const ProdutoRastreadoGroup =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Produto Rastreado");
inline const char* const DataProducaoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Data Produção");
inline const char* const DataValidadeCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Data Validade");
inline const char* const ProcessoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Processo");
inline const char* const ExcecaoTab =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Exceção");
inline const char* const SobraCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Sobra");
inline const char* const IgnorarPesagemCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Ignorar Pesagem de Conferência");
inline const char* const IgnorarLeituraCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Ignorar Leitura Etiqueta");
inline const char* const ProcedenciasTab =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Procedências Permitidas");
inline const char* const SelecionarTodosCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Selecionar Todos");
inline const char* const DesmarcarTodosCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Desmarcar Todos");
inline const char* const InverterSelecaoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Inverter Seleção");
inline const char* const SiglaTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Sigla");
// Spelled without accents, unlike DescricaoLookupTitle, and matched exactly as spelled. The two
// are therefore separate entries, and translating one does not translate the other.
inline const char* const DescricaoTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Descricao");
inline const char* const LoteAbateTab =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Lote Abate");
inline const char* const LinhaDeAbateTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Linha de Produção Abate");
inline const char* const SequenciaTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Sequência");
inline const char* const PecuaristaTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Pecuárista");
inline const char* const TerminalTab =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Maquina Terminal");
inline const char* const TerminalTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Terminal");
inline const char* const AdicionarCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Adicionar");
inline const char* const ExcluirCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Excluir");
inline const char* const ProdutoForaFamilia =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).");
// One text covers two outcomes, an invalid product and an unregistered one, so the message alone
// does not tell the user which of them occurred. ProdutoForaFamilia is the separate text for a
// product that is outside the yield family.
inline const char* const ProdutoInvalido =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Produto inválido ou não cadastrado! Verifique.");
inline const char* const LoteNaoCadastrado =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Lote não Cadastrado!");
inline const char* const RecepcaoNaoCadastrada =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!");
inline const char* const AtencaoTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Atenção");
// Ends in an exclamation mark where InformeProdutoExit ends in a full stop. That one character
// gives them different keys, so a change of wording or translation has to be made in both to keep
// them alike.
inline const char* const InformeProdutoLookup =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Atenção! Informe o produto!");
inline const char* const InformeProdutoExit =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Atenção! Informe o produto.");
inline const char* const RastreamentoNaoEncontrado =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.");
inline const char* const InformeDataAbate =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Atenção, informe a data do Abate!");
inline const char* const InformeLinhaAbate =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Atenção, informe a Linha Produção Abate!");
inline const char* const InformeLinhaLotes =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "É Necessário Informar a Linha de Abate para Selecionar os Lotes");
inline const char* const InformeDataLotes =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "É Necessário Informar a Data de Abate para Selecionar os Lotes");
// The "(s)" endings serve one record and several alike. text() passes no count to translate(), so
// Qt's plural forms are not available through it, and a translation has to cover both cases in one
// sentence as well.
inline const char* const ExcluirSelecionados =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Deseja excluir o(s) registro(s) selecionado(s)?");
inline const char* const LoteComEtiquetas =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!");
inline const char* const ProcessoNaoLocalizado =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "ATENÇÃO! Processo não localizado. Por favor verifique.");
inline const char* const SemDireitoVinculos =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Operação não permitida! Usuário sem permissão para alterar a Matéria-Prima.");
inline const char* const DescricaoLookupTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria", "Descrição");

// The valuation methods as the database names them; compared, never translated.
inline const char* const NotaFiscalCompra = "NOTA FISCAL DE COMPRA";
// These values have to match the stored text to the letter, capitals and accents included.
// Rewording one as if it were a caption would make its comparison fail without any error at
// compile time.
inline const char* const AbateDiaSelecionado = "ABATE DO DIA SELECIONADO";
inline const char* const AbateDiaAnterior = "ABATE DO DIA ANTERIOR";
// The accented letters take two bytes each in UTF-8: these 18 characters occupy 20 bytes. A
// comparison with a QString therefore has to read the constant as UTF-8; read as Latin-1 it would
// have 20 characters and match nothing.
inline const char* const ValorizacaoManual = "VALORIZAÇÃO MANUAL";
inline const char* const CustoMedioPonderado = "CUSTO MÉDIO PONDERADO";

} // namespace pcp::editors::raw_material_editor_texts

/*
 * Keeps the source texts of the order detail screen as untranslated literals and turns one into a
 * translated QString when it is needed. The literals are wrapped in QT_TRANSLATE_NOOP, which marks
 * them for Qt's lupdate and yields the plain literal, so setting up the constants translates
 * nothing. text() does the lookup at the moment of the call, under the one context that the
 * entries name. A constant shown without passing through text() stays in its source wording
 * whatever translator is installed.
 */
#pragma once

#include <QCoreApplication>

// The order detail screen's texts, in the system's own words.
namespace pcp::order::detail_texts {

// Has to spell the same context as the entries below. They repeat the literal because lupdate
// reads it from the source text, and the macro drops it from the compiled constant, so the lookup
// learns the context only from here. With another spelling no translation would be found and the
// source text would show.
#define PCP_ORDER_DETAIL "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe"

// Expects a literal marked with the context above. The source is decoded as UTF-8, so accents as
// in "Programação" need this header to be saved and compiled as UTF-8. Without a translator or a
// matching entry the source text itself comes back. The result is a copy in the current language
// and has to be fetched again after a change of translator.
inline QString text(const char* source)
{
    return QCoreApplication::translate(PCP_ORDER_DETAIL, source);
}

// Being inline, each pointer is one object shared by all the sources that include the header. The
// text is also the key in the translation files: changing a letter, an accent or a space makes a
// new entry, and the old translation no longer applies to it.
inline const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Detalhes Programação de Produção");
inline const char* const OrdemCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem de Produção");
inline const char* const AberturaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Data de Abertura");
// Ending and closing are separate stamps of an order: ending writes data_encerramento, while the
// updates in order_ending.cpp touch no order whose data_fechamento is set. The two captions must
// therefore stay distinct.
inline const char* const EncerramentoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Encerramento");
inline const char* const FechamentoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Fechamento");
inline const char* const LinhaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Linha");
inline const char* const ProgramacaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Programação");
inline const char* const DescricaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição");
inline const char* const PrioridadeCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Prioridade");
inline const char* const OperacaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação");
inline const char* const JustificativaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Justificativa");
inline const char* const FamiliaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Família");
inline const char* const LoteAbateEtiquetaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Obrigatório Lote Abate nas Etiquetas produzidas");
inline const char* const TurnoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Turno");
// The four shift captions match in number the columns TURNO1 to TURNO4 of shiftColumnNames(); a
// further shift would need an entry in both places.
inline const char* const Turno1Caption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "1o.");
inline const char* const Turno2Caption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "2o.");
inline const char* const Turno3Caption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "3o.");
inline const char* const Turno4Caption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "4o.");
inline const char* const RecepcaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Recepção Produto");
// These words are for display and change with the language. The rules compare the stored operation
// letter instead, such as 'R' in applyReprocessRule, so code must not compare an operation with
// these texts.
inline const char* const ProducaoItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produção");
inline const char* const ReprocessoItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Reprocesso");
inline const char* const ReclassificacaoItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Reclassificação");

// In Qt button and tab labels the ampersand is not shown but marks the shortcut letter, here
// Alt+P. It belongs to the key, and a translation chooses its own letter by placing its own
// ampersand.
inline const char* const PausarCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Pausar");
inline const char* const ReativarCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Reativar Produção");
inline const char* const EncerrarProducaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Encerrar Produção");
inline const char* const LiberarOpCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Liberar OP");
// Hints carry no ampersand, because a tool tip has no shortcut and would show the character as it
// is.
inline const char* const LiberarOpHint = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Liberar a OP para a Produção");
inline const char* const DesfazerLiberacaoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Desfazer Liberação");
inline const char* const DesfazerLiberacaoHint = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Voltar OP para Digitação");

// The space at the end is part of the lookup key, so trimming it would detach the entry from its
// translation.
inline const char* const MixCorteTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Mix Corte ");
// The marked letter may stand inside a word: this tab answers to Alt+T, and "Fe&chamento" below to
// Alt+C.
inline const char* const ItensProduzirTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "I&tens a Produzir");
inline const char* const MateriaPrimaTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Matéria-Prima");
inline const char* const EscalaAbateTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Esc&ala Abate");
inline const char* const InsumosTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Outros Insumos");
inline const char* const InsumosConjuntoTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Outros Insumos (Prod. Conjunta)");
inline const char* const FechamentoTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Fe&chamento");
inline const char* const BeneficiamentoTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Beneficiamento Externo");
inline const char* const SobrasTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Sobras");
inline const char* const OrigemTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Origem");
inline const char* const DestinoTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Destino");
// Differs from MateriaPrimaTab only by the ampersand, which is enough to make two keys. Each needs
// its own translation, and a reworded one does not carry the other along.
inline const char* const MateriaPrimaGroup = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Matéria-Prima");
inline const char* const AtualizarMateriaPrimaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "&Atualizar Matéria-Prima");
inline const char* const ConsumoInsumosCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Consumo Insumos");
inline const char* const ConsumoInsumosHint = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Fechar/Reabri Consumo de Insumos");
inline const char* const EncerrarReativarHint = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Encerrar/Reativar Produção");
inline const char* const ItensProduzidosTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Itens Produzidos");
inline const char* const MateriaPrimaConsumidaTab = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Matéria-Prima Consumida");
inline const char* const ManualGroup = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Manual");
inline const char* const AutomaticoGroup = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Automático");
inline const char* const RemessaCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Remessa");
inline const char* const RetornoCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Retorno");

inline const char* const ProcessoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Processo");
inline const char* const CodigoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Código");
// Same context and same text as DescricaoCaption, so both resolve to a single translation. If the
// column title ever needs another wording than the caption, its source text has to differ.
inline const char* const DescricaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Descrição");
inline const char* const QuantidadeTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade");
inline const char* const UnidadeTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Und");
inline const char* const RastreadoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Rastreado");
inline const char* const ProgramadoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Programado");
inline const char* const LoteTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Lote");
inline const char* const PesoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Peso");
inline const char* const ProdutoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produto");
inline const char* const ConsumoPrevistoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Consumo Previsto");
inline const char* const ConsumoTeoricoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Consumo Teórico");
inline const char* const ConsumoRealTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Consumo Real");
inline const char* const QuantidadeProduzidaTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Quantidade Produzida");
inline const char* const PecasProduzidasTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Peças Produzidas");
inline const char* const ProduzidoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Produzido");
inline const char* const AProduzirTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "A Produzir");
inline const char* const TurnoProducaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Turno Produção");
inline const char* const DataEtiquetaProducaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Data Etiqueta / Produção");
inline const char* const EntradaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Entrada");
inline const char* const SequenciaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Sequência");
inline const char* const PecuaristaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Pecuarista");
inline const char* const CurralTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Curral");
inline const char* const OrdemCompraTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "O.C.");
// Points to the tab's literal instead of marking the text again. A new wording of DestinoTab
// therefore changes this column title too, and DestinoTab has to stay declared above it.
inline const char* const DestinoTitle = DestinoTab;
inline const char* const PrevisaoInicioTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Previsão Início");
inline const char* const DocumentoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Documento");
inline const char* const EmissaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Emissão");
inline const char* const RazaoSocialTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Razão Social");

// order_ending.cpp marks the same word under its own context. The key is context plus text, so the
// two are translated separately.
inline const char* const AtencaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção");
inline const char* const AdvertenciaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", ".:: Advertência ::.");
// The compiler joins the adjacent literals into one string, and that whole sentence is the key.
// The break may move freely as long as the space between "da" and "linha" is kept exactly once.
inline const char* const FamiliaNaoCadastrada = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da "
                      "linha de produção!");
inline const char* const FamiliaInativa = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Família Rendimento Inativa no sistema!");
inline const char* const FamiliaComItens = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla");
inline const char* const LinhaDesativada = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Linha desativada!");
inline const char* const LinhaNaoCadastrada = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Linha não Cadastrada no  Sistema!");
inline const char* const RecepcaoNaoCadastrada = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!");
// This text and the next state opposite conditions. For an item, only shifts entered on the order
// may be changed; for raw material, only a shift not entered there. With just shift 1 on the
// order, this refusal fits shift 2 of an item and the next one fits shift 1 of a raw-material
// line.
inline const char* const TurnoItemRecusado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.");
inline const char* const TurnoMateriaRecusado = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Somente é possivel alterar este Turno pois o mesmo não foi informado na Ordem Produção.");
// The %1 is a place for arg(), which has to be applied to the result of text(), not to the source:
// a text with the number already filled in would match no key. Translations have to keep the %1,
// or the number is lost.
inline const char* const FecharPergunta = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja Fechar a Ordem de Produção %1 ?");
inline const char* const ReabrirPergunta = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Deseja Reabrir a Ordem de Produção %1 ?");
// Ends in a space so that the error's own message can be appended directly.
inline const char* const ErroPrefixo = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Erro: ");

} // namespace pcp::order::detail_texts

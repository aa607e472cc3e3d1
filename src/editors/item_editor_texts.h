/*
 * Keeps the item editor's Portuguese texts as constants and gives one function to translate them.
 * QT_TRANSLATE_NOOP leaves each literal as it is and only marks it for Qt's lupdate tool, so the
 * lookup happens later, when a constant is passed to text(). A constant shown without text() stays
 * in Portuguese whatever translator is installed. The constants are inline, so several source
 * files can include this header and share one definition of each.
 */
#pragma once

#include <QCoreApplication>

// The item editor's texts, in the system's own words.
namespace pcp::editors::item_editor_texts {

// Looks the source up in the translators installed at the moment of the call and returns the
// source itself when none has an entry. A text already placed on a widget does not follow a later
// language change; it has to be set again. Placeholders such as %1 are left in the result for the
// caller to fill.
inline QString text(const char* source)
{
    // The context must match the one in the markers below character for character, otherwise every
    // lookup misses and the Portuguese text is returned. It is written out each time because
    // lupdate reads literals from the source and cannot follow a variable. For the same reason
    // this call, with its variable source, registers nothing: a new text needs its own marker.
    return QCoreApplication::translate("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", source);
}


// The Portuguese wording is also the translation key. Changing a letter, an accent or a space
// makes a new entry, and the old translation no longer applies until the translation files are
// updated. Qt reads these literals as UTF-8, so the file has to keep that encoding for the
// accented texts.
inline const char* const Caption = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Itens Ordem de Produção");
inline const char* const ProdutoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Produto");
inline const char* const OrdemVendaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Ordem Venda");
inline const char* const PrioridadeLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Prioridade Produção");
inline const char* const QuantidadeLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Quantidade a Produzir");
// Has the same source and context as UnidadeColumn, so both share a single translation. Giving
// them different ones would take a disambiguation argument, which neither the marker nor text()
// passes.
inline const char* const Unidade = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Unidade");
inline const char* const Quilos = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Quilos");
inline const char* const LoteLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Lote");
inline const char* const SituacaoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Situação");
inline const char* const Ativa = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Ativa");
inline const char* const Concluida = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Concluída");
inline const char* const Pausa = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Pausa");
inline const char* const ProcessoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Processo");
// The ampersand sets the tab's Alt shortcut. The four tabs use D, P, L and F, which do not
// collide; a new tab or a translation has to keep the letters distinct. A visible ampersand would
// have to be written twice.
inline const char* const DetalhesTab = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "&Detalhes");
inline const char* const ParametrosTab = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "&Parâmetros Adicionais");
inline const char* const LayoutTab = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "&Layout Etiquetas");
inline const char* const FichaTab = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "&Ficha Técnica");
inline const char* const DataProducaoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Data de Produção");
// The two spaces between the words belong to the key, so reducing them to one would lose the
// existing translation.
inline const char* const DataEtiquetaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Data  Etiqueta");
inline const char* const FormatoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Formato");
inline const char* const ContraMarcaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Contra Marca");
inline const char* const ContraMarcaHint = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Adicionar Contra Marca");
inline const char* const ImprimeDataProducao = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Imprime Data de Produção");
inline const char* const ImprimeValidade = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Imprime Validade");
inline const char* const DiasValidadeLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Dias Validade");
inline const char* const DataValidadeLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Data de Validade");
inline const char* const RastreabilidadeLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Rastreabilidade");
inline const char* const DataAbateLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Data de Abate");
inline const char* const ImprimeDataAbate = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Imprime data abate na saída da produção para ordens de reprocesso");
inline const char* const ImprimeRastreabilidade = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Imprime Rastreabilidade");
inline const char* const SifLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "SIF");
inline const char* const CodigoLogisticaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Código Logística");
inline const char* const RegistroRotuloLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Registro Rótulo");
inline const char* const ToleranciaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Tolerância");
inline const char* const ObservacaoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Observação");
inline const char* const DiasCongelamentoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Dias de Congelamento");
inline const char* const SexoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Sexo");
inline const char* const Macho = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Macho");
inline const char* const Femea = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Fêmea");
// Distinct from FatorFichaLabel, whose text is just "Fator": the two have separate entries and can
// be translated independently.
inline const char* const FatorLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Fator Rastreabilidade Desossa");
inline const char* const LimitesGroup = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Limites");
inline const char* const PesoMinimoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Peso Mínimo");
inline const char* const PesoMaximoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Peso Máximo");
// Written with a full stop after the abbreviation, while PecasMaximaLabel has none. Each spelling
// is the key of its own entry, so making them alike changes one of the keys.
inline const char* const PecasMinimaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Qtde. Mínima Peças");
inline const char* const PecasMaximaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Qtde Máxima Peças");
inline const char* const CamaraLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Câmara");
inline const char* const EnderecoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Endereço");
inline const char* const Enderecar = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Endereçar Automaticamente");
inline const char* const GeraConsumo = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Gerar consumo automático em outra Ordem Produção");
inline const char* const LinhaDestinoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Linha Produção Destino");
inline const char* const ProcessoDestinoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Processo Destino");
// An unfinished phrase, meaning "for every", that needs a number and a unit such as
// CaixasProduzidas or QuilosProduzidos after it. A translation should still read correctly in that
// order.
inline const char* const ACadaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "A cada");
inline const char* const CaixasProduzidas = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Caixas Produzidas");
inline const char* const QuilosProduzidos = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Quilos Produzidos");
inline const char* const PalletDistinto = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Gerar Pallet distinto nos casos de produção simultânea");
inline const char* const EtiquetaPallet = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Gerar etiqueta Pallet");
inline const char* const TaraPadraoGroup = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Tara Padrão");
inline const char* const Primaria = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Primária");
inline const char* const Secundaria = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Secundária");
inline const char* const Terciaria = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Terciária");
inline const char* const ModificarTara = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Modificar Tara");
inline const char* const LayoutPadraoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Testeira Padrão");
inline const char* const LayoutSecundarioLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Testeira Secundário");
inline const char* const LayoutInternaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Etiqueta Interna");
inline const char* const LayoutInternaSecLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Etiq. Interna Secundária");
inline const char* const IdiomaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Idioma");
inline const char* const LayoutReprocessoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Reprocesso");
// The same words are written out inside LayoutPalletInativo, so renaming this label means changing
// that message too.
inline const char* const LayoutPalletLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout Etiqueta Pallet");
// FichaTab has the same words with an ampersand, which makes it a different key; both need their
// own translation.
inline const char* const FichaTecnicaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Ficha Técnica");
// Only the caption is translated through this header. The descriptions of the types, Produto
// Acabado and Componente, are literals in the SQL of technicalSheet(), so no translation file
// changes them there.
inline const char* const TipoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Tipo");
inline const char* const DescricaoLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Descrição");
inline const char* const UnidadeMedidaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Unidade Medida");
inline const char* const FatorFichaLabel = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Fator");
inline const char* const ItensPage = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Itens");
inline const char* const ProcessosPage = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Processos");
inline const char* const ConversaoPage = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Conversão de Unidades");
// These column titles are translatable, unlike the titles of the lookup lists, which are column
// aliases inside the SQL statements.
inline const char* const ItemColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Item");
inline const char* const ConsumoPrevistoColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Consumo Previsto");
inline const char* const ConsumoRealColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Consumo Real");
inline const char* const UndColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Und");
inline const char* const CorColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Cor");
inline const char* const OrdemColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Ordem");
inline const char* const UnidadeColumn = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Unidade");

// Messages
inline const char* const AtencaoTitle = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Atenção");
inline const char* const ProgramacaoTitle = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Programação de Produção");
// Ends with a colon and a space and has no placeholder: the line it refers to has to be appended
// after translation. A translation must therefore keep the value at the end of the sentence and
// keep the closing space.
inline const char* const SemOrigemLinha = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Não existe origem linha cadastrado para linha: ");
// The carriage return is part of the key and has to be repeated in the translation. The origins
// are spelled out in the sentence, so a change in the origins accepted for a product line also
// means a new text here and new translations.
inline const char* const LinhaForaOrigem = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Operação não permitida! \rA linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.");
inline const char* const ForaFamiliaRendimento = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.");
// Translate first and fill in afterwards: text(LayoutInativo).arg(name) with the name "Caixa 01"
// gives "O Layout (Caixa 01) encontra-se inativo!". Filling in the name before the lookup would
// produce a source that matches no entry. Each translation must keep %1, or the name disappears
// from the message. The space at the end belongs to the key.
inline const char* const LayoutInativo = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "O Layout (%1) encontra-se inativo! Por favor, verifique! ");
inline const char* const LayoutPalletInativo = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ");
// This text and OrdemVendaExpedida describe two outcomes that salesOrderItem() keeps apart: no row
// when the product is not on the order, and a row with its shipping status when it is.
inline const char* const ProdutoForaOrdemVenda = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Produto inexistente nesta ordem de venda !");
inline const char* const OrdemVendaExpedida = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Operação não Permitida!\r\nOrdem de Venda Expedida.");
inline const char* const InformeOrdemVenda = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "É Necessário informar a ordem de venda! ");
// Close to InformeOProduto but not the same key: the capitals differ and this one ends with a
// space. Both need a translation, and a correction made to one does not reach the other.
inline const char* const InformeProduto = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "É Necessário informar o produto! ");
// %1 stands for the product and sits inside the sentence, so a translation may move it wherever
// its grammar needs it.
inline const char* const ExportacaoSemOrdemVenda = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!");
inline const char* const LayoutInvalido = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Layout de etiqueta Inválido!");
inline const char* const InformeOProduto = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "É Necessário Informar o Produto!");
// Points the user to the product registry because that is where the permitted languages come from:
// productLanguages() reads the product's own label language and its rows in produto_pcp.
inline const char* const IdiomaNaoCadastrado = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.");
// The only text here phrased as a question, so it needs a dialog with a yes or no answer, not a
// plain notice.
inline const char* const AtualizarRastreabilidade = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Deseja atualizar o campo Rastreabilidade?");
inline const char* const InformeCamara = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Atenção! Informe uma Câmara!");
inline const char* const CamaraObrigatoria = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Atenção! É necessário informar a Câmara!");
inline const char* const CamaraSemDescricao = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Código de Câmara não cadastrado no sistema!");
// Names two causes in one sentence because chamber() returns no row in either case, so its result
// alone cannot tell an unknown chamber from one of a company that is not permitted.
inline const char* const CamaraNaoEncontrada = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!");
// %1 stands for the production warehouse. The sentence lists several causes because address()
// gives the same empty result for an unknown code, another warehouse or an inactive address.
inline const char* const EnderecoNaoCadastrado = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!");
// The empty result of process() also covers a process that exists but is not assigned to the line,
// so "não localizado" does not prove that the code is unregistered.
inline const char* const ProcessoNaoLocalizado = QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem", "ATENÇÃO! Processo não localizado. Por favor verifique.");


} // namespace pcp::editors::item_editor_texts

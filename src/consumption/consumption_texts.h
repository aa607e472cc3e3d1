/*
 * Holds the Portuguese source texts of the input-consumption screens as plain string constants and
 * turns them into the active language on demand. QT_TRANSLATE_NOOP only marks a literal for the
 * translation tools and leaves it as it is, so a constant used directly shows the source text.
 * Callers pass the constant through text() and then fill any %1 with arg(), as in
 * text(OrdemFechada).arg(order). The literal itself is the lookup key: rewording it here detaches
 * its existing translations until the catalogues are updated.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the input-consumption screens, in the system's own words.
namespace pcp::consumption {

// Looks the source up at the moment of the call, so a caller has to ask again after a language
// change to get the new wording. The context string must stay identical to the one in the
// QT_TRANSLATE_NOOP marks below; with a different context no translation is found and translate()
// returns the Portuguese source.
inline QString text(const char* source)
{
    return QCoreApplication::translate("pcp::consumption", source);
}

// The search of ended orders.
inline const char* const PesquisaCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Consumo Insumos da Ordem de Produção");
// These constants are inline so that each source file including the header shares one definition.
// They are char pointers, not QString objects, so they need no construction at start-up and no
// translator has to be installed yet when they are initialised.
inline const char* const LinhaCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Linha Produção");
inline const char* const PeriodoCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Período Encerramento");
inline const char* const SituacaoCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Situação");
inline const char* const PendenteCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Pendente");
inline const char* const FinalizadoCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Finalizado");
inline const char* const ExecutarCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Executar");
// The key is only named in this text; nothing here binds it. A change of shortcut has to be made
// in the text, in its translations and where the key is handled.
inline const char* const ExecutarHint = QT_TRANSLATE_NOOP("pcp::consumption", "Executar [F9]");
// The ampersand makes the following letter the button's keyboard mnemonic, so Alt+D here. A
// translation has to place its own ampersand, without clashing with another mnemonic in the same
// window.
inline const char* const DetalhesCaption = QT_TRANSLATE_NOOP("pcp::consumption", "&Detalhes");
inline const char* const OrdemProducaoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Ordem Produção");
inline const char* const DataProgramacaoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Data Programação");
inline const char* const DataEncerramentoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Data Encerramento");
inline const char* const ProcessoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Processo");
inline const char* const DescricaoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Descrição");
inline const char* const PeriodoIncorreto = QT_TRANSLATE_NOOP("pcp::consumption", "O período de encerramento deve ser informado corretamente!");
inline const char* const DataFinalMenor = QT_TRANSLATE_NOOP("pcp::consumption", "A data final deve ser maior que a data inicial!");
inline const char* const SituacaoObrigatoria = QT_TRANSLATE_NOOP("pcp::consumption", "É Necessário Informar uma Situação!");
// Our own: the order asked for is not among the ended orders the login may book.
inline const char* const OrdemForaDaPesquisa = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! A Ordem de Produção >> %1 << não está entre as ordens encerradas das linhas permitidas ao usuário.");

// The consumption of one order.
inline const char* const DetalheCaption = QT_TRANSLATE_NOOP("pcp::consumption", "Detalhes do Consumo dos Insumos da Ordem de Produção");
inline const char* const FecharCaption = QT_TRANSLATE_NOOP("pcp::consumption", "&Fechar");
inline const char* const ReabrirCaption = QT_TRANSLATE_NOOP("pcp::consumption", "&Reabrir");
inline const char* const ProdutoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Produto");
inline const char* const CodigoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Código");
inline const char* const UnidadeTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Und");
inline const char* const ConsumoTeoricoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Consumo Teórico");
inline const char* const ConsumoRealTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Consumo Real");
inline const char* const AlmoxarifadoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Almoxarifado");
inline const char* const ContaContabilTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Conta Contábil");
inline const char* const ObjetoCustoTitle = QT_TRANSLATE_NOOP("pcp::consumption", "Objeto Custo");
inline const char* const LegendaGroup = QT_TRANSLATE_NOOP("pcp::consumption", "Legenda");
inline const char* const InseridosManualmenteLegend = QT_TRANSLATE_NOOP("pcp::consumption", "Inseridos Manualmente");
inline const char* const FichaTecnicaLegend = QT_TRANSLATE_NOOP("pcp::consumption", "Inserido Através de Ficha Técnica");

inline const char* const ConsumoInvalido = QT_TRANSLATE_NOOP("pcp::consumption", "O consumo deve ser um número.");
inline const char* const ConsumoNegativo = QT_TRANSLATE_NOOP("pcp::consumption", "O consumo não pode ser negativo.");
// The limits named here are written as numbers in refusalOf, so text and check must change
// together. Zeros that add nothing are not counted there: 1.500000 is accepted as one decimal,
// while 1.123456 is refused for having six.
inline const char* const ConsumoCasasDecimais = QT_TRANSLATE_NOOP("pcp::consumption", "O consumo aceita no máximo 5 casas decimais e 13 inteiras.");

inline const char* const AlmoxarifadoObrigatorio = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! É necessário informar o almoxarifado.");
inline const char* const AlmoxarifadoNaoCadastrado = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! Almoxarifado não cadastrado.");
inline const char* const AlmoxarifadoOutraEmpresa = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.");
inline const char* const ObjetoCustoNaoEncontrado = QT_TRANSLATE_NOOP("pcp::consumption", "Objeto de Custo não encontrado!!");
inline const char* const ObjetoCustoInativo = QT_TRANSLATE_NOOP("pcp::consumption", "Objeto de Custo não esta Ativo!!");
// Our own: a code is a whole number.
inline const char* const CodigoInvalido = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! O código deve ser um número inteiro.");

inline const char* const OrdemNaoEncerrada = QT_TRANSLATE_NOOP("pcp::consumption", "Operação não permitida! Ordem de Produção não esta Encerrada.");
// The escaped quotation marks and the repeated blanks are part of the lookup key, so even a change
// in punctuation separates this text from its translation.
inline const char* const TipoMovimentacaoNaoInformado = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" - Grupo \"Insumos\". Por Favor, verifique!");
// %1 takes the material the message is about, here and in the three messages that follow. A
// translation must keep the placeholder, otherwise arg() has nowhere to put the material and the
// user is not told which input to correct.
inline const char* const ConsumoRealZero = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!");
inline const char* const AlmoxarifadoDoMaterial = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: É necessário informar o Almoxarifado do Material %1");
inline const char* const ContaExigida = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.");
inline const char* const ObjetoCustoExigido = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.");
// This message and the two after it concern the account set on the production line, not one
// material, so they have no placeholder and are used without arg().
inline const char* const ContaNaoCadastrada = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !");
inline const char* const ContaNaoVisivel = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !");
inline const char* const ContaNaoUltimoNivel = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !");
// The \r is a single carriage return that breaks the message before the last condition. It belongs
// to the key, so a translation entry has to contain it as well.
inline const char* const ObjetoCustoNaoPermitido = QT_TRANSLATE_NOOP("pcp::consumption", "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto custo não está ativo, por favor, verifique !");
inline const char* const ConsumoJaFechado = QT_TRANSLATE_NOOP("pcp::consumption", "ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.");
// Our own: another workstation finished or reopened the same consumption meanwhile.
inline const char* const FinalizadoPorOutroUsuario = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! O consumo de insumos desta Ordem de Produção já foi finalizado por outro usuário.");
inline const char* const ReabertoPorOutroUsuario = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! O consumo de insumos desta Ordem de Produção já foi reaberto por outro usuário.");

// The "Insumos" button of the schedule and the order's "Consumo Insumos".
inline const char* const InsumosHint = QT_TRANSLATE_NOOP("pcp::consumption", "Finalizar o Consumo de Insumos");
inline const char* const UmaOpPorVez = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!");
// Used by ExibeConsumoDaOrdem, as an error, when the order has no end date and its line does not
// end orders in stages. %1 is the order number.
inline const char* const OrdemAindaNaoEncerrada = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!");
// Shown for an order that has a closing date, which is a later state than being ended: an ended
// order passes the check, a closed one does not.
inline const char* const OrdemFechada = QT_TRANSLATE_NOOP("pcp::consumption", "Operação não permitida! A Ordem de Produção >> %1 << está fechada.");
// The counterpart of OrdemAindaNaoEncerrada for lines that end orders in stages: there the missing
// item is an ending record, not the end date of the order.
inline const char* const OrdemSemEncerramento = QT_TRANSLATE_NOOP("pcp::consumption", "Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.");

} // namespace pcp::consumption

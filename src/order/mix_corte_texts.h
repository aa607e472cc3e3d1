/*
 * Keeps the source texts for adding a mix of cuts to an order and for removing one, under two
 * translation contexts. The first two captions belong to the order form's context and the rest to
 * the dialog's; dialogText looks up the latter only. The context passed in a lookup must be the
 * one the text was marked with, otherwise no translation is found.
 */
#pragma once

#include <QCoreApplication>

// The mix of cuts' texts, in the system's own words.
namespace pcp::order::mix_texts {

inline const char* const IncluiMixCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Inclui Mix Corte");
inline const char* const ExcluiMixCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Exclui Mix Corte");

// Has to stay equal to the context literal repeated in the dialog's entries below.
#define PCP_MIX_DIALOG "pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte"

// Returns `source` itself when no translation is installed for it. The two captions above are
// marked for another context and are not meant for this call.
inline QString dialogText(const char* source)
{
    return QCoreApplication::translate(PCP_MIX_DIALOG, source);
}

inline const char* const DialogCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Itens da Ordem de Produção - Mix Corte");
inline const char* const LoteCaption = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Lote");
inline const char* const ProcedenciaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Procedência");
// The two blanks between the words are part of the lookup key.
inline const char* const DataAbateCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Data  Abate");
inline const char* const MixCorteGroup = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Mix Corte");
inline const char* const CodigoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Código");
inline const char* const DescricaoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Descrição");
inline const char* const ProgramadoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Programado");
inline const char* const LoteNaoCadastrado =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Lote não Cadastrado!");
inline const char* const InformeLote =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Atenção! Informe o campo Lote!");
inline const char* const InformeProcedencia =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", "Atenção! Informe o campo Procedência!");

} // namespace pcp::order::mix_texts

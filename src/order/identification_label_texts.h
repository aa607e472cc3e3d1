/*
 * Supplies the source texts for printing identification labels and for refusing a layout, marked
 * for translation and looked up later by context and exact source text.
 */
#pragma once

#include "order_detail_texts.h"

// The identification labels' texts, in the system's own words.
namespace pcp::order::detail_texts {

inline const char* const ImprimeEtiquetaCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Imprime Etiqueta de Identificação");
inline const char* const ImprimirMenuItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Imprimir");
// A translation must keep %1, since it is the place QString::arg fills. The blank that ends the
// text is part of the lookup key.
inline const char* const LayoutInativo = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe",
                                                           "O Layout (%1) encontra-se inativo! Por favor, verifique! ");
inline const char* const LayoutSemParametros =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe",
                      "O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
// The quotes around the exclamation mark are literal characters and print after the value put in
// for %1.
inline const char* const LayoutCampoComErro =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe",
                      "Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : %1'!'");

} // namespace pcp::order::detail_texts

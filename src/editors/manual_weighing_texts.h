/*
 * Pairs Portuguese source texts with one Qt translation context. QT_TRANSLATE_NOOP leaves each
 * literal as it is and marks it for lupdate to collect; the words stay Portuguese until a caller
 * passes the constant to text(), which looks them up in the language installed at that moment. The
 * context in the macros and the one in text() have to be the same string, or the lookup misses and
 * the Portuguese comes back.
 */
#pragma once

#include <QCoreApplication>

// The manual weighing dialog's texts, in the system's own words.
namespace pcp::editors::manual_weighing_texts {

inline QString text(const char* source)
{
    return QCoreApplication::translate("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", source);
}

inline const char* const MateriaPrimaManualCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Matéria-Prima");
inline const char* const OpCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "OP");
inline const char* const LoteCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Lote");
inline const char* const ProdutoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Produto");
inline const char* const NumeroSequenciaCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Número(Sequencia)");
inline const char* const PesoCaption =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Peso");
inline const char* const ProdutoNaoMateriaPrima =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!");
// The %1 survives the lookup, so it is filled afterwards: text(LoteForaFamilia).arg("12") ends in
// "Família 12!" when no translation is installed. A translation has to keep the %1, or arg() has
// no place to put the family.
inline const char* const LoteForaFamilia =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Este Lote não pertence à Família %1!");
inline const char* const AtencaoTitle =
    QT_TRANSLATE_NOOP("pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual", "Atenção");

} // namespace pcp::editors::manual_weighing_texts

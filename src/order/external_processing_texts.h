/*
 * Holds the source texts of a tab about goods sent to an outside processor: captions, refusals,
 * column titles and the wording of fixed choices. Each constant is the plain source literal,
 * because QT_TRANSLATE_NOOP only marks it for Qt's translation tools; a translation has to be
 * looked up when the text is shown, under the same context. Context and source text together are
 * the key of that lookup, so a change to either, down to an accent or a space, leaves an existing
 * translation unfound. Being inline variables, the constants can be included in many source files
 * and stay one object each.
 */
#pragma once

#include "order_detail_texts.h"

// The external-processing tab's texts, in the system's own words.
namespace pcp::order::detail_texts {

inline const char* const EntidadeTerceiraCaption =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Entidade Terceira");
inline const char* const EntidadeNaoCadastrada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Entidade não cadastrada como Fornecedor ou Cliente!");
inline const char* const InformarEntidadeTerceiro =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário informar a entidade de terceiro!");
inline const char* const InformarNotasRemessa =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É Necessário Informar as Notas de Remessa!");
inline const char* const InformarNotaSaida =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É necessario informar a Nota de Saída.");
inline const char* const NotaJaLancada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Atenção! Esta nota já esta lançada para esta O.P!");
inline const char* const InformarNotaEntrada =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É necessario informar a Nota de Entrada.");
inline const char* const InformarTipoRetorno =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "É necessario informar o Tipo de Retorno");
// The compiler joins the two literals into one source text, and the space that ends the first
// keeps "Por" and "favor" apart in it.
inline const char* const TipoConsumoNaoPreenchido = QT_TRANSLATE_NOOP(
    "pcp::order::TF_ProgramacaoOrdemProducaoDetalhe",
    "Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por "
    "favor verifique!");
inline const char* const ProgramacaoProducaoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Programação da Produção");
inline const char* const ModeloTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Mod.");
inline const char* const EspecieNotaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Esp.");
inline const char* const SerieTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Série");
inline const char* const SituacaoNotaTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Situação");
inline const char* const ModoTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Modo");
inline const char* const CategoriaTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Categoria");
inline const char* const DestinatarioTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Destinatário");
inline const char* const RemetenteTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Remetente");
inline const char* const TipoRetornoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Tipo Retorno");
inline const char* const CodigoMaterialTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Cód. Material");
inline const char* const UnidadeNotaTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Und.");
inline const char* const CfopTitle = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "CFOP");
inline const char* const TipoCustoTitle =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Tipo Custo");
// Same words as returnKindsStatement gives for the stored codes, 'A' for this one and 'I' for the
// next. A new wording has to be made in both places, or the same code reads differently from one
// to the other.
inline const char* const AplicadoItem = QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Aplicado");
inline const char* const NaoAplicadoItem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Não Aplicado");
// This and the next three repeat the descriptions of costKindsStatement, in its order: 'MP', 'SV',
// 'IS' and 'EB'. The codes are what is stored; these are only what is read on screen.
inline const char* const MateriaPrimaCustoItem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Matéria-Prima");
inline const char* const ServicoCustoItem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Serviço");
inline const char* const InsumosCustoItem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Insumos");
inline const char* const EmbalagemCustoItem =
    QT_TRANSLATE_NOOP("pcp::order::TF_ProgramacaoOrdemProducaoDetalhe", "Embalagem");

} // namespace pcp::order::detail_texts

/*
 * Keeps the ticked ids and their captions in two parallel lists, which must change together
 * because equal positions belong together.
 */
#include "order_selection.h"

#include <QCoreApplication>

namespace pcp::schedule {
namespace {

const char* const LiberarOp = QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "&Liberar OP");
const char* const DesfazerLiberacao =
    QT_TRANSLATE_NOOP("pcp::schedule::TF_ProgramacaoOrdemProducao", "&Desfazer Liberação");

} // namespace

const char* OrderSelection::releaseCaption(bool released)
{
    return released ? DesfazerLiberacao : LiberarOp;
}

void OrderSelection::tick(qint64 id, bool released)
{
    ids_.append(id);
    // Translated at the moment of ticking, so the stored caption keeps that language.
    captions_.append(QCoreApplication::translate("pcp::schedule::TF_ProgramacaoOrdemProducao", releaseCaption(released)));
}

void OrderSelection::clear(qint64 id)
{
    // tick accepts duplicates, so an order ticked twice stays selected after one clear.
    const qsizetype at = ids_.indexOf(id);
    if (at < 0)
        return;
    ids_.removeAt(at);
    captions_.removeAt(at);
}

void OrderSelection::reset()
{
    ids_.clear();
    captions_.clear();
}

} // namespace pcp::schedule

#include "TF_ProgramacaoOrdemProducao.h"

#include <QEvent>

namespace pcp::schedule {

TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    resize(1024, 700);
    retranslate();
}

void TF_ProgramacaoOrdemProducao::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TF_ProgramacaoOrdemProducao::retranslate()
{
    setWindowTitle(tr("Programação de Produção"));
}

} // namespace pcp::schedule

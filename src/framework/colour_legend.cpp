/*
 * Shows one framed label per legend entry, coloured once at construction and given its text by
 * retranslate(), again on a language change. samples_ and entries_ run in parallel, so an index
 * means the same entry in both. The context and the meanings are kept as plain pointers and must
 * outlive the widget, as string literals do.
 */
#include "colour_legend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace pcp::framework {

ColourLegend::ColourLegend(const char* context, const QList<LegendEntry>& entries, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , entries_(entries)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    for (const LegendEntry& entry : entries_) {
        auto* sample = new QLabel(this);
        sample->setObjectName(QStringLiteral("Legenda_%1").arg(samples_.size() + 1));
        sample->setFrameShape(QFrame::Box);
        sample->setMargin(2);
        QPalette colours = sample->palette();
        if (entry.background.isValid()) {
            // A label does not fill its background by default, so the Window colour would not show
            // without this.
            sample->setAutoFillBackground(true);
            colours.setColor(QPalette::Window, entry.background);
        }
        if (entry.text.isValid())
            colours.setColor(QPalette::WindowText, entry.text);
        sample->setPalette(colours);
        row->addWidget(sample);
        samples_ << sample;
    }
    row->addStretch();
    retranslate();
}

void ColourLegend::retranslate()
{
    for (int index = 0; index < samples_.size(); ++index)
        samples_[index]->setText(QCoreApplication::translate(context_, entries_[index].meaning));
}

void ColourLegend::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace pcp::framework

#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;

namespace pcp::framework {

// One colour a screen gives its rows or cards, and what it means.
struct LegendEntry {
    QColor background; // invalid: the view's own
    QColor text;       // invalid: the view's own
    const char* meaning; // translated in the legend's context
};

// A row of samples telling what a planner's or a grid's colours mean, each
// drawn as the view draws it and named in the active language.
class ColourLegend : public QWidget {
    Q_OBJECT
public:
    // `context` is the translation context of the entries' meanings.
    ColourLegend(const char* context, const QList<LegendEntry>& entries, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const char* context_;
    QList<LegendEntry> entries_;
    QList<QLabel*> samples_;
};

} // namespace pcp::framework

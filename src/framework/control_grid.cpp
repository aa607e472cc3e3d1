/*
 * Shows a dataset as a fixed number of panels made of labels, with one row of real controls laid
 * over the current record's panel. The dataset's record number decides the position: the scroll
 * bar and clicks on a panel set it, and refresh() reads it back. refresh() then scrolls
 * firstVisible_ as needed, fills the labels and lets placeLiveRow() move the controls.
 * setRowControls() defines the columns, and signals from the data source trigger further
 * refreshes.
 */
#include "control_grid.h"

#include "data_aware_control.h"

#include "db/data_source.h"
#include "module/handler_guard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace pcp::framework {
namespace {

constexpr int rowHeight = 25;
constexpr int rowSpacing = 2;
constexpr int cellSpacing = 4;
constexpr int rowMargin = 2;

} // namespace

ControlGrid::ControlGrid(int visibleRows, QWidget* parent)
    : QFrame(parent)
    , rowsArea_(new QWidget(this))
    , liveRow_(new QWidget(rowsArea_))
    , scrollBar_(new QScrollBar(Qt::Vertical, this))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(rowsArea_, 1);
    layout->addWidget(scrollBar_);
    // Rows repeat every 25 + 2 = 27 pixels, so four visible rows need 108; eventFilter() places
    // the panels by the same step.
    rowsArea_->setMinimumHeight(visibleRows * (rowHeight + rowSpacing));
    rowsArea_->installEventFilter(this);

    auto* liveLayout = new QHBoxLayout(liveRow_);
    liveLayout->setContentsMargins(rowMargin, 1, rowMargin, 1);
    liveLayout->setSpacing(cellSpacing);
    liveLayout->addStretch(1);
    // The live row lies on top of a panel and must hide the labels beneath it.
    liveRow_->setAutoFillBackground(true);
    liveRow_->hide();

    for (int i = 0; i < visibleRows; ++i) {
        Panel panel;
        panel.frame = new QFrame(rowsArea_);
        panel.frame->setFrameStyle(QFrame::Panel | QFrame::Plain);
        auto* panelLayout = new QHBoxLayout(panel.frame);
        panelLayout->setContentsMargins(rowMargin, 1, rowMargin, 1);
        panelLayout->setSpacing(cellSpacing);
        panelLayout->addStretch(1);
        panel.frame->installEventFilter(this);
        panels_ << panel;
    }
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int row) {
        // refresh() moves the scroll bar itself, which lands here again; the flag keeps that from
        // being taken as a user's scroll.
        if (refreshing_ || !source_ || !source_->dataset() || !source_->dataset()->isActive())
            return;
        module::runGuarded([&] { source_->dataset()->setRecNo(row + 1); });
        // Scroll values count from 0 and record numbers from 1. Refreshing afterwards also puts
        // the bar back if the dataset did not move.
        refresh();
    });
}

void ControlGrid::setDataSource(db::DataSource* source)
{
    // Otherwise the former source would go on refreshing this grid.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::dataChanged, this, &ControlGrid::refresh);
        connect(source_, &db::DataSource::currentRowChanged, this, &ControlGrid::refresh);
        connect(source_, &db::DataSource::stateChanged, this, &ControlGrid::refresh);
    }
    refresh();
}

void ControlGrid::setRowControls(const QList<DataAwareControl*>& controls)
{
    controls_ = controls;
    auto* liveLayout = static_cast<QHBoxLayout*>(liveRow_->layout());
    for (DataAwareControl* control : controls) {
        QWidget& widget = control->widget();
        // The live row becomes the widget's parent and so deletes it with itself.
        widget.setParent(liveRow_);
        // Inserted before the trailing stretch, which stays last and keeps the controls to the
        // left.
        liveLayout->insertWidget(liveLayout->count() - 1, &widget);
        for (Panel& panel : panels_) {
            auto* cell = new QLabel(panel.frame);
            // Copies the control's width as it is now, so widths have to be set before this call
            // for labels and controls to line up.
            cell->setFixedWidth(widget.width());
            cell->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            cell->setAutoFillBackground(true);
            cell->setBackgroundRole(QPalette::Base);
            // Lets a press on a label through to the panel frame, where the event filter waits for
            // it.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* panelLayout = static_cast<QHBoxLayout*>(panel.frame->layout());
            panelLayout->insertWidget(panelLayout->count() - 1, cell);
            panel.cells << cell;
        }
    }
    refresh();
}

QString ControlGrid::cellText(int panel, int column) const
{
    return panels_[panel].cells[column]->text();
}

void ControlGrid::refresh()
{
    refreshing_ = true;
    db::Dataset* rows = source_ ? source_->dataset() : nullptr;
    const bool active = rows && rows->isActive();
    const int count = active ? rows->recordCount() : 0;
    const int current = active ? rows->recNo() - 1 : -1;
    // Scrolls just far enough to show the current row. With 5 panels from row 0, moving to row 7
    // makes firstVisible_ 3, showing rows 3 to 7.
    if (current >= 0 && current < firstVisible_)
        firstVisible_ = current;
    if (current >= firstVisible_ + visibleRows())
        firstVisible_ = current - visibleRows() + 1;
    // Pulls the view back when records have gone: with 8 left and 5 panels it starts at 3 at most,
    // and with fewer records than panels at 0.
    firstVisible_ = std::clamp(firstVisible_, 0, std::max(0, count - visibleRows()));

    for (int i = 0; i < visibleRows(); ++i) {
        const int row = firstVisible_ + i;
        for (int column = 0; column < controls_.size(); ++column) {
            // Looked up by name on each pass. A column without a matching field, or a panel past
            // the last record, shows empty text.
            const db::Field* field = active ? rows->findField(controls_[column]->dataField()) : nullptr;
            panels_[i].cells[column]->setText(field && row < count ? rows->displayTextAt(row, field->index())
                                                                   : QString());
        }
    }
    // The bar stands for the current record, not the first visible one, so its range covers all
    // the records.
    scrollBar_->setRange(0, std::max(0, count - 1));
    scrollBar_->setValue(std::max(0, current));
    refreshing_ = false;
    placeLiveRow();
}

void ControlGrid::placeLiveRow()
{
    db::Dataset* rows = source_ ? source_->dataset() : nullptr;
    const int panel = rows && rows->isActive() ? rows->recNo() - 1 - firstVisible_ : -1;
    // No active dataset, or a current record outside the panels: there is nothing to lay the
    // controls over.
    if (panel < 0 || panel >= visibleRows()) {
        liveRow_->hide();
        return;
    }
    liveRow_->setGeometry(panels_[panel].frame->geometry());
    // The panels were created after the live row and would otherwise be stacked above it.
    liveRow_->raise();
    liveRow_->show();
}

void ControlGrid::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeLiveRow();
}

bool ControlGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The panels are in no layout, so they are placed by hand once the area has its new size, and
    // the live row follows its panel.
    if (watched == rowsArea_ && event->type() == QEvent::Resize) {
        for (int i = 0; i < visibleRows(); ++i)
            panels_[i].frame->setGeometry(0, i * (rowHeight + rowSpacing), rowsArea_->width(), rowHeight);
        placeLiveRow();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < visibleRows(); ++i) {
            if (watched == panels_[i].frame) {
                panelClicked(i, static_cast<QMouseEvent*>(event)->position().toPoint().x());
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ControlGrid::panelClicked(int panel, int x)
{
    db::Dataset* rows = source_ ? source_->dataset() : nullptr;
    const int row = firstVisible_ + panel;
    if (!rows || !rows->isActive() || row >= rows->recordCount())
        return;
    module::runGuarded([&] { rows->setRecNo(row + 1); });
    // The move may not have taken place; the focus then stays where it is, rather than going to a
    // control that shows another record.
    if (rows->recNo() != row + 1)
        return;
    for (int column = 0; column < controls_.size(); ++column) {
        // The first cell whose right edge lies beyond the click wins, so a click in the gap after
        // a cell goes to the next column and one past the last cell to the last column.
        if (x < panels_[panel].cells[column]->geometry().right() || column == controls_.size() - 1) {
            controls_[column]->widget().setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

} // namespace pcp::framework

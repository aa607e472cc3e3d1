#pragma once

#include <QStringList>
#include <QWidget>

namespace pcp::framework {

// The strip above a grid naming the columns it is grouped by, outermost
// first, or inviting the user to group when it is not grouped.
class GroupByBox : public QWidget {
    Q_OBJECT

public:
    explicit GroupByBox(QWidget* parent = nullptr);

    void setCaptions(const QStringList& captions);
    QStringList captions() const { return captions_; }
    void setHint(const QString& hint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList captions_;
    QString hint_;
};

} // namespace pcp::framework

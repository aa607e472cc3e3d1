#pragma once

#include <QWidget>

namespace pcp::schedule {

// The production schedule of a line: the window the host opens.
class TF_ProgramacaoOrdemProducao : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

} // namespace pcp::schedule

#pragma once

#include "lookup_dialog_base.h"

#include <QStringList>
#include <optional>

namespace pcp::framework {

enum pgStyleMultiplaSelecao { pgSingleMultiplaSelecao = 0, pgWordSearchMultiplaSelecao = 1 };

// The multiple-choice lookup, created by its caller for one use.
class TF_PesquisaMultiplaSelecao5 : public LookupDialogBase {
    Q_OBJECT

public:
    explicit TF_PesquisaMultiplaSelecao5(QWidget* parent = nullptr);

    QToolButton* B_SelecionarTudo = nullptr;

    // As TF_PesquisaGlobal5::Open, returning column `ResultField` of every
    // selected row in the order the rows were selected (an empty list when
    // none is); nothing when the user cancels.
    std::optional<QStringList> Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyleMultiplaSelecao Style, const QString& OrderField,
                                    const QVariantMap& parameters = {});

    void B_SelecionarTudoClick();

protected:
    void retranslate() override;
};

} // namespace pcp::framework

#pragma once

#include "lookup_dialog_base.h"

#include <QVariant>

namespace pcp::framework {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The single-choice lookup every screen uses, one per loaded module.
class TF_PesquisaGlobal5 : public LookupDialogBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Shows the rows of `SQL` (its `:NAME` parameters taken from
    // `parameters`) and returns column `ResultField` (1-based, in the
    // statement's order) of the row chosen with OK; a null QVariant when the
    // user cancels. `DefaultField` and `DefaultOperator` (1-based) preselect
    // the search; `OrderField` (may be empty) orders the rows at first.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField, const QVariantMap& parameters = {});
};

// The loaded module's lookup; throws when none exists (before the load step
// or after LibExit).
TF_PesquisaGlobal5& F_PesquisaGlobal5();
// The load step registers the dialog it creates; LibExit clears it (null).
void registerF_PesquisaGlobal5(TF_PesquisaGlobal5* dialog);

} // namespace pcp::framework

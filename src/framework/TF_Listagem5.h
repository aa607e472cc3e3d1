#pragma once

#include "TF_Relatorio_Default5.h"

#include <QString>
#include <vector>

namespace pcp::framework {

// One column of a list as the listing prints it.
struct ListingColumn {
    QString title;
    QString fieldName;
    double width = 0; // report units, the grid's pixels
    // Numbers and dates print with the alternate (right) alignment.
    bool alternateAlignment = false;
};

// A plain listing of any list: one header label and one data text per
// column, laid left to right in the columns' order.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    // Fills the column header and detail bands from the columns, reading the
    // rows of `dataset`. A listing too wide for a portrait page turns to
    // landscape; columns that still do not fit are left out.
    void CriaRelatorio(db::Dataset& dataset, const std::vector<ListingColumn>& columns);
    // The title: "Listagem " followed by the caption of the listed screen.
    void setScreenCaption(const QString& caption);

    // Builds the listing of a screen's list, shows it in the preview and
    // releases both, also after an error.
    static void preview(db::Dataset& dataset, const std::vector<ListingColumn>& columns, const QString& screenCaption,
                        std::function<QImage()> logo);
};

} // namespace pcp::framework

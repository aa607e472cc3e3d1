#pragma once

#include <QString>
#include <QStringList>

namespace pcp::framework {

// A caption over consecutive visible columns of a banded grid. A band whose
// columns are all hidden is not drawn; an empty caption draws an empty band.
struct GridBand {
    QString caption;
    QStringList fieldNames;
    bool visible = true;
};

} // namespace pcp::framework

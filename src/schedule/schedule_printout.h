#pragma once

#include "framework/report_definition.h"
#include "framework/report_layout.h"

#include <QDateTime>
#include <QImage>
#include <QVariant>
#include <functional>
#include <memory>

namespace pcp::db {
class Dataset;
class Session;
}

namespace pcp::schedule {

// The production sheet of one order, printed from the schedule list: the
// order's header, the raw material weighed or planned for it (orders of
// origin 'P' only) and the products to produce, on landscape A4.
class SchedulePrintout {
public:
    explicit SchedulePrintout(db::Session& session);
    ~SchedulePrintout();
    SchedulePrintout(const SchedulePrintout&) = delete;
    SchedulePrintout& operator=(const SchedulePrintout&) = delete;

    // Shows the sheet of the order in the report preview and closes the
    // datasets again afterwards, also after an error.
    void print(const QVariant& idTabelaPcp);

    // The pages of the sheet of the order, as printed at `printedAt`.
    framework::ReportLayout render(const QVariant& idTabelaPcp, const QDateTime& printedAt);

    void closeDatasets();

    // The company logo; asked once per run. Empty, or a null image, prints none.
    std::function<QImage()> LogotipoEmpresa;
    // The login printed in the page footer.
    std::function<QString()> UsuarioBanco;

    std::unique_ptr<db::Dataset> Q_Relatorio;
    std::unique_ptr<db::Dataset> Q_Desossa;
    std::unique_ptr<db::Dataset> Q_ItemProducao;

private:
    // Built for each run, so the captions follow the language in use.
    void createReport();
    void setOrder(const QVariant& idTabelaPcp);

    std::unique_ptr<framework::ReportDefinition> ppReport1;
    std::unique_ptr<framework::ReportDefinition> ppSubMateriaPrima;
    std::unique_ptr<framework::ReportDefinition> ppSubProdutos;
};

} // namespace pcp::schedule

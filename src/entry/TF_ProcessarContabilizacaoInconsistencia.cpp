/*
 * Fills a grid with the rows of the inconsistency table and prints the same rows as a report. The
 * constructor chains dataset, data source and grid, and the print button hands that dataset to an
 * AccountingInconsistencyReport. The query therefore serves both outputs: the grid reads the
 * shortened descricao, the report the full descricao_erro. Company name and period are worked out
 * once, at construction, and read again at each print.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "accounting_inconsistency_report.h"

#include "framework/data_grid.h"
#include "framework/report_output.h"
#include "framework/report_renderer.h"

#include "module/TDataModule_Library.h"
#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"

#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::entry {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(900, 480);

    Q_Inconsistencia = new db::Dataset(module::DataModule_Library().Database1(), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // i.* keeps descricao_erro whole for the report, while the alias descricao gives the grid at
    // most 250 characters. Both names are used as field names elsewhere, so renaming either breaks
    // a column. The order by decides the row order.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from valto_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral(" order by i.data, i.especie")});
    DS_Inconsistencia = new db::DataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new framework::DataGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);
    cxGrid1->setDataSource(DS_Inconsistencia);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), 0);
    B_Sair->setProperty("Tag", 1);
    // The click goes through runGuarded because Qt does not support exceptions that leave a slot.
    connect(B_Imprime, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_ImprimeClick(); }); });

    sEmpresaContabil = module::NomeEmpresa(double(module::EmpresaAtual()));
    const QString today = module::DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    // The period starts and ends on the server's current day, so on 5 March 2024 it reads
    // "05/03/2024 a 05/03/2024". The member is public and read only when printing, so a value set
    // before then is the one printed.
    sPeriodoContabil = today + QStringLiteral(" a ") + today;

    // Must come last, since it dereferences B_Imprime and cxGrid1. A virtual call made by the base
    // constructor could not have reached this override.
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    AccountingInconsistencyReport report(*Q_Inconsistencia, sEmpresaContabil, sPeriodoContabil);
    // The pages are laid out before a printer exists, because preparePrinter needs them to set the
    // printer up. The report only borrows the dataset, which outlives this call as a child of the
    // form.
    const framework::ReportLayout pages = framework::renderReport(report, module::DataHoraServidor());
    QPrinter printer(QPrinter::HighResolution);
    framework::preparePrinter(pages, printer);
    // A false result ends the click with nothing painted.
    if (module::messages().defaultPrinter(printer))
        framework::paintReport(pages, printer);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    // The footer counts on this column rather than adding, as a sum of company codes would mean
    // nothing.
    framework::GridColumn empresa(QStringLiteral("codigo_empresa"), tr("Empresa"), 70);
    empresa.footerSummary = framework::GridSummaryKind::Count;
    empresa.summaryFormat = tr("Total:,0");
    // Captions are fixed when a GridColumn is built, so a language change needs the whole list
    // again. The widths add up to 870, within the 900 the constructor gives the window.
    cxGrid1->setColumns({empresa, framework::GridColumn(QStringLiteral("data"), tr("Data"), 130),
                         framework::GridColumn(QStringLiteral("chave"), tr("Chave"), 120),
                         framework::GridColumn(QStringLiteral("especie"), tr("Espécie"), 90),
                         framework::GridColumn(QStringLiteral("documento"), tr("Documento"), 100),
                         framework::GridColumn(QStringLiteral("descricao"), tr("Descrição"), 360)});
    cxGrid1->setFooterVisible(true);
}

} // namespace pcp::entry

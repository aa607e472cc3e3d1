/*
 * Lists, for reading only, the materials whose requested quantity was not covered by stock, and
 * can export the list to Excel. The constructor wires a query to a data source and a grid but
 * leaves the query closed. VerificaInsumosSemEstoque() loads the rows and tells the caller whether
 * there are any, so it has to run before the grid or the export has something to show.
 */
#include "TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include "framework/data_grid.h"
#include "framework/grid_export.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/data_source.h"
#include "db/dataset.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pcp::editors {

TF_ProgramacaoOrdemProducaoInsumosSemEstoque::TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoInsumosSemEstoque"));
    resize(860, 360);
    // The query runs on the shared library session. DIFERENCA is given without a sign: 10
    // requested with 4 in stock gives 6, and with a stock of -2 it gives 12. If either quantity is
    // null, the difference is null too.
    Q_InsumosSemEstoque = framework::namedQuery(
        module::DataModule_Library().Database1(), "Q_InsumosSemEstoque",
        {QStringLiteral("select I.CODIGO_MATERIAL, I.DESCRICAO, I.QTDE, I.QTDE_ESTOQUE, I.CODIGO_ALMOXARIFADO,"),
         QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA, ABS(I.QTDE - I.QTDE_ESTOQUE) DIFERENCA"),
         QStringLiteral("  from VALTO_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE I"),
         QStringLiteral(" order by I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO")},
        this);
    DS_InsumosSemEstoque = new db::DataSource(Q_InsumosSemEstoque, this);
    DS_InsumosSemEstoque->setObjectName(QStringLiteral("DS_InsumosSemEstoque"));

    cxGrid1 = new framework::DataGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_InsumosSemEstoque);
    // Refuses editing for each row and column, since the list is only a report.
    cxGrid1->setEditableHook([](int, const framework::GridColumn&) { return false; });
    btnExportarExcel = new QPushButton(ClientArea);
    btnExportarExcel->setObjectName(QStringLiteral("btnExportarExcel"));
    btnExportarExcel->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Guarded so that an exception from the export does not pass through Qt's signal delivery.
    connect(btnExportarExcel, &QPushButton::clicked, this,
            [this] { module::runGuarded([this] { btnExportarExcelClick(); }); });
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);
    layout->addWidget(btnExportarExcel, 0, Qt::AlignLeft);
    // Needed for more than the captions: the grid gets its columns there.
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque::retranslate();
}

TF_ProgramacaoOrdemProducaoInsumosSemEstoque::~TF_ProgramacaoOrdemProducaoInsumosSemEstoque() = default;

// Closing first makes open() run the query again, so that rows added since the last call are seen.
// The dataset stays open afterwards for the grid and the export.
bool TF_ProgramacaoOrdemProducaoInsumosSemEstoque::VerificaInsumosSemEstoque()
{
    Q_InsumosSemEstoque->close();
    Q_InsumosSemEstoque->open();
    return !Q_InsumosSemEstoque->isEmpty();
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::btnExportarExcelClick()
{
    // Before the first load, or with an empty list, the click does nothing and shows no message.
    if (Q_InsumosSemEstoque->isActive() && !Q_InsumosSemEstoque->isEmpty())
        framework::exportGridToExcel(*cxGrid1);
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Insumos Sem Estoque"));
    btnExportarExcel->setToolTip(tr("Exportar Dados para o Excel"));
    // Shared by the three quantity columns so that they can be compared digit by digit, with five
    // decimals: 2.5 is shown with the decimals 50000.
    const QString quantity = QStringLiteral(",0.00000");
    framework::GridColumn requisitado(QStringLiteral("QTDE"), tr("Requisitado"), 100);
    requisitado.displayFormat = quantity;
    framework::GridColumn estoque(QStringLiteral("QTDE_ESTOQUE"), tr("Estoque (Hoje)"), 100);
    estoque.displayFormat = quantity;
    framework::GridColumn diferenca(QStringLiteral("DIFERENCA"), tr("Diferença"), 100);
    diferenca.displayFormat = quantity;
    // A caption is part of its column, so a change of language replaces the whole set. The field
    // names must match the columns of the query, DIFERENCA included.
    cxGrid1->setColumns({framework::GridColumn(QStringLiteral("CODIGO_MATERIAL"), tr("Código"), 70),
                         framework::GridColumn(QStringLiteral("DESCRICAO"), tr("Material"), 260),
                         framework::GridColumn(QStringLiteral("CODIGO_ALMOXARIFADO"), tr("Almoxarifado"), 90),
                         framework::GridColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("UND"), 50), requisitado,
                         estoque, diferenca});
}

} // namespace pcp::editors

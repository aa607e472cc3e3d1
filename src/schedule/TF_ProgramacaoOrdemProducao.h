#pragma once

#include "order_activation.h"
#include "order_selection.h"

#include "order/closing_step.h"

#include "framework/TF_EntryGrid5.h"

#include <QVariant>
#include <array>
#include <functional>

class QDate;
class QDateEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace pcp::framework {
class DBLookupComboBox;
class DBPlanner2;
class DataGrid;
class PlannerDaySource;
}

namespace pcp::order {
class TF_ProgramacaoOrdemProducaoDetalhe;
struct EndingFacts;
}

namespace pcp::mother {
class TF_ProgramacaoOrdemProducaoDetalheMae;
}

namespace pcp::schedule {

// The production schedule of a line: the window the host opens. Orders of the
// chosen line as a generic list, a week planner or (industrialised lines) a
// grid by process.
class TF_ProgramacaoOrdemProducao : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducao() override;

    // True while the list is being reloaded.
    bool vAbrindoQuery = false;
    // The plant keeps its stock on line (configuration `estoque_on_line`).
    bool v_estoque_on_line = false;
    // The current order's side may change: it needs no stop reason or the
    // user gave one in this operation.
    bool AceitaMotivo = false;

    db::Dataset* Q_Empresa = nullptr;
    db::DataSource* DS_Empresa = nullptr;
    db::Dataset* Q_Parametros = nullptr;
    db::Dataset* Q_Funcionario = nullptr;
    // One mother order, which the mother-order screen edits.
    db::Dataset* Q_TabelaMae = nullptr;

    framework::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabGenerica = nullptr;
    QWidget* TabProgramada = nullptr;
    QWidget* TabIndustrializados = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    framework::DataGrid* cxGrid1 = nullptr;
    QDateEdit* cxDatePeriodo = nullptr;
    framework::DBPlanner2* DBPlanner2 = nullptr;
    framework::PlannerDaySource* DBWeekSource1 = nullptr;
    QDateEdit* edtDataInicio = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    framework::DataGrid* cxGrid2DBBandedTableView1 = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    QToolButton* b_copiar = nullptr;
    QToolButton* btnOPMae = nullptr;
    QToolButton* B_Encerrar = nullptr;
    QToolButton* B_Insumos = nullptr;
    QToolButton* b_fechar = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* btnLiberarOP = nullptr;
    QAction* Localiza1 = nullptr;

    // Orders ticked in the industrialised grid; emptied on every open of MainTable.
    OrderSelection selectedOrders;

    // Edits the list's current order.
    order::TF_ProgramacaoOrdemProducaoDetalhe* F_ProgramacaoOrdemProducaoDetalhe = nullptr;
    // Creates, edits and deletes the list's mother orders.
    mother::TF_ProgramacaoOrdemProducaoDetalheMae* F_ProgramacaoOrdemProducaoDetalheMae = nullptr;

    // New, edit and delete of orders run in the detail screen on MainTable.
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The production sheet of the current order (no column listing: the
    // screen registers no grid for it).
    void B_PrintClick() override;
    // Computes the theoretical consumption of the line's company for "Data Base".
    void SpeedButton1Click();
    // New orders from the current (or planner's) order, or from the ticked
    // orders of the industrialised grid.
    void b_copiarClick();
    void btnOPMaeClick();
    // Books the real consumption of the current order's inputs.
    void B_InsumosClick();
    // The template's rule, and "&Novo" off while the user has no permitted line.
    void Ativa_Desativa_Botoes() override;

    void B_LocalizaClick() override;

    // Moves the order of a planner item to `day`; refused for mother
    // orders, ended or closed orders and users without the update right.
    void DBPlanner2ItemMove(const QVariant& key, const QDate& day);
    // The close button follows the order of the selected planner item.
    void DBPlanner2ItemSelect();
    // Ticks (1) or clears (0) the box of every row of the industrialised grid.
    void SelecionarOP(int target);
    void InverterSelecaoOP();
    // Gives shift column `shift` the value `value` on every selected order
    // that has not ended, with its items and production orders.
    void atribuiTurno(const QString& shift, int value);

    // Makes the row of a planner key current.
    bool localizaItem(const QVariant& key);

    // Releases the selected orders, or sends them back to data entry, as
    // the button's caption says.
    void btnLiberarOPClick();

    // Ends every ticked order that is neither ended nor closed on the day
    // the user confirms (each on its own scheduled day where the line ends
    // orders on that day).
    void B_EncerrarClick();
    // Ends one order from the list; refusals of this order let the walk go on.
    bool EncerrarReabrirOP(const QDate& vDataEncerramentoOP, qint64 vId_Tabela_PCP);
    // Ends ('E') or reactivates ('R') `order` on `day`, all or nothing, after
    // its refusals and (ending) the box samples; false when it stopped.
    bool encerrarReatiavarOP(const QString& operacao, const order::EndingFacts& order, const QDate& day);

    // The "Ent" and "Saí" boxes of the current row were set to `value`:
    // starts or stops that side of every selected order.
    void cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int value);
    void cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int value);
    bool OPEncerrada(qint64 vIdTabelaPCP);

    // Closes ('F') or reopens ('R') every ticked order, as b_fechar's caption says.
    void b_fecharClick();
    // Closes or reopens the current order, then runs the outside ERP's
    // resource and undoes the action when the resource fails.
    void FecharReabrirOP(QChar operacao, QToolButton& btnFechar);
    // The close or reopen itself with its checks and announcements, in one
    // transaction; true when it was done.
    bool FecharReabrirOPOriginal(QChar operacao, QToolButton& btnFechar);
    // Sets what a close button does next for the current order.
    void setarCaptionBotaoFechar(QToolButton& pFechar);
    order::ClosingStep b_fecharModo = order::ClosingStep::Fechar;
    void AtivaDesativaEntrada(const ProductionControl& order, const QString& vMotivo);
    // `destination` (when not 0) takes the order's production in automatically.
    void AtivaDesativaSaida(const ProductionControl& order, const QString& vMotivo, qint64 destination = 0);

protected:
    void FormShow() override;
    void retranslate() override;

private:
    std::array<bool, 4> shiftColumnsVisible_{};
    bool shiftBandVisible_ = false;

    QWidget* createGenericTab();
    QWidget* createProgrammedTab();
    QWidget* createIndustrialisedTab();
    void createToolBarButtons();
    void bindMainTable();

    bool hasPermittedLine() const;
    QString currentLineProcessType() const;
    bool currentRowIsOrder() const;

    void Q_EmpresaAfterScroll();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterPost();
    void ReposicionarCalendario();
    // Makes the first order programmed on or after `day` the current one,
    // selected in the planner, so the buttons act on the order the user sees.
    void selectFirstOrderFrom(const QDate& day);
    void clickLocalizaWhenEnabled();
    void clickAlteraWhenEnabled();
    void excluiOpMae();
    // Shows the shift columns of the shifts the plant has.
    void AjustaQntdTurnos();
    void updateOrderButtons();
    bool industrialisedSelectionChanged(int row, const QVariant& value);
    bool detailShowing() const;
    // Sets SELECIONADO on every row in the grid's order, posting each.
    void walkSelection(const std::function<void(db::Dataset& row, int previousId)>& change);
    void reopenMainTable();

    struct SelectedOrder {
        qint64 id;
        int row;
        bool released;
    };
    // The ticked orders (not mother rows) in the grid's order, each once.
    QList<SelectedOrder> selectedOrderRows();
    void ativaDesativaSelecionadas(ActivationSide side, int value);
    // After a walk over the ticked orders: the list reloaded at the row that
    // was current, with `stillSelected` ticked again and the selection lists
    // emptied.
    void reopenKeepingSelection(const QVariantList& current, const QList<qint64>& stillSelected);
    order::ClosingStep closingStepOf(const QToolButton& button) const;
    void setClosingStep(QToolButton& button, order::ClosingStep step);
};

} // namespace pcp::schedule

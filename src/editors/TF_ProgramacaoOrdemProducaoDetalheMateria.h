#pragma once

#include "framework/TF_DetailGrid5.h"

#include "db/update_statements.h"

#include <QVariant>

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBNumericEdit;
class DataAwareControl;
class DataGrid;
}

namespace pcp::editors {

class RawMaterialEditorHost;

// One raw-material or leftover line of an order, entered or changed in a modal
// dialog whose controls are bound to the detail screen's current line. For a
// line already stored it also keeps, directly in the database, the slaughter
// lots, scale terminals and slaughter destinations tied to it. One instance
// serves every opening of its detail screen.
class TF_ProgramacaoOrdemProducaoDetalheMateria : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheMateria(RawMaterialEditorHost& host, db::DataSource* lines,
                                              QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateria() override;

    // The detail screen's two entries: a new line (inserted) or the current one.
    void openForNewLine();
    void openForLine();

    // ---- state of an opening
    bool vSobra = false;
    bool vProssuiProducao = false;

    // ---- queries
    db::Dataset* Q_DescricaoValorizacaoCusto = nullptr;
    db::Dataset* Q_LoteAbate = nullptr;
    db::Dataset* Q_Terminal = nullptr;
    db::Dataset* Q_Procedencias = nullptr;

    // ---- controls
    QLabel* lblProduto = nullptr;
    framework::DBEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    framework::DBEdit* edtDescricaoProduto = nullptr;
    framework::DBEdit* txtUnidadeMedida = nullptr;
    framework::DBNumericEdit* DBEdit1 = nullptr;
    framework::DBEdit* edtLote = nullptr;
    QToolButton* b_lote = nullptr;
    framework::DBEdit* edtDescricaoLote = nullptr;
    framework::DBEdit* DBEdit2 = nullptr;
    QToolButton* b_procedencia = nullptr;
    framework::DBEdit* edtDescricaoProcedencia = nullptr;
    QLabel* txtValorizacaoCusto = nullptr;
    framework::DBDateEdit* AdrockDBDateTimeEdit4 = nullptr;
    QFrame* pnlLoteAbate = nullptr;
    framework::DBEdit* DBEditLoteAbate = nullptr;
    QToolButton* b_loteAbate = nullptr;
    framework::DBEdit* edtDescricaoLoteAbate = nullptr;
    framework::DBEdit* DBEditLinhaProducaoAbate = nullptr;
    QToolButton* b_linhaProducaoAbate = nullptr;
    framework::DBEdit* edtDescricaoLinhaProducaoAbate = nullptr;
    QFrame* pnlRecepcaoProduto = nullptr;
    framework::DBEdit* DBEdit6 = nullptr;
    QToolButton* b_pesquisarecepcao = nullptr;
    framework::DBEdit* edtNomeFornecedor = nullptr;
    framework::DBEdit* DBTextPecuarista = nullptr;
    framework::DBEdit* DBEdit3 = nullptr;
    framework::DBMemo* DBMemo1 = nullptr;
    QLabel* lblSif = nullptr;
    framework::DBEdit* edtSif = nullptr;
    QLabel* lblNumeroCertificado = nullptr;
    framework::DBEdit* edtNumeroCertificado = nullptr;
    framework::DBEdit* edtRastreamento = nullptr;
    QToolButton* btnRastreamento = nullptr;
    QGroupBox* gbProdutoRastreado = nullptr;
    QFrame* pnlProcesso = nullptr;
    framework::DBEdit* edtProcesso = nullptr;
    QToolButton* btnProcesso = nullptr;
    framework::DBEdit* edtDescricaoProcesso = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tbExcecao = nullptr;
    QGroupBox* gbExcecao = nullptr;
    framework::DBCheckBox* cbxSobra = nullptr;
    framework::DBCheckBox* cbxIgnorar = nullptr;
    framework::DBCheckBox* chkLeituraEtiqueta = nullptr;
    QWidget* tbProcedencias = nullptr;
    framework::DataGrid* cxGridProcedencias = nullptr;
    QToolButton* btnSelecionarTodos = nullptr;
    QToolButton* btnDesmarcarTodos = nullptr;
    QToolButton* btnInverterSelecao = nullptr;
    QWidget* tbLoteAbate = nullptr;
    QTabWidget* pgLoteAbate = nullptr;
    framework::DBNumericEdit* edtLinhaAbate = nullptr;
    QToolButton* btnLinhaAbate = nullptr;
    QLabel* txtLinhaAbate = nullptr;
    framework::DataGrid* cxGridLoteAbate = nullptr;
    QToolButton* btnAdicionarLoteAbate = nullptr;
    QToolButton* btnExcluiLoteAbate = nullptr;
    QWidget* tbTerminal = nullptr;
    framework::DataGrid* cxGridTerminal = nullptr;
    QToolButton* btnAdicionarTerminal = nullptr;
    QToolButton* btnExcluirTerminal = nullptr;

    // ---- field rules (refusals throw EAbort)
    void DBEdit2Exit();
    void edtProdutoExit();
    void edtLoteExit();
    void DBEdit6Exit();
    void edtRastreamentoExit();
    void DBEditLoteAbateExit();
    void DBEditLinhaProducaoAbateExit();
    void edtLinhaAbateExit();
    void edtProcessoExit();
    void cbxSobraClick();
    // ---- lookups
    void btnProdutoClick();
    void b_loteClick();
    void b_procedenciaClick();
    void b_pesquisarecepcaoClick();
    void btnRastreamentoClick();
    void b_loteAbateClick();
    void b_linhaProducaoAbateClick();
    void btnLinhaAbateClick();
    void btnProcessoClick();
    // ---- links of a stored line, written at once
    void btnAdicionarLoteAbateClick();
    void btnExcluiLoteAbateClick();
    void btnAdicionarTerminalClick();
    void btnExcluirTerminalClick();
    // Selects (1) or clears (0) every allowed destination.
    void MarcaProcedencias(int selected);
    void btnInverterSelecaoClick();
    void B_NovoClick() override;

protected:
    void FormShow() override;
    void retranslate() override;

private:
    RawMaterialEditorHost& host_;
    db::Dataset& lines_;
    db::UpdateStatements inMemory_;
    // The terminal tab is removed for good once the company does not control terminals.
    bool terminalTabRemoved_ = false;

    QVariant line(const char* field) const;
    void setLine(const char* field, const QVariant& value);
    bool inserting() const;
    QString lotOperation() const;
    QString valuation() const;
    void createControls();
    QWidget* createLinksTabs();
    void connectHandlers();
    static void enableField(framework::DBEdit* field, QAbstractButton* button, bool enabled);
    // Every data-entry control of the dialog on or off, the quantity always on.
    void HabilitaCampos(bool enabled);
    void HabilitaRecepcaoCertificado(bool flag);
    void originRule();
    void receivingRule();
    void showTracedGroup(bool traced);
    // The links may change only for a user with the update right and a line the deboning has not weighed.
    bool linksWritable() const;
    void refuseUnlessLinksWritable() const;
    // Stores the line being edited (so that links have a line to hang from) and edits it again.
    void saveLineForLinks();
    // The tick of one destination row: rights, the line saved, then its link written.
    void setLinkDestination(int datasetRow, bool selected);
    void writeDestination(int datasetRow, bool selected);
    void reopenLinks();
    QVariant lookup(const QString& sql, const QVariantMap& parameters = {}, int resultColumn = 1);
};

} // namespace pcp::editors

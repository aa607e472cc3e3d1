#pragma once

#include "closing_step.h"

#include "order_editing.h"

#include "editors/item_editor_host.h"
#include "editors/raw_material_editor_host.h"

#include "framework/TF_DetailGrid5.h"

#include "db/update_statements.h"

#include <QColor>
#include <QDate>
#include <QVariant>
#include <functional>

class QAbstractButton;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QSplitter;
class QTabWidget;

namespace pcp::db {
class Session;
}

namespace pcp::framework {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBNumericEdit;
class DBRadioGroup;
class DataGrid;
struct GridColumn;
}

namespace pcp::editors {
class TF_ProgramacaoOrdemProducaoDetalheItem;
class TF_ProgramacaoOrdemProducaoDetalheMateria;
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
}

namespace pcp::order {

class TF_ProgramacaoOrdemProducaoDetalheInsumos;
struct EndingFacts;

// One production order: its header on the schedule list's current row, and
// its items, raw material, inputs, mixes, slaughter schedule, external
// processing and closing on tabs. Created once by the list; every show
// rebuilds what is visible and what may be changed from the order and its
// line.
class TF_ProgramacaoOrdemProducaoDetalhe : public framework::TF_DetailGrid5,
                                           public editors::ItemEditorHost,
                                           public editors::RawMaterialEditorHost {
    Q_OBJECT
public:
    // `listLines` is the list's query of production lines, positioned on the
    // line the user picked.
    TF_ProgramacaoOrdemProducaoDetalhe(db::Dataset& listLines, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    // The list's close-or-reopen routine ('F' closes, 'R' reopens); while
    // the list has none the close button stays hidden.
    std::function<void(QChar action, QToolButton& button)> fechaReabreOrdem;
    // Whether B_Fechar closes or reopens the order (or its newest ending row);
    // the list sets it.
    ClosingStep modoFechar = ClosingStep::Fechar;
    // The list's caption rule of a close button: after an ending B_Fechar
    // shows what closing the order (or its newest ending row) does next.
    std::function<void(QToolButton& button)> setarCaptionBotaoFechar;

    // ---- state other screens read
    QStringList sql_item_pcp;
    int v_versao_controle_estoque = 0;
    QString vFormaEntradaPadrao;
    bool habilitadoUE = false;
    QString situacao_anterior;
    QString sender_insert;
    int alterou_Item = 0;
    qint64 vid_linha_producao = 0;
    int distribuiProducaoOrdemVenda = 0;
    QVariant quantidade_anterior;
    QVariant Registro_Rotulo_Anterior;
    QString situacao_atual;
    bool inserindo = false;
    QVariant vIdOrdemVenda;
    QVariant vEmpresaOrdemVenda;
    QVariant id_endereco_almox;
    // What may be changed, as the last show, pause or release left it.
    OrderEditing edicao;

    // ---- queries
    db::Dataset* Q_Linha = nullptr;
    db::Dataset* Q_Parametros = nullptr;
    db::Dataset* Q_ParametroMateriais = nullptr;
    db::Dataset* Q_ItemTabelaPCP = nullptr;
    db::Dataset* Q_MateriaPrima = nullptr;
    db::Dataset* Q_MateriaPrimaManual = nullptr;
    db::Dataset* Q_Retorno = nullptr;
    db::Dataset* Q_Remessa = nullptr;
    db::Dataset* Q_TipoRetorno = nullptr;
    db::Dataset* Q_TipoCusto = nullptr;
    db::Dataset* Q_TurnoProducao = nullptr;
    db::Dataset* Q_EspecieEmbalagem = nullptr;
    db::Dataset* Q_TabelaPcpEncerramento = nullptr;
    db::Dataset* Q_Insumos = nullptr;
    db::Dataset* Q_MixCorte = nullptr;
    db::Dataset* Q_EscalaAbate = nullptr;
    db::Dataset* Q_FechamentoAutomatico = nullptr;
    db::Dataset* Q_FechamentoManual = nullptr;
    db::Dataset* Q_Status = nullptr;
    db::DataSource* DS_ItemTabelaPCP = nullptr;
    db::DataSource* DS_MateriaPrima = nullptr;
    db::DataSource* DS_MateriaPrimaManual = nullptr;
    db::DataSource* ds_insumos = nullptr;
    db::DataSource* DS_Status = nullptr;

    // ---- tool bar
    QToolButton* B_Pausar = nullptr;
    QToolButton* B_Fechar = nullptr;
    QToolButton* b_encerrarOpTendal = nullptr;
    QToolButton* B_LiberarProgramacao = nullptr;

    // ---- header
    QFrame* Panel1 = nullptr;
    framework::DBEdit* DBEditOrdem = nullptr;
    framework::DBEdit* DBEditAbertura = nullptr;
    QLabel* lblSituacao = nullptr;
    framework::DBEdit* DBEditEncerramento = nullptr;
    framework::DBEdit* DBEditFechamento = nullptr;
    framework::DBEdit* DBEditUsuarioFechamento = nullptr;
    framework::DBEdit* DBEdit6 = nullptr;
    QToolButton* b_linha = nullptr;
    framework::DBEdit* DBEditDescricaoLinha = nullptr;
    framework::DBDateEdit* DBEditProgramacao = nullptr;
    framework::DBEdit* DBEditDescricao = nullptr;
    framework::DBNumericEdit* DBEditPrioridade = nullptr;
    framework::DBRadioGroup* cxDBRadioGroup1 = nullptr;
    framework::DBMemo* DBMemoJustificativa = nullptr;
    framework::DBEdit* DBEditFamilia = nullptr;
    QToolButton* btnFamilia = nullptr;
    framework::DBEdit* DBEditDescricaoFamilia = nullptr;
    QFrame* pnlLoteAbateEtiqueta = nullptr;
    framework::DBCheckBox* chkLoteAbateEtiqueta = nullptr;
    QFrame* pnlTurnoProducao = nullptr;
    framework::DBCheckBox* chkTurno1 = nullptr;
    framework::DBCheckBox* chkTurno2 = nullptr;
    framework::DBCheckBox* chkTurno3 = nullptr;
    framework::DBCheckBox* chkTurno4 = nullptr;
    QFrame* pnlRecepcaoProdutos = nullptr;
    framework::DBEdit* DBEditRecepcao = nullptr;
    QToolButton* btnRecepcao = nullptr;
    framework::DBEdit* DBEditNomeFornecedor = nullptr;

    // ---- tabs
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabMixCorte = nullptr;
    QWidget* TabItensProduzir = nullptr;
    QWidget* TabMateriaPrima = nullptr;
    QWidget* TabEscalaAbate = nullptr;
    QWidget* tbInsumos = nullptr;
    QWidget* tbOutrosInsumosConjunto = nullptr;
    QWidget* tbFechamento = nullptr;
    QWidget* tb_BeneficiamentoEx = nullptr;
    QWidget* TabSobra = nullptr;
    framework::DataGrid* cxGridItens = nullptr;
    framework::DataGrid* cxGridMateriaPrima = nullptr;
    QGroupBox* gbMateriaPrimaManual = nullptr;
    framework::DataGrid* cxGridMateriaPrimaManual = nullptr;
    QFrame* pnlAtualizaMateriaPrima = nullptr;
    QToolButton* B_AtualizaMateriaPrima = nullptr;
    framework::DataGrid* cxGridSobra = nullptr;
    framework::DataGrid* cxGridEscalaAbate = nullptr;
    framework::DataGrid* cxGridMixCorte = nullptr;
    QFrame* pnlEncerramentoInsumos = nullptr;
    framework::DBLookupComboBox* cmbSituacaoParcial = nullptr;
    framework::DataGrid* cxGridInsumos = nullptr;
    QFrame* pnlEncerramentoInsumosConjunta = nullptr;
    framework::DBLookupComboBox* cmbEncerramentoProdConjunta = nullptr;
    framework::DataGrid* cxGridInsumosConjunto = nullptr;
    QToolButton* b_EncerrarFechamento = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QTabWidget* PageControlFechamento = nullptr;
    QWidget* tbsItensProduzidos = nullptr;
    QGroupBox* gbGrupoManual = nullptr;
    QGroupBox* gbAutomatico = nullptr;
    QWidget* tbsMPConsumida = nullptr;
    framework::DataGrid* cxGridFechamentoAutomatico = nullptr;
    framework::DataGrid* cxGridFechamentoManual = nullptr;
    framework::DataGrid* cxGridRemessa = nullptr;
    framework::DataGrid* cxGridRetorno = nullptr;

    // ---- items to produce (TF_ProgramacaoOrdemProducaoDetalhe_items.cpp and _item_rules.cpp)
    db::Dataset* Q_Verifica_Item = nullptr;
    db::Dataset* Q_Lote = nullptr;
    QToolButton* b_addItem = nullptr;
    QToolButton* b_modificaItem = nullptr;
    QToolButton* b_excluiItem = nullptr;
    QToolButton* btnAlterarTara = nullptr;
    QToolButton* btnSelecionarTodos = nullptr;
    QToolButton* btnDesmarcarTodos = nullptr;
    QToolButton* btnInverterSelecao = nullptr;
    editors::TF_ProgramacaoOrdemProducaoDetalheItem* F_ProgramacaoOrdemProducaoDetalheItem = nullptr;

    void b_addItemClick();
    void b_modificaItemClick();
    void b_excluiItemClick();
    void btnAlterarTaraClick();
    // One above the highest priority of the product among the order's other items.
    int geraPrioridadeProducao(qint64 sequencialProduto, qint64 idItemTabelaPcp, qint64 idTabelaPcp) override;
    // Raises when the sales order's slaughter destination limits what is produced for it.
    bool validaDestinoOP(qint64 pIdOrdemVenda);
    void AtualizaValoresItem();
    bool VerifcaProducaoItem();
    bool VerificaLoteAbateObrigatorio();

    // Sets the shift column `vTurno` ("TURNO1".."TURNO4") to `vValor` on every
    // item and raw-material line of the order, both or neither, then reloads
    // both at the rows that were current.
    void AtualizaTurnoItens(const QString& vTurno, int vValor, qint64 idTabelaPcp);

    // The enabling rules; the list and the order actions rerun some of them.
    void ExibeOperacao();
    void HabilitaBotoes();
    void VerificaSituacao();
    void VerificaReprocesso();
    void HabilitaTabMateriaPrima();
    void HabilitaTabEscala();
    void ExibeAbasInsumos();
    void ExibeLoteAbateEtiqueta();
    void ExibeTurnoProducao();
    void AjustaQntdTurnos();
    void ExibeRecepcaoProdutos();
    void OrganizaAbas();

    // Reopens `query` at the row that was current; a failure is logged and
    // leaves the query as the reopen left it.
    static void AtualizaMantendoPosicao(db::Dataset& query);

    // Field exits and lookups of the header (refusals throw EAbort).
    void DBEditFamiliaExit();
    void btnFamiliaClick();
    void DBEdit6Exit();
    void b_linhaClick();
    void DBEditRecepcaoExit();
    void btnRecepcaoClick();
    void cxDBRadioGroup1Exit();
    void DBEditProgramacaoExit();
    // A header shift check box was ticked or cleared.
    void chkTurnoClick(int shift);

    // ---- raw material and leftovers (TF_ProgramacaoOrdemProducaoDetalhe_raw_material.cpp and _raw_material_rules.cpp)
    QToolButton* b_addMateria = nullptr;
    QToolButton* b_modificaMateria = nullptr;
    QToolButton* b_excluiMateria = nullptr;
    QToolButton* btnAdicionaSobra = nullptr;
    QToolButton* btnAlteraSobra = nullptr;
    QToolButton* btnExcluiSobra = nullptr;
    editors::TF_ProgramacaoOrdemProducaoDetalheMateria* F_ProgramacaoOrdemProducaoDetalheMateria = nullptr;
    // The line being entered or changed is a leftover; set before each entry.
    bool vSobra = false;
    // Adds or changes a line in the editor, leftover or not.
    void addRawMaterial(bool leftover);
    void changeRawMaterial(bool leftover);
    // Regenerates the raw material from the items' technical sheets.
    void B_AtualizaMateriaPrimaClick();
    void atualizaMateriaPrima();
    // Deletes the current raw-material (or, from the leftover tab, leftover) line.
    void b_excluiMateriaClick();
    // Deboning weighings exist for the raw-material line.
    bool existePesagemDesossa(const QVariant& idOrdemProducao) override;

    // ---- manual deboning weighings (TF_ProgramacaoOrdemProducaoDetalhe_manual_weighing.cpp)
    QToolButton* btnAdicionaMateriaPrimaManual = nullptr;
    QToolButton* btnExcluiMateriaPrimaManual = nullptr;
    editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual =
        nullptr;
    void btnAdicionaMateriaPrimaManualClick();
    void btnExcluiMateriaPrimaManualClick();

    // ---- identification labels
    QToolButton* b_imprime_etiqueta = nullptr;
    QAction* Imprimir1 = nullptr; // the items grid's pop-up entry "Imprimir"
    // The label of each selected item's product, in the order of selection.
    void b_imprime_etiquetaClick();
    // Prints the label the company's layout makes for one product.
    void ImprimeEtiqueta(const QString& codigo_produto);

    // ---- mix of cuts
    QToolButton* SpeedButton4 = nullptr; // "Inclui Mix Corte"
    QToolButton* SpeedButton6 = nullptr; // "Exclui Mix Corte"
    void SpeedButton4Click();
    void SpeedButton6Click();
    // ---- external processing (TF_ProgramacaoOrdemProducaoDetalhe_external_processing.cpp)
    db::Dataset* Q_RemessaItens = nullptr;
    db::Dataset* Q_RetornoItens = nullptr;
    framework::DBEdit* edtEntidadeTerceira = nullptr;
    QToolButton* btnEntidadeTerceira = nullptr;
    framework::DBEdit* edtNomeEntidadeTerceira = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Inclui Item", remittance
    QToolButton* SpeedButton3 = nullptr; // "Exclui Item", remittance
    QToolButton* SpeedButton5 = nullptr; // "Inclui Item", return
    QToolButton* SpeedButton7 = nullptr; // "Exclui Item", return
    framework::DataGrid* cxGridRemessaItens = nullptr;
    framework::DataGrid* cxGridRetornoItens = nullptr;
    // The outside processor: its code must be an active client or supplier.
    void edtEntidadeTerceiraExit();
    void btnEntidadeTerceiraClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    // The "Documento" buttons: choose the note of the current remittance or return.
    void cxGridRemessaNOTA_SAIDAButtonClick();
    void cxGridRetornoNOTA_ENTRADAButtonClick();
    // ---- inputs (TF_ProgramacaoOrdemProducaoDetalhe_inputs.cpp)
    QToolButton* b_AtualizaInsumos = nullptr;
    QToolButton* b_adicionarInsumo = nullptr;
    QToolButton* b_excluirInsumo = nullptr;
    QToolButton* btnAtualizarInsumosProdConjunta = nullptr;
    QToolButton* btnAddInsumosProdConjunta = nullptr;
    QToolButton* btnExcluirInsumosProdConjunta = nullptr;
    // Takes the place of the current input grid when the inputs cannot be computed.
    QLabel* lblMensagem = nullptr;
    TF_ProgramacaoOrdemProducaoDetalheInsumos* F_ProgramacaoOrdemProducaoDetalheInsumos = nullptr;

    // Recomputes the order's inputs from its items' technical sheets
    // (`encerrando` while the order is being ended) and reloads them.
    void atualizaInsumos(bool encerrando);
    void b_AtualizaInsumosClick();
    void b_adicionarInsumoClick();
    // Deletes the selected inputs entered by hand; computed ones are refused by name.
    void b_excluirInsumoClick();
    // The order has an item of the product / an input of the material for
    // the product (no product counting as 0 on both sides).
    bool verificaProdutoExisteFicha(const QVariant& sequencialProduto, const QVariant& idTabelaPcp);
    bool verificaMaterialExisteFicha(const QVariant& sequencialProduto, const QVariant& idTabelaPcp,
                                     const QVariant& codigoMaterial);

    // ---- ending and reactivating production (TF_ProgramacaoOrdemProducaoDetalhe_ending.cpp)
    // Ends or reactivates the order as b_EncerrarFechamento's mode says; on
    // lines that end orders in stages through the partial-endings dialog.
    void b_EncerrarFechamentoClick();
    void b_encerrarOpTendalClick();
    // False when the order may not be ended or reactivated.
    bool encerrarReabrirOP();
    // Records an ending row ('E' in progress, 'F' final) dated `pData`;
    // refusals show their box and throw EAbort.
    void inserirEncerramentoParcial(const QString& pTipoEncerramento, const QDate& pData);
    // The day typed in the partial-endings dialog, for a final ending from it.
    QDate dataEncerramentoParcial;

    // ---- closing tab (TF_ProgramacaoOrdemProducaoDetalhe_closing_tab.cpp)
    db::Dataset* Q_MPConsumida = nullptr;
    db::Dataset* Q_PesadaSaidaDesossa = nullptr;
    framework::DataGrid* cxGridMPConsumida = nullptr;
    // Reopens what the order produced and consumed, then arranges the groups.
    void AtualizaFechamento();
    // "Consumo Insumos": the input consumption of the order up to its ending.
    void SpeedButton2Click();

    void B_PausarClick();
    void B_FecharClick();
    // Releases the order to the shop floor or sends it back to data entry,
    // as the button's mode says.
    void B_LiberarProgramacaoClick();
    void B_NovoClick() override;
    void B_GravaClick() override;

    // ---- what the item editor reads and hands back
    QVariant order(const char* field) const override;
    QVariant chosenLine(const char* field) const override;
    db::Dataset& items() override { return *Q_ItemTabelaPCP; }
    QVariant lineFlag(const char* field) const override;
    bool orderHasItems() override;
    QVariant currentRawMaterialSif() const override;
    bool ueEnabled() const override { return habilitadoUE; }
    db::Dataset& reopenLot(const QVariant& company, const QVariant& number, const QString& operation) override;
    void rememberItemAtOpening(const QVariant& quantity, const QVariant& labelRegistration) override;
    void setSenderInsert(const QString& sender) override { sender_insert = sender; }
    void itemWritten() override;
    void itemCommitted() override;
    // ---- what the raw-material editor reads
    QVariant companyParameter(const char* field) const override;
    bool leftoverMode() const override { return vSobra; }

protected:
    void FormShow() override;
    // Also while read-only: the screen must show the order it is given.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    db::Dataset& listLines_;
    db::UpdateStatements updItemTabelaPCP_;
    db::UpdateStatements updMateriaPrima_;
    db::UpdateStatements updMixCorte_;
    db::UpdateStatements updInsumos_;
    db::UpdateStatements updRemessa_;
    db::UpdateStatements updRetorno_;
    db::UpdateStatements updRetornoItens_;
    bool tabAreaHidden_ = false;
    // The line lets the user choose the slaughter lot on labels and the order
    // has no produced box yet.
    bool slaughterLotChoice_ = false;
    // The operations the chosen line offers, in the radio group's order.
    QStringList offeredOperations_;
    // Two-way buttons: the mode, from which the caption follows.
    bool pauseReactivates_ = false;
    bool endReactivates_ = false;
    bool releaseUndoes_ = false;
    // Reclassification names the raw-material and item tabs by direction.
    bool originDestinationCaptions_ = false;

    // The module's shared session, on which every query of the screen runs.
    static db::Session& session();
    db::Dataset* query(const char* name, const QStringList& sql);
    db::DataSource* dataSource(const char* name, db::Dataset* rows);
    void createHeader();
    void createToolBarButtons();
    void createTabs();
    QWidget* createItemsTab();
    QToolButton* createLabelPrintButton(QWidget* page);
    void createMixButtons();
    void retranslateMixButtons();
    // Stores the pending change of a mix row and the items and raw material
    // the order's mixes then need, all or nothing, and shows them.
    void storeMixChange();
    QWidget* createRawMaterialTab();
    // Object names of an input tab and of its controls.
    struct InputsTabNames {
        const char* page;
        const char* closingPanel;
        const char* closingLabel;
        const char* closingChoice;
        const char* grid;
    };
    QWidget* createInputsTab(const InputsTabNames& names, QFrame*& closingPanel,
                             framework::DBLookupComboBox*& closingChoice, framework::DataGrid*& grid);
    QWidget* createClosingTab();
    QWidget* createExternalProcessingTab();
    void setExternalProcessingColumns();
    void retranslateExternalProcessing();
    // Buttons and grids of the tab, as the order's editing and read-only mode allow.
    void enableExternalProcessing();
    // The processor stays as it is while the order has remittances.
    void lockProcessorWhileRemitted();
    void reopenDocumentItems(db::Dataset& items);
    void Q_RemessaNewRecord();
    void Q_RemessaBeforePost();
    void Q_RetornoNewRecord();
    void Q_RetornoBeforePost();
    // Writes the posted or deleted link row (a return with its items' default
    // cost type) all or nothing, then shows the items again.
    void storeRemittanceChange();
    void storeReturnChange();
    // The order row and pending document rows are stored before a new document.
    void storePendingBeforeNewDocument();
    // An ending needs the cost type of every returned item; refusals throw EAbort.
    void refuseReturnItemsWithoutCostType();
    QWidget* createSingleGridTab(const char* name, framework::DataGrid*& grid, const char* gridName);

    QVariant row(const char* field) const;
    void setRow(const char* field, const QVariant& value);
    bool rowEditing() const;
    bool rowInserting() const;
    // The header may be changed: the order's state allows it and the user
    // has the right the row needs.
    bool headerWritable() const;
    // Read-only mode wins over every rule that enables a button.
    void enableUnlessReadOnly(QAbstractButton* button, bool enabled);
    void enableUnlessReadOnly(QAction* item, bool enabled);
    bool tabVisible(QWidget* tab) const;
    void setTabVisible(QWidget* tab, bool visible);
    // Puts the visible tabs in this order, the rest after them.
    void placeTabs(std::initializer_list<QWidget*> order);
    void reopenChildQueries();
    void applyLineFlags();
    // Column rules of the grids, rerun when a new language rebuilds the columns.
    void showRawMaterialProductColumns();
    void showTracedColumns();
    void applyEditing();
    // PESO_TOTAL and PESO_LIQUIDO from the quantity and the family's weight and yield.
    void recomputeWeights();
    void applyTabAreaForProcessType();
    void paintSituationLabel();
    void setTwoWayCaptions();
    void setOperationCaptions();
    void onTabChanged();
    void reopenClosingChoices();
    bool workflowOn() const;
    // A shift ticked in an item or raw-material row needs the same shift on the order.
    bool shiftCellAccepted(const QString& column, const QVariant& value, const char* refusal);
    void retranslateTabs();
    void setGridColumns();

    // ---- items
    bool itemEditorShown() const;
    QVariant item(const char* field) const;
    void setItem(const char* field, const QVariant& value);
    bool itemChanged(const char* field) const;
    // The items queries, handlers and editor, and the row of buttons over the grid.
    QLayout* createItemButtons(QWidget* page);
    void attachItemPopupMenu();
    void setItemGridColumns();
    void retranslateItems();
    void Q_ItemTabelaPCPAfterInsert();
    void Q_ItemTabelaPCPBeforeEdit();
    void Q_ItemTabelaPCPBeforePost();
    void Q_ItemTabelaPCPAfterPost();
    // Writes a posted (or deleted) item in a transaction of its own with what follows it, then commits.
    void writeItemChange(bool posted);
    // The grid's sales-order cell: lookup and typed value.
    void itemSalesOrderLookup();
    void writeLabelRegistrationAudit();
    void saveHeaderAfterItem();
    void updateItemTare(const QList<int>& rows, const QVariant& tare);
    // Set by a post that changed the product in the editor: the stored
    // produced quantity is cleared in the write of that post.
    bool clearProducedOnWrite_ = false;
    // The previous label registration of the item just written, for the audit row.
    QVariant auditedLabelRegistration_;
    bool auditPending_ = false;
    // ---- raw material
    void createRawMaterialButtons();
    void enableRawMaterialButtons();
    void retranslateRawMaterial();
    // The same columns on both tabs, then the shift columns.
    void setRawMaterialGridColumns(const QList<framework::GridColumn>& shiftColumns);
    QVariant rawMaterial(const char* field) const;
    void setRawMaterial(const char* field, const QVariant& value);
    bool rawMaterialChanged(const char* field) const;
    // An open activity period of the order on the shop floor.
    bool orderRunning();
    void Q_MateriaPrimaBeforeInsert();
    void Q_MateriaPrimaAfterInsert();
    void Q_MateriaPrimaBeforePost();
    void Q_MateriaPrimaAfterPost();
    // Refusals of deleting the current line, before anything is written.
    void checkRawMaterialDeletion();
    void deleteRawMaterial();
    // Set by the rules of a post: the items take this slaughter date and SIF in the post's write.
    bool slaughterDateToItems_ = false;
    // ---- manual weighings
    db::UpdateStatements updMateriaPrimaManual_;
    void createManualWeighingButtons();
    void setManualWeighingGridColumns();
    // Each order shown starts its series of weighings afresh.
    void forgetLastWeighing();
    // Saves the header and refuses an order whose production is closed.
    bool manualWeighingAllowed();
    void Q_MateriaPrimaManualAfterInsert();
    void Q_MateriaPrimaManualBeforePost();
    void writeManualWeighing();
    // ---- inputs
    void setUpInputs();
    void setInputColumns();
    void retranslateInputs();
    void enableInputButtons();
    // The input grids and their buttons, no message: as each order starts.
    void showInputGrids();
    // The line ends orders in stages, whose computed inputs belong to an ending.
    bool partialEndings() const;
    // The grid of the input tab being shown; null on any other tab.
    framework::DataGrid* currentInputsGrid() const;
    bool inputCellEditable(int row, const QString& field) const;
    QColor inputTextColour(int row) const;
    // "Descartar" and "Espécie" change only where the sheet allows it.
    bool inputChangeAllowed();
    // Reopens the inputs for one ending (0: all of them).
    void reopenInputs(const QVariant& ending);
    void Q_InsumosNewRecord();
    void Q_InsumosBeforePost();
    // ---- ending
    enum class EndingOutcome { Done, NotDone, Refused };
    EndingOutcome reactivateProduction(const EndingFacts& order);
    EndingOutcome endProduction(EndingFacts order);
    // The order's row, captions, buttons and tabs after it ended (or was reactivated).
    void showEndingChange(bool ended);
    // The header shows the order as an action stored it, still being edited
    // and with nothing to save.
    void showStoredOrder();
    // ---- closing tab
    void setUpClosingTab();
    void arrangeClosingGroups();
    void setClosingColumns();
    void setManualClosingColumns();
    QSplitter* closingGroups_ = nullptr;
    db::UpdateStatements updFechamentoManual_;
    void Q_FechamentoManualBeforePost();
};

} // namespace pcp::order

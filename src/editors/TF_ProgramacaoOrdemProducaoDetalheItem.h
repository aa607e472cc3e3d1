/*
 * Edits one row of a dataset shared with the screen that opens it: bound controls show the row,
 * while exit and click rules read it through item() and write it through setItem(). The lookup
 * buttons for language, layouts, chamber, address and process store the chosen key and then run
 * the exit rule of that field, so typed and picked values pass the same checks. The rules share
 * the row and the query datasets, several of which are reopened with the row's current keys. The
 * widget pointers start as null, so the controls must exist before the handlers are connected.
 */
#pragma once

#include "framework/TF_DetailGrid5.h"

#include <QVariant>

#include <exception>
#include <functional>
#include <vector>

// Pointers and references are all this header needs of these types; a source file that calls into
// a control must include that control's own header.
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace pcp::db {
class DataSource;
class Dataset;
}

namespace pcp::framework {
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBNumericEdit;
class DBRadioGroup;
class DataAwareControl;
class DataGrid;
}

namespace pcp::editors {

// Source of the order's fields and of the chosen production line's fields, such as the warehouse
// that limits the chamber and address lookups.
class ItemEditorHost;

// One item to produce of an order, entered or changed in a modal dialog whose
// controls are bound to the order detail screen's current item. One instance
// serves every opening of its detail screen, so each opening works out again
// which controls may be used.
class TF_ProgramacaoOrdemProducaoDetalheItem : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheItem(ItemEditorHost& host, db::DataSource* items, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheItem() override;

    // The detail screen's two entries: a new item (inserted into the items)
    // or the current one.
    void openForNewItem();
    void openForItem();

    // What the item rules of the detail screen need from the dialog.
    void focusProduct();
    void focusQuantity();
    void focusLot();
    void focusSalesOrder();
    bool salesOrderTextEmpty() const;
    // The traceability code of the item's SIF, slaughter date and the
    // order's slaughter lot.
    QVariant traceabilityCode();

    // ---- state kept between events
    QString vOldProduto;
    bool vDesabilitaTodosCamposParaEdicao = false;
    bool vAtivaCadProdutoSuprimento = false;

    // ---- queries
    db::Dataset* Q_Produto = nullptr;
    // CarregaFichaTecnica reads EXIBIR_FATOR_FICHA from it; with no row open the technical sheet
    // tab stays hidden.
    db::Dataset* Q_Parametros = nullptr;
    db::Dataset* Q_Linha = nullptr;
    db::Dataset* Q_Layout_Exp_OV = nullptr;
    db::Dataset* Q_Valida_Produto = nullptr;
    // Slaughter dates for the row's ID_TABELA_PCP. AbreDatasAbateOrdem must reopen it before
    // SugereDataAbate reads it, or the suggestion comes from the previous key.
    db::Dataset* Q_DataAbateLote = nullptr;
    // Languages of one product, reopened on each check of a language, so that a language counts as
    // known only for that product.
    db::Dataset* Q_Idioma = nullptr;
    db::Dataset* qryFichaTecnica = nullptr;
    db::Dataset* Q_Processo = nullptr;
    db::Dataset* Q_Unidade = nullptr;
    // Lines offered as destination. It is opened with the order's own line as its parameter, not
    // with the destination line stored in the item.
    db::Dataset* Q_LinhaProducaoDestino = nullptr;
    // Processes of the chosen destination line, so it has to be reopened whenever
    // ID_LINHA_PRODUCAO_DESTINO changes.
    db::Dataset* Q_ProcessoDestino = nullptr;

    // ---- header
    framework::DBEdit* DBEdit4 = nullptr;
    QToolButton* b_produto = nullptr;
    framework::DBEdit* DBEditNomeProduto = nullptr;
    QLabel* lbOrdemVenda = nullptr;
    framework::DBEdit* DBEdit17 = nullptr;
    QToolButton* b_contrato = nullptr;
    framework::DBEdit* DBEditDescricaoOrdemVenda = nullptr;
    QLabel* lbPrioridadeProducao = nullptr;
    framework::DBNumericEdit* edtPrioridadeProducao = nullptr;
    framework::DBNumericEdit* DBEdit12 = nullptr;
    // Its choice is followed through the row's TIPO_UNIDADE_MEDIDA and not through button clicks;
    // see connectHandlers.
    framework::DBRadioGroup* AdrockDBRadioGroup2 = nullptr;
    framework::DBEdit* DBEdit1 = nullptr;
    QToolButton* b_lote = nullptr;
    framework::DBEdit* DBEditDescricaoLote = nullptr;
    framework::DBRadioGroup* DBRadioSituacao = nullptr;
    QFrame* pnlProcesso = nullptr;
    framework::DBEdit* edtProcesso = nullptr;
    QToolButton* btnProcesso = nullptr;
    framework::DBEdit* DBEditDescricaoProcesso = nullptr;

    QTabWidget* PageControl1 = nullptr;
    // ---- "&Detalhes"
    QWidget* TabDetalhes = nullptr;
    framework::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    framework::DBDateEdit* AdrockDBDateTimeEdit3 = nullptr;
    framework::DBComboBox* DBComboBox1 = nullptr;
    framework::DBEdit* edtContraMarca = nullptr;
    QToolButton* btnContraMarca = nullptr;
    framework::DBCheckBox* DBCheckBox2 = nullptr;
    framework::DBCheckBox* DBCheckBox1 = nullptr;
    QLabel* lbDiasValidade = nullptr;
    framework::DBNumericEdit* spnDiasValidade = nullptr;
    QLabel* lbNomeDataValidade = nullptr;
    // Computed text only: base date plus DIAS_VALIDADE, worked out again by showExpiryDate and not
    // written to the item.
    QLabel* lbDataValidade = nullptr;
    QFrame* pnlDataAbate = nullptr;
    // Whether this field can be edited also decides if AtualizaRastreabilidade asks before it
    // replaces an existing code.
    framework::DBEdit* DBEdit18 = nullptr;
    framework::DBDateEdit* AdrockDBDateTimeEdit4 = nullptr;
    QFrame* PnlImprimeDataAbate = nullptr;
    framework::DBCheckBox* DBCheckDataAbateProducao = nullptr;
    framework::DBCheckBox* cbIMPRIME_RASTREABILIDADE = nullptr;
    framework::DBEdit* DBEdit20 = nullptr;
    framework::DBEdit* DBEdit22 = nullptr;
    framework::DBEdit* DBEdit21 = nullptr;
    QLabel* Label24 = nullptr;
    // Visible only while the unit type is "P"; with another type its TOLERANCIA is put back to 0.
    framework::DBNumericEdit* DBEdit5 = nullptr;
    framework::DBMemo* DBMemo1 = nullptr;
    // ---- "&Parâmetros Adicionais"
    QWidget* TabParametros = nullptr;
    framework::DBNumericEdit* DBEdit7 = nullptr;
    framework::DBRadioGroup* AdrockDBRadioGroup3 = nullptr;
    framework::DBNumericEdit* spnFatorRstDs = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    framework::DBNumericEdit* DBEditLimiteMinimoPeso = nullptr;
    framework::DBNumericEdit* DBEditLimiteMaximoPeso = nullptr;
    framework::DBNumericEdit* DBEditQtdMinimaPecas = nullptr;
    framework::DBNumericEdit* DBEditQtdMaximaPecas = nullptr;
    framework::DBEdit* DBEdit_Camara = nullptr;
    QToolButton* B_Camara = nullptr;
    framework::DBEdit* DBEditDescricaoCamara = nullptr;
    framework::DBEdit* DBEdit_Endereco = nullptr;
    QToolButton* B_Endereco = nullptr;
    framework::DBEdit* DBEditDescricaoEndereco = nullptr;
    framework::DBCheckBox* DBCheckEnderecar = nullptr;
    framework::DBCheckBox* ckbGeraConsumoAutomaticoOutraOP = nullptr;
    framework::DBLookupComboBox* cmbLinhaProducaoDestino = nullptr;
    framework::DBLookupComboBox* cmbProcessoDestino = nullptr;
    QGroupBox* grpbxPallet = nullptr;
    // CalculaQuantidadePallet fills it only while it is enabled, not read-only, and the pallet
    // label box is ticked.
    framework::DBNumericEdit* DBEdt_QtdeProduzidaPallet = nullptr;
    // Followed through UNIDADE_PRODUZIDA_PALLET on the row. A change of unit replaces the quantity
    // even if one was already entered.
    framework::DBRadioGroup* cxDBRdUnidadePallet = nullptr;
    framework::DBCheckBox* chkPalletDistinto = nullptr;
    framework::DBCheckBox* DBchkEtiquetaPallet = nullptr;
    QGroupBox* GroupBoxTaraPadrao = nullptr;
    framework::DBEdit* DBEditTaraPrimaria = nullptr;
    framework::DBEdit* DBEditTaraSecundaria = nullptr;
    framework::DBEdit* DBEditTaraTerciaria = nullptr;
    // A plain check box with no field behind it. Clearing it during editing empties both tares
    // that belong to the item.
    QCheckBox* chkModificarTara = nullptr;
    framework::DBNumericEdit* DBEdit11 = nullptr;
    framework::DBNumericEdit* DBEdit13 = nullptr;
    // ---- "&Layout Etiquetas"
    QWidget* TabLayout = nullptr;
    QLabel* lbLayoutProducao = nullptr;
    framework::DBEdit* DBEdit3 = nullptr;
    QToolButton* b_layoutP = nullptr;
    QLabel* lbLayoutEtiquetaSecundaria = nullptr;
    framework::DBEdit* edtLayoutEtiquetaSecundaria = nullptr;
    QToolButton* btnLayoutEtiquetaSecundaria = nullptr;
    framework::DBEdit* edtLayoutEtiquetaInterna = nullptr;
    QToolButton* btnLayoutEtiquetaInterna = nullptr;
    framework::DBEdit* EdtLayoutEtiquetaInternaSecundaria = nullptr;
    QToolButton* BtnEtiquetaInternaSecundaria = nullptr;
    framework::DBEdit* DBEdit2 = nullptr;
    QToolButton* b_idioma = nullptr;
    QFrame* pnlEtiquetaReprocesso = nullptr;
    framework::DBEdit* DBEdit19 = nullptr;
    QToolButton* b_layout_reprocesso = nullptr;
    QFrame* pnlLayoutPallet = nullptr;
    framework::DBEdit* edtLayoutEtiquetaPallet = nullptr;
    QToolButton* btnLayoutEtiquetaPallet = nullptr;
    // ---- "&Ficha Técnica"
    QWidget* TabFichaTecnica = nullptr;
    QTabWidget* PageControlFicha = nullptr;
    QWidget* TabItens = nullptr;
    // Filled from a one-off query result rather than bound to a dataset, so it keeps the old sheet
    // until CarregaFichaTecnica runs again.
    QTreeWidget* TreeList1 = nullptr;
    framework::DataGrid* cxGridProcesso = nullptr;
    framework::DataGrid* cxGridUnidade = nullptr;

    // ---- handlers
    void DBEdit4Enter();
    void DBEdit4Exit();
    void DBEdit17Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    // Exit rule for layouts with an active flag. The id is kept even when the layout is unknown or
    // inactive; activeOnly decides only whether an inactive layout still gets its description.
    void layoutExit(const char* idField, const char* descriptionField, bool activeOnly, const char* inactiveMessage,
                    framework::DBEdit* edit);
    // Stricter than layoutExit for an unknown id: both fields are emptied and EAbort is thrown. It
    // does not check whether the layout is active.
    void internalLayoutExit(const char* idField, const char* descriptionField, framework::DBEdit* edit);
    // A layout lookup (only active layouts, or all) for one of the layout fields.
    void layoutLookupFor(framework::DBEdit* edit, const char* idField, bool activeOnly);
    void AdrockDBDateTimeEdit3Exit();
    void AdrockDBDateTimeEdit4Exit();
    void spnDiasValidadeExit();
    void DBEdit_CamaraExit();
    void DBEdit_EnderecoExit();
    void edtProcessoExit();
    void cbIMPRIME_RASTREABILIDADEClick();
    void DBCheckDataAbateProducaoClick();
    void chkModificarTaraClick();
    void DBchkEtiquetaPalletClick();
    void cxDBRdUnidadePalletClick();
    void ckbGeraConsumoAutomaticoOutraOPClick();
    void AdrockDBRadioGroup2Click();
    void b_produtoClick();
    void b_contratoClick();
    void b_loteClick();
    void b_idiomaClick();
    void btnContraMarcaClick();
    void B_CamaraClick();
    void B_EnderecoClick();
    void btnProcessoClick();
    void B_NovoClick() override;
    void B_GravaClick() override;

    // ---- routines of the opening and the product rule
    void AbreDatasAbateOrdem();
    // Overwrites DATA_ABATE with the first date of Q_DataAbateLote and then renews the
    // traceability code. It relies on IMPRIME_RASTREABILIDADE already being 1 in the row.
    void SugereDataAbate();
    // Must follow every change of DATA_ABATE, because the code is derived from that date. It may
    // ask the user a question.
    void AtualizaRastreabilidade();
    // A true flag is not enough: the group stays locked while the pallet label check box itself is
    // disabled.
    void HabilitaPallet(bool flag);
    // Without force a quantity other than 0 is kept; with force it is worked out again.
    void CalculaQuantidadePallet(bool force);
    // Opens or closes both destination lists together with their editable look, so the two do not
    // drift apart.
    void habilitaGeraConsumoAutomaticoOutraOP(bool status);
    void CarregaFichaTecnica();
    void BloqueiaCamposCadastroProduto();
    void BloqueiaLayoutsProduto();
    void HabilitaContraMarca();
    void ValidaProdutoFamiliaRendimento();
    // The sales order's id when exactly one unshipped sales-order line has the product, else 0.
    qint64 OrdemVendaUnicaProduto(qint64 sequencialProduto);
    void ExibePrioridadeProducao(bool show);
    // A null base date hides the whole expiry group, as does an item without DIAS_VALIDADE.
    void showExpiryDate(const QVariant& baseDate);

protected:
    void FormShow() override;
    void OnCommit(int flag) override;
    void retranslate() override;

private:
    // Held by reference and not owned, like the dataset below: both must outlive the dialog, whose
    // handlers use them at any event.
    ItemEditorHost& host_;
    db::Dataset& items_;
    // While a locked item is being opened nothing is written into it.
    bool openingLocked_ = false;
    // The first error of an opening step, raised once every step has run.
    std::exception_ptr openingError_;

    QVariant item(const char* field) const;
    void setItem(const char* field, const QVariant& value);
    bool itemEditing() const;
    bool inserting() const;
    bool productChanged() const;
    QString lotOperation() const;
    QVariant salesOrderCompanyFilter() const;
    QVariant product(const char* field) const;
    void reopenProduct();
    // White: editable; grey: read-only look.
    static void setWhite(framework::DataAwareControl& control, bool white);
    static void enableField(framework::DBEdit* field, QAbstractButton* button, bool enabled);
    // Text fields that only show a value, whatever enables the rest.
    void keepDescriptionsReadOnly();
    void enableBoxLabels(bool enabled);
    void createControls();
    void connectHandlers();
    void openingSteps();
    void lockItem();
    void productExitSteps();
    void copyProductLabelDefaults();
    // A label field of the item and the product registry's default for it.
    struct ProductLayout {
        // The two names are bare pointers that are not copied, so they must point to text that
        // outlives the entry, such as string literals.
        const char* itemField;
        const char* productField;
        framework::DBEdit* edit;
        QToolButton* button;
        // Can hold any callable, so rules with different parameters, such as layoutExit and
        // internalLayoutExit, fit the same entry.
        std::function<void()> exit;
    };
    std::vector<ProductLayout> productLayouts();
    // The callers here take a null result as nothing chosen and leave the item untouched, so a
    // caller must test for null before storing it.
    QVariant lookup(const QString& sql, const QVariantMap& parameters, int resultColumn = 1);
};

} // namespace pcp::editors

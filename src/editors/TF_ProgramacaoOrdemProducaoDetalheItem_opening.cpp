// Opening the item editor, saving from it, and the small helpers its rules share.

#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "deferred_messages.h"
#include "item_editor_host.h"
#include "item_editor_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBComboBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"

#include "module/configuration_values.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/widget_helpers.h"

#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <functional>
#include <utility>

namespace pcp::editors {
namespace {

using db::reopen;

using namespace item_editor_texts;

// Only a value that converts to the integer 1 switches a setting on; empty text, other text and
// numbers such as 2 all read as off.
bool configured(const char* setting)
{
    return module::ValorConfiguracao(QString::fromLatin1(setting)).toInt() == 1;
}

} // namespace

// ---- helpers

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::item(const char* field) const
{
    // A closed dataset and an unknown field both give an invalid QVariant, which converts to 0,
    // false or empty text. Callers convert the result without checking it, so a mistyped field
    // name shows up as a zero or blank, not as an error.
    if (!items_.isActive())
        return {};
    db::Field* found = items_.findField(QString::fromLatin1(field));
    return found ? found->value() : QVariant();
}

// All the rules write to the item through this method, which is what lets one flag hold back every
// such write during a locked opening.
void TF_ProgramacaoOrdemProducaoDetalheItem::setItem(const char* field, const QVariant& value)
{
    // The write is dropped silently, so the opening steps can run their usual rules on a locked
    // item and only affect the controls.
    if (openingLocked_)
        return;
    // A dataset already in Insert or Edit keeps its state; only a browsing one has to be switched
    // before a field can be set.
    if (items_.state() == db::DatasetState::Browse)
        items_.edit();
    db::Field& target = items_.fieldByName(QString::fromLatin1(field));
    // Nulls are compared separately because a null and a zero or empty value can compare as equal
    // although they mean different things here.
    if (target.value() != value || target.isNull() != value.isNull())
        target.setValue(value);
}

bool TF_ProgramacaoOrdemProducaoDetalheItem::itemEditing() const
{
    return items_.state() == db::DatasetState::Edit || items_.state() == db::DatasetState::Insert;
}

bool TF_ProgramacaoOrdemProducaoDetalheItem::inserting() const
{
    return items_.state() == db::DatasetState::Insert;
}

// The baseline vOldProduto is taken by DBEdit4Enter and cleared by b_produtoClick, so after a pick
// from the lookup any code that is not blank counts as changed.
bool TF_ProgramacaoOrdemProducaoDetalheItem::productChanged() const
{
    // Codes are text: "0101" and "101" are two products.
    return item("CODIGO_PRODUTO").toString().trimmed() != vOldProduto;
}

// Translates the order's one-letter operation into the two-letter code the lot queries take: P
// gives PR, R gives RP, and everything else, a null included, gives RC.
QString TF_ProgramacaoOrdemProducaoDetalheItem::lotOperation() const
{
    const QString operation = host_.order("OPERACAO").toString();
    if (operation == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operation == QLatin1String("R"))
        return QStringLiteral("RP");
    return QStringLiteral("RC");
}

// Yields the item's company when the parameter is 1, otherwise 0. Q_Parametros must already be
// open for the item's company; while it is closed or empty the answer is 0.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::salesOrderCompanyFilter() const
{
    const int filter = Q_Parametros->isActive() && !Q_Parametros->isEmpty()
                           ? Q_Parametros->fieldByName(QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA")).value().toInt()
                           : 0;
    return filter == 1 ? item("CODIGO_EMPRESA") : QVariant(0);
}

// Reads the current row of Q_Produto, so after the item's product code changes reopenProduct()
// must run before this returns the new product's values.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::product(const char* field) const
{
    if (!Q_Produto->isActive() || Q_Produto->isEmpty())
        return {};
    db::Field* found = Q_Produto->findField(QString::fromLatin1(field));
    return found ? found->value() : QVariant();
}

// The keys come from the item and not from the edit control, so the new code has to be in the
// dataset before this is called.
void TF_ProgramacaoOrdemProducaoDetalheItem::reopenProduct()
{
    reopen(*Q_Produto, {{QStringLiteral("CODIGO_EMPRESA"), item("CODIGO_EMPRESA")},
                        {QStringLiteral("CODIGO_PRODUTO"), item("CODIGO_PRODUTO")}});
}

// White stands for editable: the only thing switched here is the read-only state, never the
// enabled state.
void TF_ProgramacaoOrdemProducaoDetalheItem::setWhite(framework::DataAwareControl& control, bool white)
{
    control.setReadOnly(!white);
}

// Enabled and read-only are moved together here. Code that wants a field enabled but not editable,
// as openingSteps does for DBEdit17, has to set the two separately. Fields without a lookup button
// pass nullptr.
void TF_ProgramacaoOrdemProducaoDetalheItem::enableField(framework::DBEdit* field, QAbstractButton* button, bool enabled)
{
    field->setEnabled(enabled);
    setWhite(*field, enabled);
    if (button)
        button->setEnabled(enabled);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::enableBoxLabels(bool enabled)
{
    enableField(DBEdit3, b_layoutP, enabled);
    enableField(edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria, enabled);
    lbLayoutProducao->setEnabled(enabled);
    lbLayoutEtiquetaSecundaria->setEnabled(enabled);
}

// ---- entries and saving

void TF_ProgramacaoOrdemProducaoDetalheItem::openForNewItem()
{
    B_Novo->setEnabled(true);
    enableField(DBEdit1, b_lote, true);
    enableField(DBEdit4, b_produto, true);
    NovoRegistro(items_);
}

// B_Novo is left as it stands, unlike in openForNewItem; openingSteps sets it from the produced
// quantity and the workflow rule.
void TF_ProgramacaoOrdemProducaoDetalheItem::openForItem()
{
    enableField(DBEdit1, b_lote, true);
    enableField(DBEdit4, b_produto, true);
    AlteraRegistro(items_);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::OnCommit(int flag)
{
    // Any flag other than 0 is ignored, so the host is not told of an item write for it.
    if (flag == 0)
        host_.itemWritten();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick()
{
    if (NO_Insert)
        return;
    host_.setSenderInsert(QStringLiteral("b_addItem"));
    // ExecutaOnExit comes before Grava so that what it changes in the item is part of what is
    // saved. An exception from either one skips the calls below, and the current item stays in the
    // editor.
    ExecutaOnExit();
    Grava();
    host_.itemCommitted();
    // The form stays open for the next item, so FormShow is called by hand to apply the opening
    // rules to the new record.
    Novo();
    FormShow();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick()
{
    // An export product may not be saved without a sales order. The test looks at the text shown
    // in the field, and it is skipped when Q_Valida_Produto is closed or has no row. The abort
    // comes before anything is saved and leaves the editor open.
    if (Q_Valida_Produto->isActive() && !Q_Valida_Produto->isEmpty()
        && Q_Valida_Produto->fieldByName(QStringLiteral("PRODUTO_EXPORTACAO")).value().toInt() == 1
        && salesOrderTextEmpty()) {
        module::messages().warning(text(ExportacaoSemOrdemVenda).arg(item("CODIGO_PRODUTO").toString()), text(AtencaoTitle));
        focusSalesOrder();
        throw EAbort();
    }
    ExecutaOnExit();
    Grava();
    host_.itemCommitted();
    close();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::focusProduct()
{
    // Focus is requested only when the field is enabled and visible; otherwise it stays where it
    // is. The other focus helpers follow the same rule.
    if (DBEdit4->isEnabled() && DBEdit4->isVisible())
        DBEdit4->setFocus(Qt::OtherFocusReason);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::focusQuantity()
{
    if (DBEdit12->isEnabled() && DBEdit12->isVisible())
        DBEdit12->setFocus(Qt::OtherFocusReason);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::focusLot()
{
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::focusSalesOrder()
{
    if (DBEdit17->isEnabled() && DBEdit17->isVisible())
        DBEdit17->setFocus(Qt::OtherFocusReason);
}

bool TF_ProgramacaoOrdemProducaoDetalheItem::salesOrderTextEmpty() const
{
    return DBEdit17->text().trimmed().isEmpty();
}

// ---- opening

void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow()
{
    // The lock is known before any step runs: a locked item is never written to.
    vDesabilitaTodosCamposParaEdicao =
        host_.order("SITUACAO").toString() == QLatin1String("C") || host_.order("LIBERADO").toInt() == 1
        || (items_.state() == db::DatasetState::Edit
            && (item("QUANTIDADE_PRODUZIDA").toDouble() > 0 || item("QTDE_ETIQUETA_INTERNA").toInt() > 0));
    // The lock holds when the order is concluded or released, or when an existing item has
    // production or internal labels: an item in Edit with 0 produced and 3 labels is locked. This
    // flag blocks writes only until the opening ends, while vDesabilitaTodosCamposParaEdicao keeps
    // the result for later rules.
    openingLocked_ = vDesabilitaTodosCamposParaEdicao;
    openingError_ = nullptr;
    DeferredMessages held;
    try {
        openingSteps();
    } catch (...) {
        // The write lock must be released on this path too, or setItem would go on dropping every
        // change after a failed opening.
        openingLocked_ = false;
        held.show();
        throw;
    }
    openingLocked_ = false;
    held.show();
    // A step that failed let the others run; its error comes after the opening.
    if (openingError_)
        std::rethrow_exception(std::exchange(openingError_, nullptr));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::openingSteps()
{
    // A step that refuses shows its message once the opening is complete and
    // leaves the next steps to run.
    const auto step = [this](const std::function<void()>& run) {
        // An EAbort ends just its own step. Of the other exceptions the first is kept for FormShow
        // to rethrow and later ones are dropped. Calls not wrapped in a step, such as the reopens,
        // still end the whole opening when they throw.
        try {
            run();
        } catch (const EAbort&) {
        } catch (...) {
            if (!openingError_)
                openingError_ = std::current_exception();
        }
    };
    // These values are read once at the start, so the branches below keep working from the same
    // picture even after a step has written to the item.
    const bool orderConcluded = host_.order("SITUACAO").toString() == QLatin1String("C");
    const int released = host_.order("LIBERADO").toInt();
    const bool itemConcluded = item("SITUACAO").toString() == QLatin1String("C");
    const bool noItemSalesOrder = item("ID_ORDEM_VENDA").toLongLong() <= 0;
    const bool orderHasSalesOrder = host_.order("ID_ORDEM_VENDA").toLongLong() > 0;
    const double produced = item("QUANTIDADE_PRODUZIDA").toDouble();

    // This has to be set before the steps run, since DBEdit17Exit and
    // BloqueiaCamposCadastroProduto both branch on it.
    vAtivaCadProdutoSuprimento = configured("ativa_cad_produto_suprimento");
    DBCheckEnderecar->setEnabled(true);
    reopen(*Q_Linha, {{QStringLiteral("ID_LINHA_PRODUCAO"), host_.order("ID_LINHA_PRODUCAO")}});
    if (!orderConcluded) {
        // The blanket enabling goes first so that the specific rules further down can narrow it;
        // placed later, it would undo them.
        module::HabilitaControles(*ClientArea, true);
        keepDescriptionsReadOnly();
        DBCheckBox2->setEnabled(true);
        DBCheckBox1->setEnabled(true);
        AdrockDBRadioGroup2->setEnabled(noItemSalesOrder);
        DBComboBox1->setEnabled(true);
    }
    const bool shelfLifeTyped =
        Q_Linha->isEmpty() ? false : Q_Linha->fieldByName(QStringLiteral("PERMITE_INFORMAR_DIAS_VALIDADE")).value().toInt() == 1;
    spnDiasValidade->setEnabled(shelfLifeTyped);
    step([&] {
        showExpiryDate(item("CALCULA_VALIDADE_SOBRE").toString() == QLatin1String("A") ? item("DATA_ABATE")
                                                                                      : item("DATA_ETIQUETA"));
    });
    // The reprocess rule below and salesOrderCompanyFilter() read this dataset, so it is opened
    // for the item's company before either is used.
    reopen(*Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), item("CODIGO_EMPRESA")}});
    if (!item("CODIGO_PRODUTO").isNull())
        reopenProduct();
    if (inserting()) {
        if (host_.orderHasItems())
            focusProduct();
        else
            focusLot();
    }
    PageControl1->setCurrentIndex(0);
    const bool weighed = item("TIPO_UNIDADE_MEDIDA").toString() == QLatin1String("P");
    Label24->setVisible(weighed);
    DBEdit5->setVisible(weighed);

    const bool producedItem = items_.state() == db::DatasetState::Edit && produced > 0;
    enableField(AdrockDBDateTimeEdit3, nullptr, !producedItem);
    DBComboBox1->setEnabled(!producedItem);
    setWhite(*DBComboBox1, !producedItem);
    enableField(DBEdit1, b_lote, !producedItem);
    enableField(DBEdit4, b_produto, !producedItem);
    AdrockDBRadioGroup2->setEnabled(!producedItem && noItemSalesOrder);
    B_Novo->setEnabled(!producedItem);
    const QString situation = host_.order("SITUACAO").toString();
    // The workflow rule overrides the lines above: with nothing produced they have just enabled
    // the lot, the product and B_Novo, and this branch closes them again. Fields opened in the
    // other branch can still be closed by lockItem() later.
    if (host_.order("OPERACAO").toString() == QLatin1String("R")
        && (situation == QLatin1String("A") || situation == QLatin1String("P")) && configured("UTILIZA_WF_PRODUCAO")) {
        B_Novo->setEnabled(false);
        enableField(DBEdit1, b_lote, false);
        enableField(DBEdit4, b_produto, false);
    } else if (produced == 0) {
        B_Novo->setEnabled(true);
        enableField(DBEdit1, b_lote, true);
        enableField(DBEdit4, b_produto, true);
    }

    const bool reprocessLabel = !Q_Parametros->isEmpty()
                                && Q_Parametros->fieldByName(QStringLiteral("INFORMAR_LAYOUT_REPROCESSO")).value().toInt() != 0;
    pnlEtiquetaReprocesso->setVisible(reprocessLabel);
    // The null test matters because setItem would put a browsing dataset into Edit even when there
    // is nothing to clear.
    if (!reprocessLabel && !item("ID_LAYOUT_EXP_REPROCESSO").isNull())
        setItem("ID_LAYOUT_EXP_REPROCESSO", QVariant());

    if (!orderHasSalesOrder) {
        enableField(DBEdit17, b_contrato, true);
        lbOrdemVenda->setEnabled(true);
        if (!item("DESCRICAO_ORDEM_VENDA").isNull())
            setItem("DESCRICAO_ORDEM_VENDA", QVariant());
        if (!vAtivaCadProdutoSuprimento)
            enableField(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, true);
    } else {
        // The field is enabled but read-only because the sales order belongs to the order. Staying
        // enabled also matters further down, where DBEdit17Exit runs only if this field is
        // enabled.
        DBEdit17->setEnabled(true);
        setWhite(*DBEdit17, false);
        b_contrato->setEnabled(false);
        lbOrdemVenda->setEnabled(false);
        if (!vAtivaCadProdutoSuprimento) {
            enableField(edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, false);
            if (!item("ID_LAYOUT_ETQ_INTERNA").isNull())
                setItem("ID_LAYOUT_ETQ_INTERNA", QVariant());
            if (!item("DESCRICAO_LAYOUT_INTERNA").isNull())
                setItem("DESCRICAO_LAYOUT_INTERNA", QVariant());
        }
    }
    if (!vAtivaCadProdutoSuprimento) {
        // The order's own sales order takes precedence over the item's. Box labels stay open for
        // entry when no row is found or the row names no layout.
        reopen(*Q_Layout_Exp_OV,
               {{QStringLiteral("ID_ORDEM_VENDA"), orderHasSalesOrder ? host_.order("ID_ORDEM_VENDA") : item("ID_ORDEM_VENDA")},
                {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
        enableBoxLabels(Q_Layout_Exp_OV->isEmpty()
                        || Q_Layout_Exp_OV->fieldByName(QStringLiteral("LAYOUT_TESTEIRA")).isNull());
    }
    step([&] { AbreDatasAbateOrdem(); });
    const bool oneSlaughterDate = Q_DataAbateLote->isEmpty()
                                  || Q_DataAbateLote->fieldByName(QStringLiteral("QUANTIDADE_DATAS_DIFERENTES")).value().toInt() < 1;
    enableField(AdrockDBDateTimeEdit4, nullptr, oneSlaughterDate);
    enableField(DBEdit18, nullptr, oneSlaughterDate);
    step([&] { SugereDataAbate(); });
    host_.rememberItemAtOpening(item("QUANTIDADE_PRODUZIR"), item("REGISTRO_ROTULO"));
    const QString processType = host_.order("TIPO_PROCESSO").toString();
    // All three conditions are needed: the host's UE switch, process type T or D, and a SIF that
    // is not blank.
    const bool rawMaterialSif = host_.ueEnabled()
                                && (processType == QLatin1String("T") || processType == QLatin1String("D"))
                                && !host_.currentRawMaterialSif().toString().trimmed().isEmpty();
    cbIMPRIME_RASTREABILIDADE->setEnabled(!rawMaterialSif);
    enableField(DBEdit20, nullptr, !rawMaterialSif);
    const bool slaughterOnOutput = configured("PERMITE_DATA_ABATE_IMPRES_ETQ") && host_.order("OPERACAO").toString() == QLatin1String("R");
    PnlImprimeDataAbate->setVisible(slaughterOnOutput);
    if (slaughterOnOutput)
        step([&] { DBCheckDataAbateProducaoClick(); });
    if (DBEdit17->isEnabled())
        step([&] { DBEdit17Exit(); });
    step([&] { CarregaFichaTecnica(); });
    ExibePrioridadeProducao(true);
    AdrockDBDateTimeEdit1->setEnabled(host_.order("DATA_PRODUCAO_IGUAL_PROGRAM").toInt() == 0);
    pnlProcesso->setVisible(host_.lineFlag("POSSUI_ETAPAS_PRODUCAO").toInt() == 1);
    step([&] { habilitaGeraConsumoAutomaticoOutraOP(item("GERA_CONSUMO_AUTO_OP_DESTINO").toInt() == 1); });
    if (product("ENDERECAR_AUTOMATICAMENTE").toInt() == 1)
        DBCheckEnderecar->setEnabled(false);
    reopen(*Q_Idioma, {{QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    // Locking comes after the rules that enable controls, since any of them running later would
    // reopen part of a locked item.
    if (vDesabilitaTodosCamposParaEdicao)
        lockItem();
    else
        step([&] { BloqueiaCamposCadastroProduto(); });
    GroupBox1->setEnabled(!itemConcluded);
    spnFatorRstDs->setEnabled(!itemConcluded);
    DBComboBox1->setEnabled(!itemConcluded);
    setWhite(*DBComboBox1, !itemConcluded);
    chkModificarTara->setChecked(item("TARA_EMBALAGEM").toDouble() > 0 || item("TARA_ORDEM_PRODUCAO").toDouble() > 0);
    step([&] { chkModificarTaraClick(); });
    // These lines run after lockItem() and look only at the release flag. An item locked by its
    // production, on an order with LIBERADO 0, therefore gets its situation and quantity controls
    // enabled again.
    DBRadioSituacao->setEnabled(released == 0);
    DBEdit12->setEnabled(released == 0);
    DBEdit12->setReadOnly(released != 0);
    if (!item("CODIGO_PRODUTO").toString().trimmed().isEmpty())
        reopen(*Q_Valida_Produto, {{QStringLiteral("CODIGO_PRODUTO"), item("CODIGO_PRODUTO")}});
    DBchkEtiquetaPallet->setEnabled(released == 0);
    HabilitaPallet(item("IMPRIME_ETIQUETA_PALLET").toInt() == 1);
    HabilitaContraMarca();
    // This stays last because earlier steps also switch the checkbox. A locked item can still have
    // it enabled: with the order released, the item not concluded and EDITAR_MODIFICAR_TARA at 1,
    // the second half of the condition holds.
    chkModificarTara->setEnabled(!vDesabilitaTodosCamposParaEdicao
                                 || (!itemConcluded && host_.lineFlag("EDITAR_MODIFICAR_TARA").toInt() == 1));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::lockItem()
{
    // The blanket disabling would take B_Grava with it, so its state is put back afterwards, while
    // B_Sair is forced on so the user can leave.
    const bool saveEnabled = B_Grava->isEnabled();
    module::HabilitaControles(*ClientArea, false);
    B_Sair->setEnabled(true);
    B_Grava->setEnabled(saveEnabled);
    for (QWidget* control : std::initializer_list<QWidget*>{DBCheckBox2, DBCheckBox1, AdrockDBRadioGroup2,
                                                            AdrockDBRadioGroup3, AdrockDBDateTimeEdit1, spnFatorRstDs,
                                                            chkModificarTara})
        control->setEnabled(false);
    module::HabilitaControles(*TabLayout, false);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::ExibePrioridadeProducao(bool show)
{
    lbPrioridadeProducao->setVisible(show);
    edtPrioridadeProducao->setVisible(show);
    edtPrioridadeProducao->setFocusPolicy(show ? Qt::StrongFocus : Qt::NoFocus);
    // The first tab is selected whatever the value of show, so a call made while another tab is
    // open moves the user back.
    PageControl1->setCurrentIndex(0);
}

} // namespace pcp::editors

// The item editor's field rules: expiry date, language, label layouts,
// traceability and slaughter date, tares, pallet, storage address, process,
// destination, and the product's technical sheet.

#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "item_editor_host.h"
#include "item_editor_statements.h"
#include "item_editor_texts.h"
#include "technical_sheet_tree.h"

#include "framework/DBCheckBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/widget_helpers.h"

#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace pcp::editors {
namespace {

using db::reopen;

using namespace item_editor_texts;

// The scratch queries of this file all run on this one connection, which belongs to the data
// module and is only borrowed here.
db::Session& session()
{
    return module::DataModule_Library().Database1();
}

} // namespace

// The controls must have been created by now: onExit is assigned straight through their pointers.
// Calling this twice would run the connected click rules twice per click.
void TF_ProgramacaoOrdemProducaoDetalheItem::connectHandlers()
{
    // Each click runs inside runGuarded, so rules reached this way may throw EAbort to stop.
    // Passing this as context ends the connection with the dialog.
    const auto click = [this](QAbstractButton* button, void (TF_ProgramacaoOrdemProducaoDetalheItem::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    };
    click(b_produto, &TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick);
    click(b_contrato, &TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick);
    click(b_lote, &TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick);
    click(b_idioma, &TF_ProgramacaoOrdemProducaoDetalheItem::b_idiomaClick);
    click(btnContraMarca, &TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick);
    click(B_Camara, &TF_ProgramacaoOrdemProducaoDetalheItem::B_CamaraClick);
    click(B_Endereco, &TF_ProgramacaoOrdemProducaoDetalheItem::B_EnderecoClick);
    click(btnProcesso, &TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick);
    // The check boxes use clicked and not toggled: Qt emits clicked for a user's action but not
    // for setChecked, so loading a row into the controls does not start these rules.
    click(cbIMPRIME_RASTREABILIDADE, &TF_ProgramacaoOrdemProducaoDetalheItem::cbIMPRIME_RASTREABILIDADEClick);
    click(DBCheckDataAbateProducao, &TF_ProgramacaoOrdemProducaoDetalheItem::DBCheckDataAbateProducaoClick);
    click(chkModificarTara, &TF_ProgramacaoOrdemProducaoDetalheItem::chkModificarTaraClick);
    click(DBchkEtiquetaPallet, &TF_ProgramacaoOrdemProducaoDetalheItem::DBchkEtiquetaPalletClick);
    click(ckbGeraConsumoAutomaticoOutraOP, &TF_ProgramacaoOrdemProducaoDetalheItem::ckbGeraConsumoAutomaticoOutraOPClick);
    // The radio groups rebuild their buttons with each language: their choice is followed on the row.
    connect(&items_, &db::Dataset::fieldChanged, this, [this](int index) {
        // The items belong to the detail screen too and can change while this dialog is closed;
        // such changes must not start dialog rules.
        if (!isVisible())
            return;
        const QString field = items_.field(index).name();
        if (field.compare(QLatin1String("TIPO_UNIDADE_MEDIDA"), Qt::CaseInsensitive) == 0)
            module::runGuarded([this] { AdrockDBRadioGroup2Click(); });
        else if (field.compare(QLatin1String("UNIDADE_PRODUZIDA_PALLET"), Qt::CaseInsensitive) == 0)
            module::runGuarded([this] { cxDBRdUnidadePalletClick(); });
    });
    // The last argument limits what is offered: the two internal layouts are picked from all
    // layouts, the other four from active ones. What is accepted on exit is decided separately
    // below.
    const std::pair<QToolButton*, std::function<void()>> layoutButtons[] = {
        {b_layoutP, [this] { layoutLookupFor(DBEdit3, "ID_LAYOUT_EXP", true); }},
        {btnLayoutEtiquetaSecundaria, [this] { layoutLookupFor(edtLayoutEtiquetaSecundaria, "ID_LAYOUT_EXP_SECUNDARIO", true); }},
        {b_layout_reprocesso, [this] { layoutLookupFor(DBEdit19, "ID_LAYOUT_EXP_REPROCESSO", true); }},
        {btnLayoutEtiquetaPallet, [this] { layoutLookupFor(edtLayoutEtiquetaPallet, "ID_LAYOUT_ETIQUETA_PALLET", true); }},
        {btnLayoutEtiquetaInterna, [this] { layoutLookupFor(edtLayoutEtiquetaInterna, "ID_LAYOUT_ETQ_INTERNA", false); }},
        {BtnEtiquetaInternaSecundaria,
         [this] { layoutLookupFor(EdtLayoutEtiquetaInternaSecundaria, "ID_LAYOUT_ETQ_INTERNA_SEC", false); }},
    };
    // The handler is captured by copy, because the array is gone once this function returns.
    for (const auto& [button, handler] : layoutButtons)
        connect(button, &QAbstractButton::clicked, this, [handler] { module::runGuarded(handler); });

    // Entering the product field is noticed through the application-wide focus signal, so the new
    // focus widget has to be compared with DBEdit4 at every focus change.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == DBEdit4)
            DBEdit4Enter();
    });
    DBEdit4->onExit = [this] { DBEdit4Exit(); };
    DBEdit17->onExit = [this] { DBEdit17Exit(); };
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit2->onExit = [this] { DBEdit2Exit(); };
    DBEdit3->onExit = [this] { layoutExit("ID_LAYOUT_EXP", "DESCRICAO_LAYOUT", true, LayoutInativo, DBEdit3); };
    edtLayoutEtiquetaSecundaria->onExit = [this] {
        layoutExit("ID_LAYOUT_EXP_SECUNDARIO", "DESCRICAO_LAYOUT_SECUNDARIO", true, LayoutInativo,
                   edtLayoutEtiquetaSecundaria);
    };
    // With false, a reprocessing layout that has since become inactive still shows its
    // description, though the message appears all the same. The pallet layout below works alike.
    DBEdit19->onExit = [this] {
        layoutExit("ID_LAYOUT_EXP_REPROCESSO", "DESCRICAO_LAYOUT_REPROCESSO", false, LayoutInativo, DBEdit19);
    };
    edtLayoutEtiquetaPallet->onExit = [this] {
        layoutExit("ID_LAYOUT_ETIQUETA_PALLET", "DESC_LAYOUT_ETQ_PALLET", false, LayoutPalletInativo,
                   edtLayoutEtiquetaPallet);
    };
    edtLayoutEtiquetaInterna->onExit = [this] {
        internalLayoutExit("ID_LAYOUT_ETQ_INTERNA", "DESCRICAO_LAYOUT_INTERNA", edtLayoutEtiquetaInterna);
    };
    EdtLayoutEtiquetaInternaSecundaria->onExit = [this] {
        internalLayoutExit("ID_LAYOUT_ETQ_INTERNA_SEC", "DESC_LAYOUT_ETQ_INTERNA_SEC", EdtLayoutEtiquetaInternaSecundaria);
    };
    AdrockDBDateTimeEdit3->onExit = [this] { AdrockDBDateTimeEdit3Exit(); };
    AdrockDBDateTimeEdit4->onExit = [this] { AdrockDBDateTimeEdit4Exit(); };
    spnDiasValidade->onExit = [this] { spnDiasValidadeExit(); };
    DBEdit_Camara->onExit = [this] { DBEdit_CamaraExit(); };
    DBEdit_Endereco->onExit = [this] { DBEdit_EnderecoExit(); };
    edtProcesso->onExit = [this] { edtProcessoExit(); };
    // Qt emits activated only for a choice by the user, so moving to another row does not reload
    // the processes from here.
    connect(cmbLinhaProducaoDestino, QOverload<int>::of(&QComboBox::activated), this, [this] {
        module::runGuarded([this] {
            if (!item("ID_LINHA_PRODUCAO_DESTINO").isNull())
                reopen(*Q_ProcessoDestino, {{QStringLiteral("ID_LINHA_PRODUCAO"), item("ID_LINHA_PRODUCAO_DESTINO")}});
        });
    });
}

// ---- expiry date

void TF_ProgramacaoOrdemProducaoDetalheItem::showExpiryDate(const QVariant& baseDate)
{
    // Zero days count as a value and show the base date itself; only null hides the group.
    const bool shown = !baseDate.isNull() && !item("DIAS_VALIDADE").isNull();
    for (QWidget* control : std::initializer_list<QWidget*>{lbNomeDataValidade, lbDataValidade, lbDiasValidade, spnDiasValidade})
        control->setVisible(shown);
    // The time of day is dropped before the days are added: a base on the 10th with 15 days shows
    // the 25th of the same month.
    if (shown)
        lbDataValidade->setText(
            baseDate.toDateTime().date().addDays(item("DIAS_VALIDADE").toInt()).toString(QStringLiteral("dd/MM/yyyy")));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBDateTimeEdit3Exit()
{
    // Under any other basis the label date has no say in the expiry, so the date shown is left
    // alone.
    if (item("CALCULA_VALIDADE_SOBRE").toString() != QLatin1String("E"))
        return;
    showExpiryDate(item("DATA_ETIQUETA"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBDateTimeEdit4Exit()
{
    // Comes before the basis is tested, because the traceability code depends on the slaughter
    // date whatever the expiry is counted from.
    AtualizaRastreabilidade();
    if (item("CALCULA_VALIDADE_SOBRE").toString() == QLatin1String("A"))
        showExpiryDate(item("DATA_ABATE"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::spnDiasValidadeExit()
{
    // Only "A" selects the slaughter date. Everything else, an empty basis included, falls back to
    // the label date.
    showExpiryDate(item("CALCULA_VALIDADE_SOBRE").toString() == QLatin1String("A") ? item("DATA_ABATE")
                                                                                  : item("DATA_ETIQUETA"));
}

// ---- language and layouts

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit2Exit()
{
    // Null converts to 0 here, so an emptied field and a typed 0 both count as no language.
    if (item("ID_IDIOMA").toLongLong() == 0) {
        setItem("DESCRICAO_IDIOMA", QVariant());
        return;
    }
    // The languages hang on the product. The user is sent back only when the product field can
    // take the focus, and the throw ends the rule before a language is checked.
    if (item("SEQUENCIAL_PRODUTO").isNull() && DBEdit4->isEnabled() && DBEdit4->isVisible()) {
        module::messages().warning(text(InformeOProduto), text(AtencaoTitle));
        focusProduct();
        throw EAbort();
    }
    reopen(*Q_Idioma, {{QStringLiteral("SEQUENCIAL_PRODUTO"), product("SEQUENCIAL_PRODUTO")}});
    // A successful locate also places the dataset on the matching row, and the description at the
    // end is read from that row.
    if (!Q_Idioma->locate({QStringLiteral("ID_IDIOMA")}, {item("ID_IDIOMA")})) {
        module::messages().warning(text(IdiomaNaoCadastrado), text(AtencaoTitle));
        if (DBEdit2->isEnabled() && DBEdit2->isVisible())
            DBEdit2->setFocus(Qt::OtherFocusReason);
        // Id and description are emptied together, so that a refused language leaves neither in
        // the item.
        setItem("ID_IDIOMA", QVariant());
        setItem("DESCRICAO_IDIOMA", QVariant());
        throw EAbort();
    }
    setItem("DESCRICAO_IDIOMA", Q_Idioma->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_idiomaClick()
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    if (item("SEQUENCIAL_PRODUTO").isNull() && DBEdit4->isEnabled()) {
        module::messages().warning(text(InformeOProduto), text(AtencaoTitle));
        focusProduct();
        throw EAbort();
    }
    // A cancelled lookup leaves the language as it was. A chosen one goes through DBEdit2Exit,
    // which fills in the description.
    const QVariant chosen = lookup(item_sql::languageLookup(), {{QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    if (chosen.isNull())
        return;
    setItem("ID_IDIOMA", chosen);
    DBEdit2Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::layoutExit(const char* idField, const char* descriptionField, bool activeOnly,
                                                       const char* inactiveMessage, framework::DBEdit* edit)
{
    const QVariant id = item(idField);
    // Only null or blank counts as empty here. An id of 0 is looked up, unlike in
    // internalLayoutExit, where 0 means no layout.
    if (id.isNull() || id.toString().trimmed().isEmpty()) {
        setItem(descriptionField, QVariant());
        return;
    }
    const db::Result layout = db::scratchQuery(session(), item_sql::layoutDescription(false), {{QStringLiteral("ID"), id}});
    // Column 1 is the active flag. The row count is tested first, so a missing layout counts as
    // inactive and no cell of an empty result is read.
    const bool active = layout.rowCount() > 0 && layout.value(0, 1).toInt() == 1;
    // For a layout found with flag 0, activeOnly true empties the description and false keeps it.
    // A missing layout has none in either case.
    setItem(descriptionField, layout.rowCount() > 0 && (active || !activeOnly) ? layout.value(0, 0) : QVariant());
    // The value stays: the message only warns, and the field gets the focus back.
    if (!active) {
        module::messages().error(text(inactiveMessage).arg(id.toString()), text(AtencaoTitle));
        if (edit->isEnabled() && edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::internalLayoutExit(const char* idField, const char* descriptionField,
                                                               framework::DBEdit* edit)
{
    const QVariant id = item(idField);
    if (id.toLongLong() == 0) {
        setItem(descriptionField, QVariant());
        return;
    }
    const db::Result layout = db::scratchQuery(session(), item_sql::layoutDescription(false), {{QStringLiteral("ID"), id}});
    // Unlike layoutExit this refuses the value: the id is removed, the focus returns to the field,
    // and the throw stops whatever the caller had still to do.
    if (layout.rowCount() == 0) {
        module::messages().warning(text(LayoutInvalido), text(AtencaoTitle));
        setItem(idField, QVariant());
        setItem(descriptionField, QVariant());
        if (edit->isEnabled() && edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    setItem(descriptionField, layout.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::layoutLookupFor(framework::DBEdit* edit, const char* idField, bool activeOnly)
{
    const QVariant chosen = lookup(item_sql::layoutLookup(activeOnly), {});
    if (chosen.isNull())
        return;
    setItem(idField, chosen);
    // The exit rule of the field fills the description and gives the same messages as after
    // typing, so each field needs its rule assigned first.
    edit->runExitHandler();
}

// ---- traceability and slaughter date

void TF_ProgramacaoOrdemProducaoDetalheItem::AbreDatasAbateOrdem()
{
    reopen(*Q_DataAbateLote, {{QStringLiteral("ID_TABELA_PCP"), item("ID_TABELA_PCP")}});
}

void TF_ProgramacaoOrdemProducaoDetalheItem::SugereDataAbate()
{
    // The print flag is read from the row and not from the check box, so a caller has to store it
    // before asking for a suggestion.
    if (Q_DataAbateLote->isEmpty()
        || Q_DataAbateLote->fieldByName(QStringLiteral("QUANTIDADE_DATAS_DIFERENTES")).value().toInt() < 1
        || item("IMPRIME_RASTREABILIDADE").toInt() != 1)
        return;
    // An item in situation "C" keeps the date it has.
    if (item("SITUACAO").toString() == QLatin1String("C"))
        return;
    // The cursor may stand anywhere after earlier use. With several different dates, the first row
    // in the query's order is the one suggested.
    Q_DataAbateLote->first();
    setItem("DATA_ABATE", Q_DataAbateLote->fieldByName(QStringLiteral("DATA_ABATE")).value());
    AtualizaRastreabilidade();
}

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::traceabilityCode()
{
    // The code is worked out by the statement from the row's current values, and the item is not
    // changed. Callers must store a new date before they call.
    return db::scratchValue(session(), item_sql::traceability(),
                            {{QStringLiteral("CODIGO_EMPRESA"), item("CODIGO_EMPRESA")},
                             {QStringLiteral("SIF"), item("SIF")},
                             {QStringLiteral("DATA_ABATE"), item("DATA_ABATE")},
                             {QStringLiteral("ID_TABELA_PCP"), item("ID_TABELA_PCP")}});
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AtualizaRastreabilidade()
{
    // Without a slaughter date there is nothing to derive the code from, so an old code is removed
    // without a question.
    if (item("DATA_ABATE").isNull()) {
        setItem("RASTREABILIDADE", QVariant());
        return;
    }
    const QVariant code = traceabilityCode();
    // A code in an editable field may have been typed by the user. In a disabled or read-only
    // field it cannot have been, and is replaced without asking.
    const bool typed = !item("RASTREABILIDADE").toString().isEmpty() && DBEdit18->isEnabled() && !DBEdit18->isReadOnly();
    // The question is reached only for a code that may have been typed. Any answer but Yes keeps
    // the old code next to the new date.
    if (!typed
        || module::messages().askYesNo(text(AtualizarRastreabilidade), text(AtencaoTitle)) == module::MessageService::Answer::Yes)
        setItem("RASTREABILIDADE", code);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cbIMPRIME_RASTREABILIDADEClick()
{
    if (!isVisible())
        return;
    const bool printed = cbIMPRIME_RASTREABILIDADE->isChecked();
    // Stored before the suggestion is made, since SugereDataAbate does nothing unless the row
    // already holds 1.
    setItem("IMPRIME_RASTREABILIDADE", printed ? 1 : 0);
    if (printed) {
        AbreDatasAbateOrdem();
        SugereDataAbate();
    } else {
        // Date and code go together, because the code is derived from the date.
        setItem("DATA_ABATE", QVariant());
        setItem("RASTREABILIDADE", QVariant());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBCheckDataAbateProducaoClick()
{
    // Both conditions are needed: with the box ticked in an order whose operation is not "R", the
    // date and code stay editable.
    const bool locked = DBCheckDataAbateProducao->isChecked() && host_.order("OPERACAO").toString() == QLatin1String("R");
    pnlDataAbate->setEnabled(!locked);
    setWhite(*DBEdit18, !locked);
    setWhite(*AdrockDBDateTimeEdit4, !locked);
}

// ---- tares and pallet

void TF_ProgramacaoOrdemProducaoDetalheItem::chkModificarTaraClick()
{
    // A disabled box means the tares are not open for change, so neither their look nor their
    // values are touched.
    if (!chkModificarTara->isEnabled())
        return;
    const bool modified = chkModificarTara->isChecked();
    for (framework::DBNumericEdit* tare : {DBEdit11, DBEdit13})
        setWhite(*tare, modified);
    // Null, not 0, marks that the item has no tares of its own. Outside editing only the look
    // changes and nothing is written.
    if (!modified && itemEditing()) {
        setItem("TARA_EMBALAGEM", QVariant());
        setItem("TARA_ORDEM_PRODUCAO", QVariant());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::HabilitaPallet(bool flag)
{
    module::HabilitaControles(*grpbxPallet, flag && DBchkEtiquetaPallet->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBchkEtiquetaPalletClick()
{
    // Enabling comes first because the calculation skips a disabled quantity field. When the box
    // is cleared the calculation returns early, so an entered quantity stays in the row.
    HabilitaPallet(DBchkEtiquetaPallet->isChecked());
    CalculaQuantidadePallet(false);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cxDBRdUnidadePalletClick()
{
    // The existing quantity was counted in the other unit, so it is replaced by force. Outside
    // editing the row must stay as it is.
    if (itemEditing())
        CalculaQuantidadePallet(true);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::CalculaQuantidadePallet(bool force)
{
    if (!DBEdt_QtdeProduzidaPallet->isEnabled() || DBEdt_QtdeProduzidaPallet->isReadOnly() || !itemEditing()
        || !DBchkEtiquetaPallet->isChecked())
        return;
    // A null quantity converts to 0 and is therefore filled in, while an amount entered by hand
    // survives unless force is set.
    if (item("QUANTIDADE_PRODUZIDA_PALLET").toDouble() != 0 && !force)
        return;
    const double boxes = product("QUANTIDADE_CAIXA_PALLET").toDouble();
    // With 40 boxes per pallet and a PESO_BRUTO of 25.5, unit "C" gives 40 and any other unit
    // gives 25.5 * 40 = 1020. This field is not among those followed in connectHandlers, so
    // writing it starts no further calculation.
    setItem("QUANTIDADE_PRODUZIDA_PALLET", item("UNIDADE_PRODUZIDA_PALLET").toString() == QLatin1String("C")
                                               ? boxes
                                               : product("PESO_BRUTO").toDouble() * boxes);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click()
{
    const bool weighed = item("TIPO_UNIDADE_MEDIDA").toString() == QLatin1String("P");
    Label24->setVisible(weighed);
    DBEdit5->setVisible(weighed);
    // The field is hidden for this type, so a leftover tolerance would stay in the item unseen. A
    // value that is already 0 or null is not written again.
    if (!weighed && item("TOLERANCIA").toDouble() != 0)
        setItem("TOLERANCIA", 0);
}

// ---- storage chamber and address

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_CamaraExit()
{
    // Without a chamber an address has no meaning, so it goes as well, id included.
    if (item("CODIGO_CAMARA").toString().trimmed().isEmpty()) {
        for (const char* field : {"DESCRICAO_CAMARA", "ID_ENDERECO_ALMOXARIFADO", "CODIGO_ENDERECO", "DESCRICAO_ENDERECO"})
            setItem(field, QVariant());
        return;
    }
    // An address lies in one chamber: another chamber leaves the item without one, so that no rule
    // checks, and no save keeps, the old chamber's address.
    if (!item("ID_ENDERECO_ALMOXARIFADO").isNull()
        && !db::scratchValue(session(), item_sql::addressInChamber(),
                             {{QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), item("ID_ENDERECO_ALMOXARIFADO")},
                              {QStringLiteral("CODIGO_CAMARA"), item("CODIGO_CAMARA")}})
                .toBool()) {
        for (const char* field : {"ID_ENDERECO_ALMOXARIFADO", "CODIGO_ENDERECO", "DESCRICAO_ENDERECO"})
            setItem(field, QVariant());
    }
    // This check follows the address check, so a code that belongs to no chamber at all has
    // already lost an address outside it.
    const db::Result chamber =
        db::scratchQuery(session(), item_sql::chamber(), {{QStringLiteral("CODIGO_CAMARA"), item("CODIGO_CAMARA")}});
    if (chamber.rowCount() == 0) {
        module::messages().error(text(CamaraNaoEncontrada), text(AtencaoTitle));
        setItem("DESCRICAO_CAMARA", QVariant());
        DBEdit_Camara->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A chamber without a description is still accepted and its code kept; the message and the
    // returned focus only point it out.
    setItem("DESCRICAO_CAMARA", chamber.value(0, 1));
    if (chamber.isNull(0, 1)) {
        module::messages().error(text(CamaraSemDescricao), text(AtencaoTitle));
        DBEdit_Camara->setFocus(Qt::OtherFocusReason);
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_CamaraClick()
{
    const QVariant chosen =
        lookup(item_sql::chamberLookup(), {{QStringLiteral("CODIGO_ALMOXARIFADO"), host_.chosenLine("CODIGO_ALMOXARIFADO_PRODUCAO")}});
    if (chosen.isNull())
        return;
    // The code has to be in the row before the exit rule runs, because that rule reads it from
    // there and also drops an address of another chamber.
    setItem("CODIGO_CAMARA", chosen);
    DBEdit_CamaraExit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_EnderecoExit()
{
    // An address emptied takes its id along, so no stale address is stored.
    if (item("CODIGO_ENDERECO").toString().trimmed().isEmpty()) {
        setItem("DESCRICAO_ENDERECO", QVariant());
        setItem("ID_ENDERECO_ALMOXARIFADO", QVariant());
        return;
    }
    // The address is searched within one chamber, so the chamber has to come first. The typed
    // address stays in the item while the user fills it in.
    if (item("CODIGO_CAMARA").toString().trimmed().isEmpty()) {
        module::messages().error(text(CamaraObrigatoria), text(AtencaoTitle));
        DBEdit_Camara->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QVariant warehouse = host_.chosenLine("CODIGO_ALMOXARIFADO_PRODUCAO");
    const db::Result address = db::scratchQuery(session(), item_sql::address(),
                                                {{QStringLiteral("CODIGO_ENDERECO"), item("CODIGO_ENDERECO")},
                                                 {QStringLiteral("CODIGO_ALMOXARIFADO"), warehouse},
                                                 {QStringLiteral("CODIGO_CAMARA"), item("CODIGO_CAMARA")}});
    // An unknown address is removed completely, code included, whereas an unknown chamber keeps
    // its typed code.
    if (address.rowCount() == 0) {
        module::messages().error(text(EnderecoNaoCadastrado).arg(warehouse.toString()), text(AtencaoTitle));
        DBEdit_Endereco->setFocus(Qt::OtherFocusReason);
        for (const char* field : {"CODIGO_ENDERECO", "DESCRICAO_ENDERECO", "ID_ENDERECO_ALMOXARIFADO"})
            setItem(field, QVariant());
        return;
    }
    setItem("DESCRICAO_ENDERECO", address.value(0, 0));
    // The id is stored beside the code because the chamber rule uses it to test whether the
    // address still lies in the chosen chamber.
    setItem("ID_ENDERECO_ALMOXARIFADO", address.value(0, 1));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_EnderecoClick()
{
    // Checked before the lookup opens, since its list is limited to the chamber. The throw leaves
    // the item unchanged.
    if (item("CODIGO_CAMARA").toString().trimmed().isEmpty()) {
        module::messages().error(text(InformeCamara), text(AtencaoTitle));
        DBEdit_Camara->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    const QVariant chosen = lookup(item_sql::addressLookup(),
                                   {{QStringLiteral("CODIGO_ALMOXARIFADO"), host_.chosenLine("CODIGO_ALMOXARIFADO_PRODUCAO")},
                                    {QStringLiteral("CODIGO_CAMARA"), item("CODIGO_CAMARA")}});
    if (chosen.isNull())
        return;
    setItem("CODIGO_ENDERECO", chosen);
    DBEdit_EnderecoExit();
}

// ---- process and destination

void TF_ProgramacaoOrdemProducaoDetalheItem::edtProcessoExit()
{
    // Emptiness is judged by the text in the control, while the search below uses ID_PROCESSO from
    // the row, so both must agree when this runs.
    if (edtProcesso->text().trimmed().isEmpty()) {
        setItem("DESCRICAO_PROCESSO", QVariant());
        return;
    }
    const db::Result step = db::scratchQuery(session(), item_sql::process(),
                                             {{QStringLiteral("ID_LINHA_PRODUCAO"), host_.order("ID_LINHA_PRODUCAO")},
                                              {QStringLiteral("ID_PROCESSO"), item("ID_PROCESSO")}});
    // The process must belong to the order's production line. If it does not, only the description
    // is emptied, and the id stays in the item.
    if (step.rowCount() == 0) {
        module::messages().warning(text(ProcessoNaoLocalizado), text(AtencaoTitle));
        setItem("DESCRICAO_PROCESSO", QVariant());
        return;
    }
    setItem("DESCRICAO_PROCESSO", step.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick()
{
    if (!btnProcesso->isEnabled())
        return;
    edtProcesso->setFocus(Qt::OtherFocusReason);
    const QVariant chosen =
        lookup(item_sql::processLookup(), {{QStringLiteral("ID_LINHA_PRODUCAO"), host_.order("ID_LINHA_PRODUCAO")}});
    if (chosen.isNull())
        return;
    // The exit rule tests the control's text, so the bound field has to show the new id by the
    // time the next line runs.
    setItem("ID_PROCESSO", chosen);
    edtProcessoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaGeraConsumoAutomaticoOutraOP(bool status)
{
    // Closed in both cases, so that processes of an earlier destination line are not left in the
    // list.
    Q_ProcessoDestino->close();
    if (status) {
        // Both queries name their parameter ID_LINHA_PRODUCAO but get different lines: the
        // processes take the item's destination line, the list of lines takes the order's own.
        // Swapping them would fill both lists wrongly.
        reopen(*Q_ProcessoDestino, {{QStringLiteral("ID_LINHA_PRODUCAO"), item("ID_LINHA_PRODUCAO_DESTINO")}});
        reopen(*Q_LinhaProducaoDestino, {{QStringLiteral("ID_LINHA_PRODUCAO"), host_.order("ID_LINHA_PRODUCAO")}});
    } else {
        Q_LinhaProducaoDestino->close();
    }
    for (framework::DBLookupComboBox* list : {cmbLinhaProducaoDestino, cmbProcessoDestino})
        setWhite(*list, status);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::ckbGeraConsumoAutomaticoOutraOPClick()
{
    // Nothing is opened or closed while the dialog is hidden.
    if (isVisible())
        habilitaGeraConsumoAutomaticoOutraOP(ckbGeraConsumoAutomaticoOutraOP->isChecked());
}

// ---- technical sheet

void TF_ProgramacaoOrdemProducaoDetalheItem::CarregaFichaTecnica()
{
    // The row test stands first, so the setting is not read from an empty dataset. A null sheet id
    // converts to 0 and hides the tab too.
    const bool shown = !Q_Parametros->isEmpty()
                       && Q_Parametros->fieldByName(QStringLiteral("EXIBIR_FATOR_FICHA")).value().toInt() == 1
                       && product("ID_FICHA_TECNICA").toLongLong() != 0;
    PageControl1->setTabVisible(PageControl1->indexOf(TabFichaTecnica), shown);
    if (!shown)
        return;
    // The dialog is reused, so the inner page last looked at would otherwise still be in front for
    // the next item.
    PageControlFicha->setCurrentWidget(TabItens);
    // The same sheet id feeds the three datasets and the tree query, which keeps grids and tree on
    // one sheet.
    const QVariantMap sheet{{QStringLiteral("ID_FICHA_TECNICA"), product("ID_FICHA_TECNICA")}};
    for (db::Dataset* query : {qryFichaTecnica, Q_Processo, Q_Unidade})
        reopen(*query, sheet);
    // Factors are shown with four decimals. Q_Processo is not given this format.
    for (db::Dataset* factors : {qryFichaTecnica, Q_Unidade})
        factors->fieldByName(QStringLiteral("FATOR")).setDisplayFormat(QStringLiteral(",0.0000"));
    // The tree gets its own result, separate from the datasets behind the grids, so it has to be
    // filled again here whenever the sheet changes.
    fillTechnicalSheetTree(*TreeList1, db::scratchQuery(session(), item_sql::technicalSheetTree(), sheet));
}

} // namespace pcp::editors

/*
 * Searches the ended orders of one production line by period and consumption situation, and opens
 * a modal detail screen for the row the grid stands on. The filter widgets feed the parameters of
 * Q_OrdemProducao, whose current row is shared state: the detail screen reads its line, company
 * and ending from there. Showing the form fills the filters but leaves the search to the user,
 * while ExibeConsumoDentroOP sets the filters itself, searches and goes straight to one order.
 * Refusals show a message and throw EAbort, so a caller outside the guarded slots must expect that
 * exception.
 */
#include "TF_ConsumoInsumosOrdemProducao.h"

#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "consumption_statements.h"
#include "consumption_texts.h"

#include "framework/DBLookupComboBox.h"
#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::consumption {
namespace {

// A date edit that may also be empty: its minimum stands for no date.
QDateEdit* periodEdit(const char* name, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1899, 12, 30));
    // Qt shows the special text while the date equals the minimum. It has to be a blank, because
    // an empty special text switches the feature off and 30/12/1899 would appear.
    edit->setSpecialValueText(QStringLiteral(" "));
    return edit;
}

// Since the minimum stands for an empty field, 30/12/1899 itself cannot be used as a period limit.
bool dateGiven(const QDateEdit& edit)
{
    return edit.date() != edit.minimumDate();
}

} // namespace

TF_ConsumoInsumosOrdemProducao::TF_ConsumoInsumosOrdemProducao(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducao"));
    db::Session& session = module::DataModule_Library().Database1();
    // Both queries are just prepared here. Q_Linha is opened when the form is first shown or by
    // ExibeConsumoDentroOP, and Q_OrdemProducao by PesquisarOrdens.
    Q_Linha = framework::namedQuery(session, "Q_Linha", linesStatement(), this);
    DS_Linha = new db::DataSource(Q_Linha, this);
    DS_Linha->setObjectName(QStringLiteral("DS_Linha"));
    Q_OrdemProducao = framework::namedQuery(session, "Q_OrdemProducao", ordersStatement(), this);
    DS_OrdemProducao = new db::DataSource(Q_OrdemProducao, this);
    DS_OrdemProducao->setObjectName(QStringLiteral("DS_OrdemProducao"));

    B_Executar = addToolButton(QStringLiteral("B_Executar"), 1);
    B_Detalhes = addToolButton(QStringLiteral("B_Detalhes"), 2);
    addMenuItem(*PopupMenu1, QStringLiteral("Executar1"), QKeySequence(Qt::Key_F9), B_Executar);
    // PesquisarOrdens refuses by throwing EAbort, and Qt does not support exceptions leaving a
    // slot, so the handlers connected in this constructor run inside module::runGuarded.
    connect(B_Executar, &QToolButton::clicked, this, [this] { module::runGuarded([this] { PesquisarOrdens(); }); });
    connect(B_Detalhes, &QToolButton::clicked, this, [this] { module::runGuarded([this] { B_DetalhesClick(); }); });

    cmbLinha = new framework::DBLookupComboBox(ClientArea);
    cmbLinha->setObjectName(QStringLiteral("cmbLinha"));
    cmbLinha->setListSource(DS_Linha);
    cmbLinha->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    cmbLinha->setListField(QStringLiteral("DESCRICAO"));
    cmbLinha->setMinimumWidth(320);
    // QComboBox emits activated for a choice made by the user, not for a change of index from
    // code, so presetting the line does not start a search.
    connect(cmbLinha, &QComboBox::activated, this, [this] { module::runGuarded([this] { PesquisarOrdens(); }); });
    edtPeriodoIni = periodEdit("edtPeriodoIni", ClientArea);
    edtPeriodoFin = periodEdit("edtPeriodoFin", ClientArea);
    // Leaving the end date, or pressing Enter in it, searches. The start date has no such
    // connection, so a user can change both limits before one search runs.
    connect(edtPeriodoFin, &QDateEdit::editingFinished, this,
            [this] { module::runGuarded([this] { PesquisarOrdens(); }); });
    cbxPendente = new QCheckBox(ClientArea);
    cbxPendente->setObjectName(QStringLiteral("cbxPendente"));
    cbxFinalizado = new QCheckBox(ClientArea);
    cbxFinalizado->setObjectName(QStringLiteral("cbxFinalizado"));
    // Both situations start checked, which makes the first search list pending and finished orders
    // alike. The clicked signal is not emitted by setChecked, so code can preset the boxes without
    // searching.
    for (QCheckBox* situation : {cbxPendente, cbxFinalizado}) {
        situation->setChecked(true);
        connect(situation, &QCheckBox::clicked, this, [this] { module::runGuarded([this] { PesquisarOrdens(); }); });
    }

    auto* filters = new QGridLayout;
    filters->addWidget(framework::namedLabel("LabelLinha", ClientArea), 0, 0);
    filters->addWidget(cmbLinha, 0, 1, 1, 3);
    filters->addWidget(framework::namedLabel("LabelPeriodo", ClientArea), 1, 0);
    filters->addWidget(edtPeriodoIni, 1, 1);
    filters->addWidget(edtPeriodoFin, 1, 2);
    auto* situationBox = new QGroupBox(ClientArea);
    situationBox->setObjectName(QStringLiteral("gbSituacao"));
    auto* situations = new QHBoxLayout(situationBox);
    situations->addWidget(cbxPendente);
    situations->addWidget(cbxFinalizado);
    filters->addWidget(situationBox, 0, 4, 2, 1);
    // The empty column 5 takes the spare width and keeps the filters together on the left.
    filters->setColumnStretch(5, 1);

    cxGrid1 = new framework::DataGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_OrdemProducao);
    connect(cxGrid1, &framework::DataGrid::rowDoubleClicked, this,
            [this] { module::runGuarded([this] { B_DetalhesClick(); }); });

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(filters);
    layout->addWidget(cxGrid1, 1);
    resize(820, 520);
    // Runs after the widgets exist, so the captions and grid columns are filled for the first time
    // here. The qualified call states that this class's version is meant, as no further override
    // is reached from a constructor.
    TF_ConsumoInsumosOrdemProducao::retranslate();
    arrangeToolBar();
}

void TF_ConsumoInsumosOrdemProducao::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(text(PesquisaCaption));
    // cxGrid1 is the last of the captioned widgets to be created, so once it is set the lookups by
    // name below find their labels. They are dereferenced unchecked: an object name changed in the
    // constructor must change here too.
    if (!cxGrid1)
        return;
    findChild<QLabel*>(QStringLiteral("LabelLinha"))->setText(text(LinhaCaption));
    findChild<QLabel*>(QStringLiteral("LabelPeriodo"))->setText(text(PeriodoCaption));
    findChild<QGroupBox*>(QStringLiteral("gbSituacao"))->setTitle(text(SituacaoCaption));
    cbxPendente->setText(text(PendenteCaption));
    cbxFinalizado->setText(text(FinalizadoCaption));
    B_Executar->setText(text(ExecutarCaption));
    B_Executar->setToolTip(text(ExecutarHint));
    B_Detalhes->setText(text(DetalhesCaption));
    const auto column = [](const char* field, const char* title, int width) {
        return framework::GridColumn(QString::fromLatin1(field), text(title), width);
    };
    cxGrid1->setColumns({column("ID_TABELA_PCP", OrdemProducaoTitle, 90),
                         column("DATA_PROGRAMACAO", DataProgramacaoTitle, 110),
                         column("DATA_ENCERRAMENTO", DataEncerramentoTitle, 130),
                         column("PROCESSO", ProcessoTitle, 110), column("DESCRICAO", DescricaoTitle, 300)});
}

void TF_ConsumoInsumosOrdemProducao::showEvent(QShowEvent* event)
{
    TF_Single_Form5::showEvent(event);
    // Qt sends a show event each time the window reappears. The flag keeps the filters the user
    // has set, and because it is set before loading, a failed load is not repeated on the next
    // show.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    module::runGuarded([this] {
        Q_Linha->close();
        Q_Linha->open();
        if (!Q_Linha->isEmpty())
            cmbLinha->setKeyValue(Q_Linha->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
        // The period starts as the single day given by module::DataHoraServidor instead of the
        // workstation's own date.
        const QDate today = module::DataHoraServidor().date();
        edtPeriodoIni->setDate(today);
        edtPeriodoFin->setDate(today);
    });
}

// Looks the line up by moving the current row of Q_Linha, despite being const. The result is 0
// when the lines are not loaded or the chosen key is not among them.
qint64 TF_ConsumoInsumosOrdemProducao::chosenLineCompany() const
{
    if (!Q_Linha->isActive()
        || !Q_Linha->locate({QStringLiteral("ID_LINHA_PRODUCAO")}, {cmbLinha->keyValue()}))
        return 0;
    return Q_Linha->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
}

// Without a current row the result is an invalid QVariant, which callers read as null, or as 0
// after toLongLong.
QVariant TF_ConsumoInsumosOrdemProducao::orderValue(const char* field) const
{
    if (!Q_OrdemProducao->isActive() || Q_OrdemProducao->isEmpty())
        return {};
    return Q_OrdemProducao->fieldByName(QString::fromLatin1(field)).value();
}

// Does not return: PesquisarOrdens relies on the EAbort to stop before it touches the query.
void TF_ConsumoInsumosOrdemProducao::refuseInPeriod(const char* message)
{
    module::messages().warning(text(message), QString());
    edtPeriodoIni->setFocus(Qt::OtherFocusReason);
    throw EAbort();
}

void TF_ConsumoInsumosOrdemProducao::PesquisarOrdens()
{
    // The filters are checked before the query is closed, so a refused search leaves the previous
    // result in the grid. Equal dates pass and mean a period of one day.
    if (!dateGiven(*edtPeriodoIni) || !dateGiven(*edtPeriodoFin))
        refuseInPeriod(PeriodoIncorreto);
    if (edtPeriodoFin->date() < edtPeriodoIni->date())
        refuseInPeriod(DataFinalMenor);
    if (!cbxPendente->isChecked() && !cbxFinalizado->isChecked()) {
        module::messages().warning(text(SituacaoObrigatoria), QString());
        throw EAbort();
    }
    Q_OrdemProducao->close();
    const QVariant line = cmbLinha->keyValue();
    // With no line chosen the statement receives -1 rather than null, as an SQL comparison with
    // null is not true for any row.
    Q_OrdemProducao->setParam(QStringLiteral("LINHA_PRODUCAO"), line.isNull() ? QVariant(-1) : line);
    Q_OrdemProducao->setParam(QStringLiteral("DATA_INICIAL"), edtPeriodoIni->date());
    Q_OrdemProducao->setParam(QStringLiteral("DATA_FINAL"), edtPeriodoFin->date());
    // Neither box checked was refused above, so finished unchecked implies pending checked and
    // gives P. Finished alone gives F, and both together give T.
    Q_OrdemProducao->setParam(QStringLiteral("SITUACAO"),
                              !cbxFinalizado->isChecked()  ? QStringLiteral("P")
                              : !cbxPendente->isChecked() ? QStringLiteral("F")
                                                          : QStringLiteral("T"));
    Q_OrdemProducao->open();
}

void TF_ConsumoInsumosOrdemProducao::ExibeConsumoDentroOP(qint64 vIdTabelaPCP, qint64 vIdLinhaProducao,
                                                          qint64 vIdTabelaPCPEncerramento, const QDate& vDataInicio,
                                                          const QDate& vDataFinal)
{
    edtPeriodoIni->setDate(vDataInicio);
    edtPeriodoFin->setDate(vDataFinal);
    // Both situations are included so that the order can be found whether its consumption is
    // finished or still pending.
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
    Q_Linha->close();
    Q_Linha->open();
    // A line that is not listed falls back to the first one. The search then runs on that line,
    // and the check for the order below decides whether to go on.
    if (!Q_Linha->isEmpty() && !Q_Linha->locate({QStringLiteral("ID_LINHA_PRODUCAO")}, {vIdLinhaProducao}))
        Q_Linha->first();
    cmbLinha->setKeyValue(Q_Linha->isEmpty() ? QVariant() : Q_Linha->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
    PesquisarOrdens();
    // The detail screen books the row found here: it must be the order asked
    // for, never another one the search happens to stand on.
    const bool found = vIdTabelaPCPEncerramento != 0
                           ? Q_OrdemProducao->locate({QStringLiteral("ID_TABELA_PCP"),
                                                      QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")},
                                                     {vIdTabelaPCP, vIdTabelaPCPEncerramento})
                           : Q_OrdemProducao->locate({QStringLiteral("ID_TABELA_PCP")}, {vIdTabelaPCP});
    if (!found) {
        module::messages().warning(text(OrdemForaDaPesquisa).arg(vIdTabelaPCP), QString());
        throw EAbort();
    }
    showDetail(vIdTabelaPCP, vIdTabelaPCPEncerramento);
}

void TF_ConsumoInsumosOrdemProducao::B_DetalhesClick()
{
    if (!Q_OrdemProducao->isActive() || Q_OrdemProducao->isEmpty())
        return;
    // The order is passed as 0, which tells the detail screen to take ID_TABELA_PCP from the
    // current row.
    showDetail(0, orderValue("ID_TABELA_PCP_ENCERRAMENTO").toLongLong());
}

// Needs Q_OrdemProducao to stand on the order wanted. The ids are set before mostraInsumos because
// it builds the query parameters from them.
void TF_ConsumoInsumosOrdemProducao::showDetail(qint64 vIdTabelaPCP, qint64 vIdTabelaPCPEncerramento)
{
    try {
        TF_ConsumoInsumosOrdemProducaoDetalhe detail(*this, this);
        detail.vIdTabelaPCP = vIdTabelaPCP;
        detail.vIdTabelaPCPEncerramento = vIdTabelaPCPEncerramento;
        detail.mostraInsumos();
        module::messages().runModal(detail);
    } catch (...) {
        // The new search is guarded so that a second failure here does not replace the one
        // rethrown below.
        module::runGuarded([this] { PesquisarOrdens(); });
        throw;
    }
    // The detail screen, whose header is bound to this query, is already destroyed when the rows
    // are reloaded. An order finished there can drop out of the list, for example when just the
    // pending box is checked.
    PesquisarOrdens();
}

} // namespace pcp::consumption

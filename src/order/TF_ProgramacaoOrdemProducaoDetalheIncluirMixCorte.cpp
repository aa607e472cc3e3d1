/*
 * Edits an order's mixes in one dialog: a header with lot, origin and DATA_ABATE, and a grid with
 * a programmed quantity for each mix. Two local datasets over the same statement hold the input,
 * `Q_MixCorte` as the single header row and `Q_MixCorteItens` as the list. Leaving the lot or
 * origin field resolves the typed code into a description, and for the lot also into its id.
 * `SpeedButton2Click` checks the header, then walks the list and lets `storeMix` carry each row
 * into the detail screen's own mix dataset, combined with the header values.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "dataset_values.h"
#include "mix_corte_texts.h"
#include "framework/named_controls.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::order {
namespace {

using framework::boundControl;
using framework::lookupButton;
using namespace mix_texts;

// The order's mix rows and, after them, every mix the order has not chosen.
QStringList mixesOfOrder(const QString& tail)
{
    // Chosen rows get parte 0 and the others parte 1 with quantity 0 and nulls, cast so that both
    // halves of the union have matching types. With mixes 1, 3 and 7 defined and only 3 chosen at
    // 50, the rows are 3 with 50, 1 with 0 and 7 with 0. `tail` supplies the ordering and may
    // refer to the alias `m`.
    return {
        QStringLiteral("select /*PRG# 7180*/ m.* from ("),
        QStringLiteral("select im.id_mix_corte, im.id_procedencia, im.id_parametro_lote, im.data_abate,"),
        QStringLiteral("       im.quantidade_programada, mc.descricao descricao_mix_corte,"),
        QStringLiteral("       pc.descricao descricao_procedencia, pl.numero_lote, pl.descricao descricao_lote, 0 parte"),
        QStringLiteral("  from valto_pcp.item_tabela_pcp_mix im"),
        QStringLiteral("  join valto_pcp.mix_corte mc on mc.id_mix_corte = im.id_mix_corte"),
        QStringLiteral("  left join valto_pcp.procedencia pc on pc.id_procedencia = im.id_procedencia"),
        QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = im.id_parametro_lote"),
        QStringLiteral(" where im.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        QStringLiteral("union all"),
        QStringLiteral("select mc.id_mix_corte, null::bigint, null::bigint, null::timestamp(0), 0::numeric, mc.descricao,"),
        QStringLiteral("       null::varchar, null::varchar, null::varchar, 1"),
        QStringLiteral("  from valto_pcp.mix_corte mc"),
        QStringLiteral(" where not exists (select 1 from valto_pcp.item_tabela_pcp_mix im"),
        QStringLiteral("                    where im.id_tabela_pcp = :ID_TABELA_PCP::bigint and im.id_mix_corte = mc.id_mix_corte)"),
        QStringLiteral(") m"),
        tail,
    };
}

// The text stays empty here; `retranslate` finds the label by this name and fills it.
QLabel* caption(const char* name, QWidget* parent)
{
    auto* created = new QLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

} // namespace

// The order's id is read once, during construction, and both queries open here. The detail screen
// must therefore already stand on the order, and a different order needs a new dialog.
TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(
    TF_ProgramacaoOrdemProducaoDetalhe& detail, QWidget* parent)
    : TFilter5(parent)
    , detail_(detail)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheIncluirMixCorte"));
    // Nothing typed here reaches the database but through the screen's mix rows.
    const QStringList nothing{QStringLiteral("/* kept in the dialog */")};
    // The same comment text serves as insert, update and delete statement, so posting a row in
    // either local dataset changes no table. The datasets receive the address of this object,
    // which is why it is a member and not a local.
    inMemory_ = db::UpdateStatements(nothing, nothing, nothing);
    db::Session& session = module::DataModule_Library().Database1();
    const QVariant order = detail_.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value();
    const auto query = [&](const char* name, const QString& tail) {
        auto* created = new db::Dataset(session, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setSql(mixesOfOrder(tail));
        created->setUpdateStatements(&inMemory_);
        created->setParam(QStringLiteral("ID_TABELA_PCP"), order);
        return created;
    };
    // Ordering by parte first makes a chosen mix supply the header: if the order has mixes 4 and
    // 9, the lot, origin and date of 4 are shown. If it has none, the first unchosen mix gives a
    // row whose header fields are null, ready to be filled in.
    Q_MixCorte = query("Q_MixCorte", QStringLiteral(" order by m.parte, m.id_mix_corte limit 1"));
    // Ordered by id alone, so chosen and unchosen mixes stand together in one list instead of in
    // two blocks.
    Q_MixCorteItens = query("Q_MixCorteItens", QStringLiteral(" order by m.id_mix_corte"));
    auto* headerSource = new db::DataSource(Q_MixCorte, this);
    auto* itemsSource = new db::DataSource(Q_MixCorteItens, this);

    using framework::DBEdit;
    edtLote = boundControl<DBEdit>("edtLote", "NUMERO_LOTE", headerSource, ClientArea);
    b_lote = lookupButton("b_lote", ClientArea);
    edtLote->setLookupButton(b_lote);
    edtDescricaoLote = boundControl<DBEdit>("edtDescricaoLote", "DESCRICAO_LOTE", headerSource, ClientArea);
    DBEdit2 = boundControl<DBEdit>("DBEdit2", "ID_PROCEDENCIA", headerSource, ClientArea);
    b_procedencia = lookupButton("b_procedencia", ClientArea);
    DBEdit2->setLookupButton(b_procedencia);
    edtDescricaoProcedencia =
        boundControl<DBEdit>("edtDescricaoProcedencia", "DESCRICAO_PROCEDENCIA", headerSource, ClientArea);
    // These two are filled by the exit handlers from the codes beside them, so typing in them
    // would only break the match.
    for (DBEdit* description : {edtDescricaoLote, edtDescricaoProcedencia})
        description->setReadOnly(true);
    edtDataAbate = boundControl<framework::DBDateEdit>("edtDataAbate", "DATA_ABATE", headerSource, ClientArea);
    edtLote->onExit = [this] { edtLoteExit(); };
    DBEdit2->onExit = [this] { DBEdit2Exit(); };
    connect(b_lote, &QToolButton::clicked, this, [this] { module::runGuarded([this] { b_loteClick(); }); });
    connect(b_procedencia, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { b_procedenciaClick(); }); });

    gbMixCorte = new QGroupBox(ClientArea);
    gbMixCorte->setObjectName(QStringLiteral("gbMixCorte"));
    cxGridMixCorte = new framework::DataGrid(gbMixCorte);
    cxGridMixCorte->setObjectName(QStringLiteral("cxGridMixCorte"));
    cxGridMixCorte->setDataSource(itemsSource);
    (new QVBoxLayout(gbMixCorte))->addWidget(cxGridMixCorte);

    auto* grid = new QGridLayout(ClientArea);
    // A null button or description leaves its grid column empty, as for the date line.
    const auto row = [&](int line, const char* label, QWidget* field, QWidget* button, QWidget* description) {
        grid->addWidget(caption(label, ClientArea), line, 0);
        grid->addWidget(field, line, 1);
        if (button)
            grid->addWidget(button, line, 2);
        if (description)
            grid->addWidget(description, line, 3);
    };
    row(0, "LabelLote", edtLote, b_lote, edtDescricaoLote);
    row(1, "LabelProcedencia", DBEdit2, b_procedencia, edtDescricaoProcedencia);
    row(2, "LabelDataAbate", edtDataAbate, nullptr, nullptr);
    grid->addWidget(gbMixCorte, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    resize(560, 420);

    Q_MixCorte->open();
    // The header row goes into edit state at once, so the bound fields and `setHeader` can write
    // to it.
    Q_MixCorte->edit();
    Q_MixCorteItens->open();
    TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::retranslate();
}

TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() = default;

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(dialogText(DialogCaption));
    // Before the group box exists only the window title can be set; the labels looked up below are
    // created after it and would come back null.
    if (!gbMixCorte)
        return;
    findChild<QLabel*>(QStringLiteral("LabelLote"))->setText(dialogText(LoteCaption));
    findChild<QLabel*>(QStringLiteral("LabelProcedencia"))->setText(dialogText(ProcedenciaCaption));
    findChild<QLabel*>(QStringLiteral("LabelDataAbate"))->setText(dialogText(DataAbateCaption));
    gbMixCorte->setTitle(dialogText(MixCorteGroup));
    // The quantity is the one column given an editor kind; code and description identify the mix.
    framework::GridColumn programmed(QStringLiteral("QUANTIDADE_PROGRAMADA"), dialogText(ProgramadoTitle), 100);
    programmed.editor = framework::GridEditorKind::Number;
    cxGridMixCorte->setColumns({framework::GridColumn(QStringLiteral("ID_MIX_CORTE"), dialogText(CodigoTitle), 60),
                                framework::GridColumn(QStringLiteral("DESCRICAO_MIX_CORTE"), dialogText(DescricaoTitle), 300),
                                programmed});
}

QVariant TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::header(const char* field) const
{
    return Q_MixCorte->fieldByName(QString::fromLatin1(field)).value();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::setHeader(const char* field, const QVariant& value)
{
    // A field can be written only while its row is being edited. A row already in edit state is
    // left as it is, which keeps values typed but not yet posted.
    if (Q_MixCorte->state() == db::DatasetState::Browse)
        Q_MixCorte->edit();
    Q_MixCorte->fieldByName(QString::fromLatin1(field)).setValue(value);
}

QString TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::lotOperation() const
{
    // Translates the order's operation into the code used by lots: "P" gives "PR", "R" gives "RP",
    // and everything else, an empty value included, gives "RC". The search list and the check in
    // `edtLoteExit` both use it, so they look for the same operation.
    const QString operation = detail_.MainTable->fieldByName(QStringLiteral("OPERACAO")).value().toString();
    if (operation == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operation == QLatin1String("R"))
        return QStringLiteral("RP");
    return QStringLiteral("RC");
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_loteClick()
{
    edtLote->setFocus();
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7180*/ t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\","
                       " t.Origem \"Origem\", t.operacao \"Operação\"\n"
                       "  from valto_pcp.parametro_lote t\n"
                       " where T.CODIGO_EMPRESA = :CODIGO_EMPRESA::bigint and t.operacao = :OPERACAO"),
        1, 2, 3, framework::pgWordSearch, QString(),
        {{QStringLiteral("CODIGO_EMPRESA"), detail_.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
         {QStringLiteral("OPERACAO"), lotOperation()}});
    // A null result means no lot was picked, and the header keeps what it had.
    if (chosen.isNull())
        return;
    setHeader("NUMERO_LOTE", chosen);
    // The search returns only the lot number. Running the exit handler directly resolves its id
    // and description, just as if the number had been typed.
    edtLoteExit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::edtLoteExit()
{
    const QVariant number = header("NUMERO_LOTE");
    // An empty number or "0", also with spaces around it, means no lot. The id is cleared without
    // a warning so the user can leave the field, and `SpeedButton2Click` later refuses to store
    // without it.
    if (blank(number) || number.toString().trimmed() == QLatin1String("0")) {
        setHeader("DESCRICAO_LOTE", QVariant());
        setHeader("ID_PARAMETRO_LOTE", QVariant());
        return;
    }
    // A lot counts only for the order's company and operation and with `sobra_producao` zero or
    // null. If several lots share the number, the one with the lowest id is taken.
    const db::Result lot = db::scratchQuery(
        Q_MixCorte->session(),
        QStringLiteral("select /*PRG# 7180*/ id_parametro_lote, descricao from valto_pcp.parametro_lote"
                       " where numero_lote = :NUMERO_LOTE and codigo_empresa = :CODIGO_EMPRESA::bigint"
                       "   and operacao = :OPERACAO and coalesce(sobra_producao, 0) = 0"
                       " order by id_parametro_lote limit 1"),
        {{QStringLiteral("NUMERO_LOTE"), number.toString().trimmed()},
         {QStringLiteral("CODIGO_EMPRESA"), detail_.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
         {QStringLiteral("OPERACAO"), lotOperation()}});
    if (lot.rowCount() == 0) {
        module::messages().warning(dialogText(LoteNaoCadastrado), QString());
        // Clearing all three fields keeps the id of an earlier lot from being stored under an
        // unknown number. With the number gone as well, the next exit takes the quiet branch above
        // instead of warning again.
        setHeader("DESCRICAO_LOTE", QVariant());
        setHeader("ID_PARAMETRO_LOTE", QVariant());
        setHeader("NUMERO_LOTE", QVariant());
        edtLote->setFocus();
        throw EAbort();
    }
    // The column positions follow the select list above: 0 is the id, 1 the description. Changing
    // that list means changing these indexes.
    setHeader("DESCRICAO_LOTE", lot.value(0, 1));
    setHeader("ID_PARAMETRO_LOTE", lot.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_procedenciaClick()
{
    DBEdit2->setFocus();
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("SELECT ID_PROCEDENCIA \"Código\", DESCRICAO \"Descrição\" FROM VALTO_PCP.PROCEDENCIA"), 1, 1, 1,
        framework::pgWordSearch, QString());
    if (chosen.isNull())
        return;
    setHeader("ID_PROCEDENCIA", chosen);
    DBEdit2Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::DBEdit2Exit()
{
    // Looked up again on each exit, so the description follows the current id. Unlike the lot, an
    // id that matches nothing brings no warning here.
    setHeader("DESCRICAO_PROCEDENCIA",
              db::scratchValue(Q_MixCorte->session(),
                               QStringLiteral("select /*PRG# 7180*/ descricao from valto_pcp.procedencia"
                                              " where id_procedencia = :ID_PROCEDENCIA::bigint"),
                               {{QStringLiteral("ID_PROCEDENCIA"), header("ID_PROCEDENCIA")}}));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::SpeedButton2Click()
{
    // Tests the id and not the typed number, because the id is what gets stored and the exit
    // handler clears it whenever the number does not resolve.
    if (blank(header("ID_PARAMETRO_LOTE"))) {
        module::messages().warning(dialogText(InformeLote), QString());
        edtLote->setFocus();
        throw EAbort();
    }
    if (blank(header("ID_PROCEDENCIA"))) {
        module::messages().warning(dialogText(InformeProcedencia), QString());
        DBEdit2->setFocus();
        throw EAbort();
    }
    // A quantity still being edited in the grid has to be posted before the loop below moves off
    // its row.
    if (Q_MixCorteItens->state() != db::DatasetState::Browse)
        Q_MixCorteItens->post();

    db::Session& session = Q_MixCorte->session();
    // This is the detail screen's dataset, not the member of the same name in this dialog: the
    // local one supplies the header, this one takes the changes to be stored.
    db::Dataset& mixes = *detail_.Q_MixCorte;
    // Each mix is committed separately. If the third of five fails, the first two remain stored,
    // the third is rolled back and the last two are not attempted.
    for (Q_MixCorteItens->first(); !Q_MixCorteItens->eof(); Q_MixCorteItens->next()) {
        try {
            // A transaction already open on the session is joined, and the commit after this row
            // then closes it too.
            if (!session.inTransaction())
                session.startTransaction();
            storeMix(mixes);
            session.commit();
        } catch (...) {
            if (session.inTransaction())
                session.rollback();
            // Ends the dialog as rejected before the error travels on, so the caller does not take
            // the input as accepted.
            done(Rejected);
            throw;
        }
    }
    // The inherited accept step runs only after the whole list has gone through without an
    // exception.
    TFilter5::SpeedButton2Click();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::storeMix(db::Dataset& mixes)
{
    const QVariant mix = Q_MixCorteItens->fieldByName(QStringLiteral("ID_MIX_CORTE")).value();
    const QVariant quantity = Q_MixCorteItens->fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).value();
    // Besides telling whether the order already has this mix, a successful search places the
    // cursor on its row, which the delete and edit below then act on.
    const bool chosen = mixes.locate({QStringLiteral("ID_MIX_CORTE")}, {mix});
    // A null quantity converts to 0 and counts as not wanted. So 0 deletes a mix the order has and
    // skips one it lacks, while 25 updates the existing row or appends a new one.
    if (quantity.toDouble() <= 0) {
        if (chosen)
            mixes.deleteRecord();
        return;
    }
    if (chosen)
        mixes.edit();
    else
        mixes.append();
    // Lot and origin come from the single header, so each mix stored in this pass gets the same
    // pair, replacing whatever an existing row held.
    const auto set = [&mixes](const char* field, const QVariant& value) {
        mixes.fieldByName(QString::fromLatin1(field)).setValue(value);
    };
    set("ID_MIX_CORTE", mix);
    set("QUANTIDADE_PROGRAMADA", quantity);
    set("ID_PARAMETRO_LOTE", header("ID_PARAMETRO_LOTE"));
    set("ID_PROCEDENCIA", header("ID_PROCEDENCIA"));
    // A blank date is not written: an edited row keeps the date it already had, and an appended
    // row gets none from here.
    if (!blank(header("DATA_ABATE")))
        set("DATA_ABATE", header("DATA_ABATE"));
    // Posts inside the transaction opened by `SpeedButton2Click`, which commits it or rolls it
    // back.
    mixes.post();
}

} // namespace pcp::order

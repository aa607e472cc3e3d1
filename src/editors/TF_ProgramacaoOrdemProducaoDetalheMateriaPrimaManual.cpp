/*
 * Runs a dialog for entering weighings of an order's raw material by hand, with its controls bound
 * to the weighing dataset handed in by the detail screen. FormShow reads the setting that decides
 * whether families restrict products and lots, then locks or unlocks the lot and product. Leaving
 * either field, or picking from its search list, goes through the same exit rule, which looks the
 * code up against the order held by the host and fills in the description and, for a new weighing,
 * the next number. Enter on the weight is caught by an application-wide filter that saves once
 * lot, product and weight are filled in.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "blank_values.h"
#include "manual_weighing_texts.h"
#include "raw_material_editor_host.h"

#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

namespace pcp::editors {
namespace {

using framework::boundControl;
using framework::lookupButton;
using framework::namedLabel;

using namespace manual_weighing_texts;

db::Session& session()
{
    return module::DataModule_Library().Database1();
}

// Enter on the weight of a complete weighing saves it; the window's own Enter
// (move to the next control) comes after this filter, installed later.
class WeightEnter : public QObject {
public:
    explicit WeightEnter(TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& dialog)
        : QObject(&dialog), dialog_(dialog)
    {
    }

    // Sees the events of the whole application, so anything but a key press on the weight control
    // is let through at once. Returning true swallows the key; returning false leaves it to the
    // other filters and the control.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || receiver != dialog_.edtPeso)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
        // accepted.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        // Stays false unless weightEntered reports a save, so Enter on an incomplete weighing
        // still does its ordinary work.
        bool saved = false;
        module::runGuarded([&] { saved = dialog_.weightEntered(); });
        return saved;
    }

private:
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& dialog_;
};

// The product, among the order's raw-material lines (not its leftovers).
const QString rawMaterialProductStatement = QStringLiteral(
    "select /*PRG #0000*/ p.sequencial_produto, p.descricao, p.codigo_produto,"
    "       (select max(pd.numero) from valto_pec.pesagem_desossa pd where pd.id_ordem_producao = op.id_ordem_producao)"
    "  from valto_ven.produto p"
    "  join valto_pcp.ordem_producao op on op.sequencial_produto = p.sequencial_produto"
    " where p.codigo_produto = :CODIGO_PRODUTO::text and op.id_tabela_pcp = :ID_TABELA_PCP::bigint"
    "   and coalesce(op.sobra, 0) = 0"
    "   and (:UTILIZA_RENDIMENTO::integer = 0 or :ID_FAMILIA::bigint is null"
    "        or exists (select 1 from valto_pcp.familia_materia_prima f"
    "                    where f.id_familia = :ID_FAMILIA::bigint and f.codigo_material = p.codigo_material))"
    " order by op.id_ordem_producao limit 1");

} // namespace

// The data source must already have a dataset here: it is dereferenced at once and kept as a
// reference, so the dataset has to outlive the dialog, and a later change of the source's dataset
// would not be followed.
TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(
    RawMaterialEditorHost& host, db::DataSource* weighings, QWidget* parent)
    : TF_DetailGrid5(parent)
    , host_(host)
    , weighings_(*weighings->dataset())
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual"));
    DS_MainTable->setDataset(&weighings_);
    using framework::DBEdit;
    QWidget* area = ClientArea;
    edtProduto = boundControl<DBEdit>("edtProduto", "CODIGO_PRODUTO", DS_MainTable, area);
    edtProduto->setUpperCase(true);
    btnProduto = lookupButton("btnProduto", area);
    edtProduto->setLookupButton(btnProduto);
    txtProduto = boundControl<DBEdit>("txtProduto", "DESCRICAO_PRODUTO", DS_MainTable, area);
    edtNumero = boundControl<DBEdit>("edtNumero", "NUMERO", DS_MainTable, area);
    edtPeso = boundControl<DBEdit>("edtPeso", "PESO", DS_MainTable, area);
    txtOrdemProducao = boundControl<DBEdit>("txtOrdemProducao", "ID_TABELA_PCP", DS_MainTable, area);
    edtLote = boundControl<DBEdit>("edtLote", "NUMERO_LOTE", DS_MainTable, area);
    btnLote = lookupButton("btnLote", area);
    edtLote->setLookupButton(btnLote);
    txtLote = boundControl<DBEdit>("txtLote", "DESCRICAO_LOTE", DS_MainTable, area);
    // These fields only display values, such as the description and number set by the exit rules,
    // so they refuse typing and are skipped by Tab.
    for (DBEdit* shown : {txtProduto, edtNumero, txtOrdemProducao, txtLote}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    auto* grid = new QGridLayout(area);
    // Puts the label in column 0 and the widgets in column 1, packed to the left by the trailing
    // stretch. The label's name is also the key by which retranslate finds it again.
    const auto line = [&](int row, const char* label, std::initializer_list<QWidget*> widgets) {
        grid->addWidget(namedLabel(label, area), row, 0);
        auto* fields = new QHBoxLayout;
        for (QWidget* widget : widgets)
            fields->addWidget(widget);
        fields->addStretch();
        grid->addLayout(fields, row, 1);
    };
    line(0, "lblOrdemProducao", {txtOrdemProducao});
    line(1, "lblLote", {edtLote, btnLote, txtLote});
    line(2, "lblProduto", {edtProduto, btnProduto, txtProduto});
    line(3, "lblNumero", {edtNumero});
    line(4, "lblPeso", {edtPeso});
    // The empty row below the five used ones takes the spare height, which keeps the fields
    // together at the top.
    grid->setRowStretch(5, 1);
    edtProduto->onExit = [this] { edtProdutoExit(); };
    edtLote->onExit = [this] { edtLoteExit(); };
    // The click handlers run guarded because they can end in an EAbort, as when the chosen lot is
    // refused, and an exception must not travel through Qt's signal delivery.
    connect(btnProduto, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnProdutoClick(); }); });
    connect(btnLote, &QToolButton::clicked, this, [this] { module::runGuarded([this] { btnLoteClick(); }); });
    // The filter is a child of the dialog and is deleted with it; Qt then drops it from the
    // application's filter list by itself.
    qApp->installEventFilter(new WeightEnter(*this));
    resize(560, 260);
    // Named with its class because virtual dispatch inside a constructor stops at this class
    // anyway; it must come after the labels are built, since it sets their captions.
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::retranslate();
}

TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() = default;

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(MateriaPrimaManualCaption));
    if (!edtPeso)
        return;
    // Each name must match one given to namedLabel in the constructor: the result of findChild is
    // used without a null check.
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"lblOrdemProducao", OpCaption},
                  {"lblLote", LoteCaption},
                  {"lblProduto", ProdutoCaption},
                  {"lblNumero", NumeroSequenciaCaption},
                  {"lblPeso", PesoCaption}};
    for (const auto& [name, caption] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
}

// A field the dataset lacks reads as a null value, so a misspelt name here looks like an empty
// field.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::weighing(const char* field) const
{
    const db::Field* found = weighings_.findField(QString::fromLatin1(field));
    return found ? found->value() : QVariant();
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::setWeighing(const char* field, const QVariant& value)
{
    weighings_.fieldByName(QString::fromLatin1(field)).setValue(value);
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::openForNewWeighing()
{
    NovoRegistro(weighings_);
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormShow()
{
    // With no product yet, entry starts at the lot. When the product is already filled in, only
    // the weight is left to type, so the focus goes straight there.
    FirstTabField = blank(weighing("CODIGO_PRODUTO")) ? static_cast<QWidget*>(edtLote) : static_cast<QWidget*>(edtPeso);
    // Read on every showing, before the lot and product rules use it. A value that is not a number
    // becomes 0, which switches the family restrictions off.
    utiliza_rendimento = module::ValorConfiguracao(QStringLiteral("utiliza_rendimento")).toInt();
    desabilitaEdicao();
    FirstTabField->setFocus(Qt::OtherFocusReason);
}

// Lot and product can be chosen only while the weighing is being inserted; on a stored one they
// are fixed, while the weight is not touched here.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::desabilitaEdicao()
{
    const bool inserting = weighings_.state() == db::DatasetState::Insert;
    for (framework::DBEdit* chosen : {edtLote, edtProduto})
        chosen->setReadOnly(!inserting);
    btnLote->setEnabled(inserting);
    btnProduto->setEnabled(inserting);
}

// ---- product

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtProdutoExit()
{
    // Works on the dataset's value, not the control's text. An empty code or "0" counts as no
    // product and leaves description and number as they are.
    const QString code = weighing("CODIGO_PRODUTO").toString().trimmed();
    if (code.isEmpty() || code == QLatin1String("0"))
        return;
    // Takes one row even if the product stands on several lines of the order: the line with the
    // lowest id_ordem_producao wins, and the highest number is counted for that line alone. The
    // family restricts the product only when the setting is not 0 and the order has a family.
    const db::Result found =
        db::scratchQuery(session(), rawMaterialProductStatement,
                         {{QStringLiteral("CODIGO_PRODUTO"), code},
                          {QStringLiteral("ID_TABELA_PCP"), host_.order("ID_TABELA_PCP")},
                          {QStringLiteral("UTILIZA_RENDIMENTO"), utiliza_rendimento},
                          {QStringLiteral("ID_FAMILIA"), host_.order("ID_FAMILIA")}});
    // Clears what an earlier product may have left, so its description and number do not stand
    // beside the refused code. The code itself stays for correction, and the method returns
    // normally instead of aborting.
    if (found.rowCount() == 0) {
        setWeighing("DESCRICAO_PRODUTO", QVariant());
        setWeighing("NUMERO", QVariant());
        module::messages().error(text(ProdutoNaoMateriaPrima), text(AtencaoTitle));
        if (isVisible())
            edtProduto->setFocus(Qt::OtherFocusReason);
        return;
    }
    setWeighing("DESCRICAO_PRODUTO", found.value(0, 1));
    // A stored weighing keeps its number; only a new one is given the next.
    if (weighings_.state() == db::DatasetState::Insert) {
        // Shown as a guide: the number is taken again when the weighing is written.
        numero_carcaca = found.value(0, 3).toInt() + 1;
        // One above the highest number so far: after 7 comes 8, and a line without weighings gives
        // null, read as 0, hence 1.
        setWeighing("NUMERO", numero_carcaca);
        vProdutoAnterior = code;
        if (isVisible())
            edtPeso->setFocus(Qt::OtherFocusReason);
    }
}

// Offers the products on the order's lines that are not leftovers. The family is not part of this
// list; edtProdutoExit applies it to the choice.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnProdutoClick()
{
    if (!btnProduto->isEnabled())
        return;
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG #0000*/ p.codigo_produto \"Código\", p.descricao \"Descrição\""
                       "  from valto_ven.produto p"
                       " where exists (select 1 from valto_pcp.ordem_producao op"
                       "                where op.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(op.sobra, 0) = 0"
                       "                  and op.sequencial_produto = p.sequencial_produto)"),
        1, 2, 3, framework::pgWordSearch, QString(), {{QStringLiteral("ID_TABELA_PCP"), host_.order("ID_TABELA_PCP")}});
    if (chosen.isNull())
        return;
    setWeighing("CODIGO_PRODUTO", chosen);
    // Called directly so that a picked code passes the same check, and gets the same description
    // and number, as a typed one.
    edtProdutoExit();
}

// ---- lot

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtLoteExit()
{
    const QString lot = weighing("NUMERO_LOTE").toString().trimmed();
    if (lot.isEmpty()) {
        setWeighing("DESCRICAO_LOTE", QVariant());
        return;
    }
    const QVariantMap parameters{{QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")},
                                 {QStringLiteral("NUMERO_LOTE"), lot},
                                 {QStringLiteral("ID_FAMILIA"), host_.order("ID_FAMILIA")}};
    // With the setting at 1 the lot must be linked to the order's family within the company. An
    // order without a family matches no link, so its lot is refused too.
    if (utiliza_rendimento == 1
        && !db::scratchValue(session(),
                             QStringLiteral("select /*PRG #0000*/ exists (select 1 from valto_pcp.parametro_lote l"
                                            "  join valto_pcp.familia_lote f on f.id_parametro_lote = l.id_parametro_lote"
                                            " where l.codigo_empresa = :CODIGO_EMPRESA::bigint"
                                            "   and l.numero_lote = :NUMERO_LOTE::text"
                                            "   and f.id_familia = :ID_FAMILIA::bigint)"),
                             parameters)
                .toBool()) {
        module::messages().error(text(LoteForaFamilia).arg(host_.order("DESCRICAO_FAMILIA").toString()),
                                 text(AtencaoTitle));
        // Aborts after the message, so the refused lot is neither remembered in vLoteAnterior nor
        // given a new description.
        throw EAbort();
    }
    vLoteAnterior = lot;
    // If the company has the number more than once, the entry with the lowest id_parametro_lote
    // supplies the description.
    setWeighing("DESCRICAO_LOTE",
                db::scratchValue(session(),
                                 QStringLiteral("select /*PRG #0000*/ descricao from valto_pcp.parametro_lote"
                                                " where numero_lote = :NUMERO_LOTE::text"
                                                "   and codigo_empresa = :CODIGO_EMPRESA::bigint"
                                                " order by id_parametro_lote limit 1"),
                                 parameters));
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnLoteClick()
{
    if (!btnLote->isEnabled())
        return;
    if (isVisible())
        edtLote->setFocus(Qt::OtherFocusReason);
    // Lists the company's lots linked to the current database user and, unless the setting is 0,
    // also to the order's family.
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG #0000*/ l.numero_lote \"Número Lote\", l.descricao \"Descrição\","
                       "       l.codigo_empresa \"Empresa\", l.origem \"Origem\", l.operacao \"Operação\""
                       "  from valto_pcp.parametro_lote l"
                       " where l.codigo_empresa = :CODIGO_EMPRESA::bigint"
                       "   and exists (select 1 from valto_pcp.parametro_lote_usuario u"
                       "                where u.id_parametro_lote = l.id_parametro_lote and u.usuario = valto.usuario())"
                       "   and (:UTILIZA_RENDIMENTO::integer = 0"
                       "        or exists (select 1 from valto_pcp.familia_lote f where f.id_parametro_lote = l.id_parametro_lote"
                       "                    and f.id_familia = :ID_FAMILIA::bigint))"),
        1, 2, 1, framework::pgWordSearch, QString(),
        {{QStringLiteral("CODIGO_EMPRESA"), host_.order("CODIGO_EMPRESA")},
         {QStringLiteral("UTILIZA_RENDIMENTO"), utiliza_rendimento},
         {QStringLiteral("ID_FAMILIA"), host_.order("ID_FAMILIA")}});
    if (chosen.isNull())
        return;
    setWeighing("NUMERO_LOTE", chosen);
    edtLoteExit();
}

// ---- series entry

bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::complete() const
{
    // Reads the controls' text, with the weight in Brazilian notation: "12,5" is 12.5 and
    // "1.234,5" is 1234.5. Empty text, text that is not a number, zero and negative weights all
    // make the weighing incomplete. Lot and product need only be filled in here; their exit rules
    // do the checking.
    bool number = false;
    const double weight = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(edtPeso->text().trimmed(), &number);
    return !edtLote->text().trimmed().isEmpty() && !edtProduto->text().trimmed().isEmpty() && number && weight > 0;
}

// The result tells the event filter whether Enter was used up: false leaves the key to move on,
// true means B_NovoClick has run.
bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::weightEntered()
{
    if (!complete())
        return false;
    B_NovoClick();
    return true;
}

} // namespace pcp::editors

/*
 * Asks for the line, dates and number of copies of one or several production orders and has the
 * database copy them. Input lives in Q_Valores, a one-row dataset without a table, which the bound
 * controls edit and the methods read through value() and setValue(). Exit rules keep descriptions
 * and the production date in step while the user types. OK repeats them, runs the checks in a
 * fixed order and calls copy() last; a refusal throws EAbort, which leaves the dialog open for
 * correction. Several origins come from rows of valto.clausula_in, a single one from the origin
 * field.
 */
#include "TF_ProgramacaoOrdemProducaoCopiar.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/record_lookup.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"
#include "db/wall_clock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

namespace pcp::copy {
namespace {

// Has to equal the context literal in the marks below. The marks repeat it in full because the
// translation tools read literals from the source and do not follow a constant.
const char* const Context = "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar";

const char* const WindowCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Copiar Ordem Produção...");
const char* const OrdemOrigemCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Ordem Produção Origem");
const char* const LinhaCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Linha");
const char* const ProgramacaoCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Programação");
const char* const DataProducaoCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Data Produção");
const char* const DataEtiquetaCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Data Etiqueta");
const char* const DataAbateCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Data Abate");
const char* const CopiarMateriaPrimaCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Copiar Matéria-Prima");
const char* const MaisDeUmaCopiaCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Mais de uma Cópia");
const char* const QuantidadeCaption = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Quantidade");
const char* const LinhaInexistente = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Linha de Produção não  existe  ou está  desativada");
const char* const NenhumaOrdem = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!");
// %1 receives the order's description, its number when it has no description, or the
// comma-separated numbers of several origins.
const char* const ConfirmaCopia = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Deseja copiar a(s) ordem(ns) de produção %1 ?");
const char* const AtencaoTitle = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Atenção");
const char* const DataProducaoAntesAbate = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.");
const char* const OperacaoNaoPermitida = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Operação não permitida!");
// %1 is the earliest date accepted and %2 the number of days it lies before the schedule date;
// checkDates fills them in this order, so a translation may swap their places but not their
// numbers.
const char* const LimiteRetroativo = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)");
const char* const OrdemInvalida = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Ordem produção inválida !");
const char* const ProgramacaoObrigatoria =
    QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "ATENÇÃO: É necessário informar a data de programação !");
const char* const QuantidadeInvalida =
    QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "A quantidade de cópias deve ser um número inteiro de 1 a 100!");
const char* const ProdutosRepetidos = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência "
             "de mais de um item do mesmo.");
const char* const RelacaoProdutos = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Abaixo segue relação dos produtos: ");
const char* const DesejaContinuar = QT_TRANSLATE_NOOP("pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "Deseja Continuar ?");
const char* const FamiliaSemProdutos = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!");
const char* const ProdutosForaDaFamilia = QT_TRANSLATE_NOOP(
    "pcp::copy::TF_ProgramacaoOrdemProducaoCopiar", "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
             "cadastrado(s) para a familia de rendimento!");

QString text(const char* source)
{
    return QCoreApplication::translate(Context, source);
}

// Text made only of spaces counts as blank, so lineApplied treats a line with such a description
// like one that was not found.
bool blank(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// "   code - description" and a line break for each product of `rows`.
QString productLines(const db::Result& rows)
{
    // Reads columns by position: each query that feeds it must select the product code first and
    // the description second. Further columns, such as the count of repeated products, are
    // ignored.
    QString lines;
    for (int row = 0; row < rows.rowCount(); ++row)
        lines += QStringLiteral("   %1 - %2\r\n").arg(rows.value(row, 0).toString(), rows.value(row, 1).toString());
    return lines;
}

} // namespace

// Builds the window in dependent steps: the value row comes first because the bound controls need
// its data source, the handlers and layout need the controls, and the captions come last because
// they are set on labels found by name.
TF_ProgramacaoOrdemProducaoCopiar::TF_ProgramacaoOrdemProducaoCopiar(const CopyRequest& request, QWidget* parent)
    : TFilter5(parent)
    , request_(request)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoCopiar"));
    QryOrdemOrigem = framework::namedQuery(
        session(), "QryOrdemOrigem",
        {QStringLiteral("select /*PRG #7182*/ t.*, f.codigo_familia,"),
         QStringLiteral("       (select count(*) from valto_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp) total"),
         QStringLiteral("  from valto_pcp.tabela_pcp t"),
         QStringLiteral("  left join valto_pcp.familia f on f.id_familia = t.id_familia"),
         QStringLiteral(" where t.id_tabela_pcp = :ID_TABELA_PCP::bigint")},
        this);
    // The casts give the null columns their types, which the bound fields take from the query. The
    // quantity starts at 1, so ticking the box for several copies shows a valid number at once.
    Q_Valores = framework::namedQuery(
        session(), "Q_Valores",
        {QStringLiteral("select null::bigint ordem_origem, null::bigint id_linha_producao, null::date data_programacao,"),
         QStringLiteral("       null::date data_producao, null::date data_etiqueta, null::date data_abate,"),
         QStringLiteral("       1::integer quantidade")},
        this);
    Q_Valores->open();
    // The row is put into edit state right away, so the controls can write to it; nothing is ever
    // posted to a table.
    Q_Valores->edit();
    values_ = new db::DataSource(Q_Valores, this);

    lbOrdemOrigem = framework::namedLabel("lbOrdemOrigem", ClientArea);
    EdOrdemOrigem = framework::boundControl<framework::DBEdit>("EdOrdemOrigem", "ORDEM_ORIGEM", values_, ClientArea);
    b_ordem = framework::lookupButton("b_ordem", ClientArea);
    lbDescricaoOrdem = framework::namedLabel("lbDescricaoOrdem", ClientArea);
    EdLinhaProducao = framework::boundControl<framework::DBEdit>("EdLinhaProducao", "ID_LINHA_PRODUCAO", values_, ClientArea);
    b_linha = framework::lookupButton("b_linha", ClientArea);
    lbDescricaoLinha = framework::namedLabel("lbDescricaoLinha", ClientArea);
    AdrockDateTimeEdit3 = framework::boundControl<framework::DBDateEdit>("AdrockDateTimeEdit3", "DATA_PROGRAMACAO", values_, ClientArea);
    AdrockDateTimeEdit1 = framework::boundControl<framework::DBDateEdit>("AdrockDateTimeEdit1", "DATA_PRODUCAO", values_, ClientArea);
    dedtDataEtiqueta = framework::boundControl<framework::DBDateEdit>("dedtDataEtiqueta", "DATA_ETIQUETA", values_, ClientArea);
    AdrockDateTimeEdit2 = framework::boundControl<framework::DBDateEdit>("AdrockDateTimeEdit2", "DATA_ABATE", values_, ClientArea);
    cbxCopiarMateriaPrima = new QCheckBox(ClientArea);
    cbxCopiarMateriaPrima->setObjectName(QStringLiteral("cbxCopiarMateriaPrima"));
    chkCopiarMaisDeUmaOP = new QCheckBox(ClientArea);
    chkCopiarMaisDeUmaOP->setObjectName(QStringLiteral("chkCopiarMaisDeUmaOP"));
    lbQuantidade = framework::namedLabel("lbQuantidade", ClientArea);
    edtQuantidade = framework::boundControl<framework::DBEdit>("edtQuantidade", "QUANTIDADE", values_, ClientArea);

    EdOrdemOrigem->setLookupButton(b_ordem);
    EdOrdemOrigem->onExit = [this] { EdOrdemOrigemExit(); };
    EdLinhaProducao->setLookupButton(b_linha);
    EdLinhaProducao->onExit = [this] { EdLinhaProducaoExit(); };
    AdrockDateTimeEdit3->onExit = [this] { AdrockDateTimeEdit3Exit(); };
    // Wraps a handler for use as a slot. The handlers refuse by throwing EAbort, and an exception
    // must not travel through Qt's signal delivery, so runGuarded stands between the two.
    const auto guarded = [this](void (TF_ProgramacaoOrdemProducaoCopiar::*handler)()) {
        return [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(b_ordem, &QToolButton::clicked, this, guarded(&TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick));
    connect(b_linha, &QToolButton::clicked, this, guarded(&TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick));
    connect(chkCopiarMaisDeUmaOP, &QCheckBox::clicked, this,
            guarded(&TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick));

    auto* layout = new QGridLayout(ClientArea);
    const auto row = [&](int at, const char* caption, QWidget* field, QWidget* button = nullptr,
                         QWidget* description = nullptr) {
        // Labels that already exist, such as lbOrdemOrigem and lbQuantidade, are reused by object
        // name; the others are created here under the name passed as caption. Despite that
        // parameter's name, it is an object name and never shown text.
        QLabel* label = ClientArea->findChild<QLabel*>(QString::fromLatin1(caption));
        if (!label)
            label = framework::namedLabel(caption, ClientArea);
        label->setBuddy(field);
        layout->addWidget(label, at, 0);
        layout->addWidget(field, at, 1);
        if (button)
            layout->addWidget(button, at, 2);
        if (description)
            layout->addWidget(description, at, 3);
    };
    row(0, "lbOrdemOrigem", EdOrdemOrigem, b_ordem, lbDescricaoOrdem);
    row(1, "lbLinha", EdLinhaProducao, b_linha, lbDescricaoLinha);
    row(2, "lbProgramacao", AdrockDateTimeEdit3);
    row(3, "lbDataProducao", AdrockDateTimeEdit1);
    row(4, "lbDataEtiqueta", dedtDataEtiqueta);
    row(5, "lbDataAbate", AdrockDateTimeEdit2);
    layout->addWidget(cbxCopiarMateriaPrima, 6, 1, 1, 3);
    layout->addWidget(chkCopiarMaisDeUmaOP, 7, 1, 1, 3);
    row(8, "lbQuantidade", edtQuantidade);
    layout->setColumnStretch(3, 1);

    // Several origins come from the list's selection: no origin field.
    for (QWidget* origin : {static_cast<QWidget*>(lbOrdemOrigem), static_cast<QWidget*>(EdOrdemOrigem),
                            static_cast<QWidget*>(b_ordem), static_cast<QWidget*>(lbDescricaoOrdem)})
        origin->setVisible(!request_.severalOrigins);
    // Only the value is set here; its description is looked up when FormShow runs the exit rule.
    if (!request_.severalOrigins)
        setValue("ORDEM_ORIGEM", request_.origin);
    resize(520, 300);
    // Must follow the row() calls, since retranslate uses the result of findChild without a null
    // test and five of its labels are created by row(). The class is named because virtual
    // dispatch does not reach a derived class during construction.
    TF_ProgramacaoOrdemProducaoCopiar::retranslate();
}

TF_ProgramacaoOrdemProducaoCopiar::~TF_ProgramacaoOrdemProducaoCopiar() = default;

// The dialog's own queries, from the checks to the copy itself, run on this one session, so they
// see the same session state, including the rows selected in valto.clausula_in.
db::Session& TF_ProgramacaoOrdemProducaoCopiar::session()
{
    return module::DataModule_Library().Database1();
}

QVariant TF_ProgramacaoOrdemProducaoCopiar::value(const char* field) const
{
    return Q_Valores->fieldByName(QString::fromLatin1(field)).value();
}

// A dataset in browse state takes no field changes, so it is put into edit first. In another state
// it is left alone, which keeps values the user has already entered in the row.
void TF_ProgramacaoOrdemProducaoCopiar::setValue(const char* field, const QVariant& value)
{
    if (Q_Valores->state() == db::DatasetState::Browse)
        Q_Valores->edit();
    Q_Valores->fieldByName(QString::fromLatin1(field)).setValue(value);
}

void TF_ProgramacaoOrdemProducaoCopiar::retranslate()
{
    TFilter5::retranslate();
    setWindowTitle(text(WindowCaption));
    // Before the labels exist there is nothing more to caption than the window itself.
    if (!lbOrdemOrigem)
        return;
    const QList<QPair<const char*, const char*>> captions = {
        {"lbOrdemOrigem", OrdemOrigemCaption},   {"lbLinha", LinhaCaption},
        {"lbProgramacao", ProgramacaoCaption},   {"lbDataProducao", DataProducaoCaption},
        {"lbDataEtiqueta", DataEtiquetaCaption}, {"lbDataAbate", DataAbateCaption},
        {"lbQuantidade", QuantidadeCaption}};
    for (const auto& [label, caption] : captions)
        findChild<QLabel*>(QString::fromLatin1(label))->setText(text(caption));
    cbxCopiarMateriaPrima->setText(text(CopiarMateriaPrimaCaption));
    chkCopiarMaisDeUmaOP->setText(text(MaisDeUmaCopiaCaption));
}

void TF_ProgramacaoOrdemProducaoCopiar::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would put back the requested line and tick the raw
    // material box again, over the user's choices.
    if (!event->spontaneous())
        module::runGuarded([this] { FormShow(); });
}

// Applies the request to the freshly shown dialog. It calls lineApplied and not
// EdLinhaProducaoExit, because the latter throws on an unusable line and would skip the remaining
// setup; the result is kept and acted on at the end.
void TF_ProgramacaoOrdemProducaoCopiar::FormShow()
{
    cbxCopiarMateriaPrima->setChecked(true);
    setValue("ID_LINHA_PRODUCAO", request_.line);
    // The dialog is set up whole before an unusable line is reported.
    const bool lineUsable = lineApplied();
    // Set after lineApplied, which writes the same flag and enabled state from the line's own
    // setting, so the request's choice stands when the dialog opens.
    AdrockDateTimeEdit1->setEnabled(!request_.productionDateIsScheduleDate);
    vDataProducaoIgualDataProgram = request_.productionDateIsScheduleDate;
    chkCopiarMaisDeUmaOPClick();
    if (!request_.severalOrigins)
        EdOrdemOrigemExit();
    if (!lineUsable)
        refuseLine();
}

// ---- origin

void TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick()
{
    EdOrdemOrigem->setFocus(Qt::OtherFocusReason);
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG #7182*/ id_tabela_pcp \"Código\", descricao \"Descrição\","
                       " data_abertura \"Data Abertura\", id_ordem_venda \"Ordem Venda\"\n"
                       "  from valto_pcp.tabela_pcp"),
        1, 2, 1, framework::pgWordSearch, QString());
    // Null means the search was left without a choice, and the order already entered stays.
    if (chosen.isNull())
        return;
    setValue("ORDEM_ORIGEM", chosen);
    // The value was set by code, so the exit rule is called by hand to bring the description up to
    // date.
    EdOrdemOrigemExit();
}

// Only refreshes the description and refuses nothing: with an unknown number the label simply goes
// empty. Whether the order exists is checked on OK.
void TF_ProgramacaoOrdemProducaoCopiar::EdOrdemOrigemExit()
{
    const QVariant origin = value("ORDEM_ORIGEM");
    lbDescricaoOrdem->setText(
        origin.isNull() ? QString()
                        : module::BuscaValor(QStringLiteral("valto_pcp.tabela_pcp"), QStringLiteral("descricao"),
                                             QStringLiteral("id_tabela_pcp"), origin)
                              .toString());
}

// ---- line

namespace {

// Besides filtering, this condition joins the two tables of usableLineTables through the aliases l
// and u, so the two strings must be used and changed together. A line qualifies when it is active,
// belongs to a company the user may work with and is assigned to the current user. The search and
// lineApplied share it, so a typed code meets the same conditions as a listed one.
const QString usableLineCondition =
    QStringLiteral("l.ATIVA=1 AND l.CODIGO_EMPRESA IN  (SELECT CODIGO_EMPRESA FROM VALTO.EMPRESAS_PERMITIDAS) AND "
                   " l.Id_Linha_Producao = u.Id_Linha_Producao AND u.usuario = TRIM(valto.usuario())");
const QString usableLineTables =
    QStringLiteral("valto_pcp.linha_producao l , valto_pcp.usuario_linha_producao u");

} // namespace

void TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick()
{
    EdLinhaProducao->setFocus(Qt::OtherFocusReason);
    // When the configuration value is 1 the search offers usable lines of all permitted companies;
    // otherwise the :CENTRALIZADO test fails and only lines of the company given in the request
    // remain.
    const bool centralised = module::ValorConfiguracao(QStringLiteral("PCP_CENTRALIZADO")).toInt() == 1;
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG #7182*/ l.id_linha_producao \"Código\", l.descricao \"Descrição\"\n"
                       "  from ")
            + usableLineTables + QStringLiteral("\n where ") + usableLineCondition
            + QStringLiteral("\n   and (:CENTRALIZADO::integer = 1 or l.codigo_empresa = :CODIGO_EMPRESA::bigint)"),
        1, 2, 1, framework::pgWordSearch, QString(),
        {{QStringLiteral("CENTRALIZADO"), centralised ? 1 : 0},
         {QStringLiteral("CODIGO_EMPRESA"), request_.chosenLineCompany}});
    if (chosen.isNull())
        return;
    setValue("ID_LINHA_PRODUCAO", chosen);
    EdLinhaProducaoExit();
}

// The refusing form of lineApplied: it returns only if the line is usable and otherwise ends in
// EAbort, which checkLineAndQuantity relies on to stop the copy.
void TF_ProgramacaoOrdemProducaoCopiar::EdLinhaProducaoExit()
{
    if (!lineApplied())
        refuseLine();
}

// Looks the line up under the usable-line condition and applies what depends on it: the
// description, the same-date flag and the state of the production date field. It reports an
// unusable line through its result and without a message, so FormShow can finish before refusing.
bool TF_ProgramacaoOrdemProducaoCopiar::lineApplied()
{
    const QVariant line = value("ID_LINHA_PRODUCAO");
    const QVariant description =
        line.isNull() ? QVariant()
                      : module::BuscaValor(usableLineTables, QStringLiteral("l.descricao"),
                                           QStringLiteral("l.id_linha_producao"), line, usableLineCondition);
    lbDescricaoLinha->setText(description.toString());
    if (blank(description)) {
        // The code is cleared along with the label, so a refused line cannot remain in the row and
        // reach copy().
        setValue("ID_LINHA_PRODUCAO", QVariant());
        return false;
    }
    const QVariant sameDate =
        module::BuscaValor(usableLineTables, QStringLiteral("l.DATA_PRODUCAO_IGUAL_PROGRAM"),
                           QStringLiteral("l.id_linha_producao"), line, usableLineCondition);
    // A line without this setting leaves the current flag and the production date field as they
    // were.
    if (sameDate.isNull())
        return true;
    vDataProducaoIgualDataProgram = sameDate.toInt() == 1;
    // Needs the flag set just above. If the line has the setting at 1 and the schedule date is
    // 20/05, the production date becomes 20/05 here and its field is then locked, so the two
    // cannot drift apart.
    AdrockDateTimeEdit3Exit();
    AdrockDateTimeEdit1->setEnabled(!vDataProducaoIgualDataProgram);
    return true;
}

// Does not return to its caller: after the message it throws EAbort. The focus is moved first, so
// the user is back on the line field when the message closes.
void TF_ProgramacaoOrdemProducaoCopiar::refuseLine()
{
    EdLinhaProducao->setFocus(Qt::OtherFocusReason);
    module::messages().information(text(LinhaInexistente), QString());
    throw EAbort();
}

// ---- dates and number of copies

void TF_ProgramacaoOrdemProducaoCopiar::AdrockDateTimeEdit3Exit()
{
    // An empty schedule date is copied too, which empties the production date.
    if (vDataProducaoIgualDataProgram)
        setValue("DATA_PRODUCAO", value("DATA_PROGRAMACAO"));
}

void TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick()
{
    // Hiding the field does not reset its value; copy() passes 1 while the box is unticked, so a
    // number left over from before has no effect.
    lbQuantidade->setVisible(chkCopiarMaisDeUmaOP->isChecked());
    edtQuantidade->setVisible(chkCopiarMaisDeUmaOP->isChecked());
}

// ---- OK

QString TF_ProgramacaoOrdemProducaoCopiar::listedOrigins() const
{
    // Reads the same rows, those with chave 11, that originCondition uses, so the question names
    // the orders the checks work on. The dialog never writes them; they have to be in place before
    // OK. Rows 12 and 15 give "12,15", and no rows give an empty string, which OK treats as no
    // origin.
    const db::Result numbers = db::scratchQuery(
        session(), QStringLiteral("select numero  \n  from valto.clausula_in \n where chave =11  \n order by numero"));
    QStringList listed;
    for (int row = 0; row < numbers.rowCount(); ++row)
        listed << numbers.value(row, 0).toString();
    return listed.join(u',');
}

// Selects the origin orders for the checks that accept one or several. It must be used together
// with originParameters: the list form has no placeholder and gets an empty map, the single form
// has one and gets the number. The leading blank lets it follow a table name directly.
QString TF_ProgramacaoOrdemProducaoCopiar::originCondition() const
{
    return request_.severalOrigins
               ? QStringLiteral(" where id_tabela_pcp in (select numero from valto.clausula_in where chave =11)")
               : QStringLiteral(" where id_tabela_pcp = :id_tabela_pcp::bigint ");
}

QVariantMap TF_ProgramacaoOrdemProducaoCopiar::originParameters() const
{
    if (request_.severalOrigins)
        return {};
    return {{QStringLiteral("ID_TABELA_PCP"), value("ORDEM_ORIGEM")}};
}

void TF_ProgramacaoOrdemProducaoCopiar::refuseOnOrigin()
{
    // The origin field is hidden when there are several origins, and then the focus stays where it
    // is. EAbort is thrown either way, so code after a call to this method is not reached.
    if (EdOrdemOrigem->isVisible())
        EdOrdemOrigem->setFocus(Qt::OtherFocusReason);
    throw EAbort();
}

// Runs the whole OK sequence. The checks return nothing and refuse by throwing, so their order is
// the order in which the user meets the messages, and copy() is reached only when none has thrown.
// The base class handler comes last, after the copy has succeeded.
void TF_ProgramacaoOrdemProducaoCopiar::SpeedButton2Click()
{
    // What is typed but not yet left is checked before anything else.
    runFocusedExitRule();
    QString description;
    bool originGiven = false;
    if (!request_.severalOrigins) {
        EdOrdemOrigemExit();
        description = lbDescricaoOrdem->text();
        // An order without a description is still an origin; a number of no order is none.
        const QVariant origin = value("ORDEM_ORIGEM");
        originGiven = !origin.isNull()
                      && !module::BuscaValor(QStringLiteral("valto_pcp.tabela_pcp"), QStringLiteral("id_tabela_pcp"),
                                             QStringLiteral("id_tabela_pcp"), origin)
                              .isNull();
        // The question still needs to name the order: without a description, order 4711 is asked
        // about as "4711".
        if (description.isEmpty())
            description = origin.toString();
    } else {
        description = listedOrigins();
        originGiven = !description.isEmpty();
    }
    if (!originGiven) {
        module::messages().warning(text(NenhumaOrdem), QString());
        refuseOnOrigin();
    }
    // Anything but a clear Yes, including closing the question, cancels the copy.
    if (module::messages().askYesNo(text(ConfirmaCopia).arg(description), QString())
        != module::MessageService::Answer::Yes)
        throw EAbort();
    // Has to come before checkDates, which reads the production date: with an older value in the
    // row it would judge a date that is about to be replaced.
    if (vDataProducaoIgualDataProgram)
        setValue("DATA_PRODUCAO", value("DATA_PROGRAMACAO"));
    if (cbxCopiarMateriaPrima->isEnabled())
        cbxCopiarMateriaPrima->setFocus(Qt::OtherFocusReason);
    checkDates();
    checkOriginExists();
    // Generic orders may be copied without a schedule date; for the others it is required.
    // checkDates has already run by now and simply skips the retroactive limit when the date is
    // missing.
    if (!request_.genericOrders && value("DATA_PROGRAMACAO").isNull()) {
        module::messages().error(text(ProgramacaoObrigatoria), QString());
        throw EAbort();
    }
    checkLineAndQuantity();
    askAboutRepeatedProducts();
    checkFamilyProducts();
    copy();
    TFilter5::SpeedButton2Click();
}

// Compares only dates that are filled in, so a missing one is no error here. Production on the day
// of slaughter is accepted; only a later slaughter date is refused.
void TF_ProgramacaoOrdemProducaoCopiar::checkDates()
{
    const QDate production = value("DATA_PRODUCAO").toDate();
    const QDate slaughter = value("DATA_ABATE").toDate();
    if (production.isValid() && slaughter.isValid() && slaughter > production) {
        module::messages().warning(text(DataProducaoAntesAbate), text(AtencaoTitle));
        throw EAbort();
    }
    const QDate schedule = value("DATA_PROGRAMACAO").toDate();
    if (!request_.stockOnLine || !production.isValid() || !schedule.isValid())
        return;
    // With a schedule date of 20/05 and 3 days allowed, the earliest production date is 17/05: the
    // 17th passes and the 16th is refused. There is no upper limit, and the rule applies only when
    // the request has stockOnLine set.
    const QDate earliest = schedule.addDays(-request_.retroactiveProductionDays);
    if (production < earliest) {
        module::messages().warning(text(OperacaoNaoPermitida) + QStringLiteral("\r\n")
                                       + text(LimiteRetroativo)
                                             .arg(earliest.toString(QStringLiteral("dd/MM/yyyy")))
                                             .arg(request_.retroactiveProductionDays),
                                   QString());
        throw EAbort();
    }
}

void TF_ProgramacaoOrdemProducaoCopiar::checkOriginExists()
{
    // Refused only when no row is found, so with several origins one existing order is enough to
    // go on.
    const db::Result found = db::scratchQuery(
        session(), QStringLiteral("select /*PRG #7182*/ 1 from valto_pcp.tabela_pcp \n") + originCondition(),
        originParameters());
    if (found.rowCount() == 0) {
        module::messages().error(text(OrdemInvalida), QString());
        refuseOnOrigin();
    }
}

void TF_ProgramacaoOrdemProducaoCopiar::checkLineAndQuantity()
{
    // The line may have been typed without leaving the field.
    EdLinhaProducaoExit();
    // Without the box the quantity is neither checked nor used, so a wrong number in the hidden
    // field cannot block a single copy.
    if (!chkCopiarMaisDeUmaOP->isChecked())
        return;
    const QVariant copies = value("QUANTIDADE");
    // 1 and 100 are accepted, 0 and 101 are refused. The null test comes first to make an emptied
    // field an explicit refusal.
    if (copies.isNull() || copies.toInt() < 1 || copies.toInt() > 100) {
        module::messages().error(text(QuantidadeInvalida), QString());
        edtQuantidade->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
}

void TF_ProgramacaoOrdemProducaoCopiar::askAboutRepeatedProducts()
{
    // Grouping by order as well as product makes this a count within one order: product A twice in
    // order 10 is listed, but A once in order 10 and once in order 11 is not. The condition goes
    // inside the inner select, whose closing bracket opens the next piece of text.
    const db::Result repeated = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG #7182*/ p.codigo_produto, p.descricao, count(1) quantidade \n"
                       "  from valto_pcp.item_tabela_pcp i\n"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                       " where i.id_tabela_pcp in (select id_tabela_pcp from valto_pcp.tabela_pcp \n")
            + originCondition()
            + QStringLiteral(")\n group by i.id_tabela_pcp, p.codigo_produto, p.descricao\n"
                             "having count(1) > 1 \n order by p.codigo_produto"),
        originParameters());
    if (repeated.rowCount() == 0)
        return;
    const QString question = text(ProdutosRepetidos) + u'\r' + text(RelacaoProdutos) + u'\r'
                             + productLines(repeated) + u'\r' + text(DesejaContinuar);
    // Declining is handled like a refused origin: the focus returns to the origin field, where
    // another order can be chosen.
    if (module::messages().askYesNo(question, QString()) != module::MessageService::Answer::Yes)
        refuseOnOrigin();
}

void TF_ProgramacaoOrdemProducaoCopiar::checkFamilyProducts()
{
    // The family check exists for a single origin only; its statements take one order number and
    // not the selected list.
    if (request_.severalOrigins)
        return;
    // The query is closed and opened again so that it runs with the number now in the field, not
    // with one from an earlier attempt.
    QryOrdemOrigem->close();
    QryOrdemOrigem->setParam(QStringLiteral("ID_TABELA_PCP"), value("ORDEM_ORIGEM"));
    QryOrdemOrigem->open();
    // Only orders whose ORIGEM is "P" are tied to this rule; others go on to the copy without the
    // question.
    if (QryOrdemOrigem->isEmpty()
        || QryOrdemOrigem->fieldByName(QStringLiteral("ORIGEM")).value().toString() != QLatin1String("P"))
        return;
    // The database decides which products a copy takes; the same rule lists them here.
    const db::Result refused = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG #7182*/ distinct p.codigo_produto, p.descricao\n"
                       "  from valto_pcp.item_tabela_pcp i\n"
                       "  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint\n"
                       "   and not pkg_tabela_pcp.produto_copiavel(i.id_tabela_pcp, i.sequencial_produto)\n"
                       " order by p.codigo_produto"),
        originParameters());
    if (refused.rowCount() == 0)
        return;
    // The number of different products in the order, needed to tell whether the copy would have
    // anything left to take. Repeated items count once, as in the distinct list above.
    const QVariant products = db::scratchValue(
        session(),
        QStringLiteral("select count(distinct i.sequencial_produto) from valto_pcp.item_tabela_pcp i"
                       " where i.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        originParameters());
    const QString list = u'\r' + text(RelacaoProdutos) + u'\r' + productLines(refused) + u'\r';
    // With 5 products and 5 refused nothing would be copied, so this is an error without a choice.
    // With 5 products and 2 refused the user may go on with the remaining 3.
    if (products.toInt() <= refused.rowCount()) {
        module::messages().error(text(FamiliaSemProdutos) + list, QString());
        refuseOnOrigin();
    }
    if (module::messages().askYesNo(text(ProdutosForaDaFamilia) + list + text(DesejaContinuar), QString())
        != module::MessageService::Answer::Yes)
        refuseOnOrigin();
}

// Hands the whole copy to one database function, so rows are not copied one by one from here. The
// integer it returns is kept in copiedOrders, which is written before the base class handler runs.
void TF_ProgramacaoOrdemProducaoCopiar::copy()
{
    // An empty date is passed as null and not as an invalid timestamp; a filled one goes through
    // wallClock because the function takes timestamps, not dates.
    const auto date = [this](const char* field) {
        const QDate day = value(field).toDate();
        return day.isValid() ? QVariant(db::wallClock(day)) : QVariant();
    };
    // For several origins 0 stands in place of an order number. The quantity is taken from the
    // field only while the box is ticked, and by then checkLineAndQuantity has limited it to 1 to
    // 100; otherwise it is 1.
    copiedOrders = db::scratchValue(
        session(),
        QStringLiteral("select pkg_tabela_pcp.copiar_ordem_producao(:id_ordem_producao::bigint,"
                       " :data_producao::timestamp, :data_abate::timestamp, :data_programacao::timestamp,"
                       " :id_linha_producao::bigint, :data_etiqueta::timestamp, :copiar_materia_prima::integer,"
                       " :p_quantidade::integer)"),
        {{QStringLiteral("ID_ORDEM_PRODUCAO"), request_.severalOrigins ? QVariant(0) : value("ORDEM_ORIGEM")},
         {QStringLiteral("DATA_PRODUCAO"), date("DATA_PRODUCAO")},
         {QStringLiteral("DATA_ABATE"), date("DATA_ABATE")},
         {QStringLiteral("DATA_PROGRAMACAO"), date("DATA_PROGRAMACAO")},
         {QStringLiteral("ID_LINHA_PRODUCAO"), value("ID_LINHA_PRODUCAO")},
         {QStringLiteral("DATA_ETIQUETA"), date("DATA_ETIQUETA")},
         {QStringLiteral("COPIAR_MATERIA_PRIMA"), cbxCopiarMateriaPrima->isChecked() ? 1 : 0},
         {QStringLiteral("P_QUANTIDADE"), chkCopiarMaisDeUmaOP->isChecked() ? value("QUANTIDADE") : QVariant(1)}})
                       .toInt();
}

} // namespace pcp::copy

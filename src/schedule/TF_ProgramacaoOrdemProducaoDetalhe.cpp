/*
 * Builds the detail form of a production order and can also write one shift value straight to the
 * database. The constructor creates data-bound controls that share DS_MainTable, so they all show
 * the same record, then lays them out beside labels that are still empty. retranslate() fills in
 * those labels by object name, so the names in its table must match the ones the constructor gave.
 * AtualizaTurnoItens uses none of the controls: it runs its updates through the data module's
 * session.
 */
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"

#include "module/TDataModule_Library.h"

#include "db/data_source.h"
#include "db/session.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <stdexcept>

namespace pcp::schedule {
namespace {

// Context shared by the marked captions below and by text(). Both must use the same one, because a
// lookup under another context finds no translation and returns the Portuguese source.
#define CONTEXT "pcp::schedule::TF_ProgramacaoOrdemProducaoDetalhe"

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged. These constants
// therefore stay in Portuguese until text() looks them up, which lets a language change take
// effect at run time.
const char* const WindowCaption = QT_TRANSLATE_NOOP(CONTEXT, "Detalhes Programação de Produção");
const char* const OrdemCaption = QT_TRANSLATE_NOOP(CONTEXT, "Ordem de Produção");
const char* const AberturaCaption = QT_TRANSLATE_NOOP(CONTEXT, "Data de Abertura");
const char* const LinhaCaption = QT_TRANSLATE_NOOP(CONTEXT, "Linha");
const char* const ProgramacaoCaption = QT_TRANSLATE_NOOP(CONTEXT, "Programação");
const char* const DescricaoCaption = QT_TRANSLATE_NOOP(CONTEXT, "Descrição");
const char* const PrioridadeCaption = QT_TRANSLATE_NOOP(CONTEXT, "Prioridade");
const char* const OperacaoCaption = QT_TRANSLATE_NOOP(CONTEXT, "Operação");
const char* const JustificativaCaption = QT_TRANSLATE_NOOP(CONTEXT, "Justificativa");
const char* const FamiliaCaption = QT_TRANSLATE_NOOP(CONTEXT, "Família");
const char* const ProducaoItem = QT_TRANSLATE_NOOP(CONTEXT, "Produção");
const char* const ReprocessoItem = QT_TRANSLATE_NOOP(CONTEXT, "Reprocesso");
const char* const ReclassificacaoItem = QT_TRANSLATE_NOOP(CONTEXT, "Reclassificação");

QString text(const char* source)
{
    return QCoreApplication::translate(CONTEXT, source);
}

// Creates a control tied to one column of `source`. The parent owns it through Qt, so the returned
// pointer must not be deleted separately. `Control` needs a constructor taking the parent, plus
// setDataSource and setDataField.
template <typename Control>
Control* bound(const QString& name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    using namespace framework;
    // DS_MainTable and ClientArea are inherited, so they must be ready once the base constructor
    // has run.
    DBEditOrdem = bound<DBEdit>(QStringLiteral("DBEditOrdem"), "ID_TABELA_PCP", DS_MainTable, ClientArea);
    DBEditOrdem->setReadOnly(true);
    DBEditAbertura = bound<DBEdit>(QStringLiteral("DBEditAbertura"), "DATA_ABERTURA", DS_MainTable, ClientArea);
    DBEditAbertura->setReadOnly(true);
    DBEdit6 = bound<DBEdit>(QStringLiteral("DBEdit6"), "ID_LINHA_PRODUCAO", DS_MainTable, ClientArea);
    DBEditDescricaoLinha =
        bound<DBEdit>(QStringLiteral("DBEditDescricaoLinha"), "DESCRICAO_LINHA", DS_MainTable, ClientArea);
    DBEditDescricaoLinha->setReadOnly(true);
    DBEditProgramacao =
        bound<DBDateEdit>(QStringLiteral("DBEditProgramacao"), "DATA_PROGRAMACAO", DS_MainTable, ClientArea);
    DBEditDescricao = bound<DBEdit>(QStringLiteral("DBEditDescricao"), "DESCRICAO", DS_MainTable, ClientArea);
    DBEditPrioridade =
        bound<DBNumericEdit>(QStringLiteral("DBEditPrioridade"), "PRIORIDADE", DS_MainTable, ClientArea);
    cxDBRadioGroup1 = bound<DBRadioGroup>(QStringLiteral("cxDBRadioGroup1"), "OPERACAO", DS_MainTable, ClientArea);
    // Stored codes, in the same order as the captions set in retranslate(): P is Produção, R is
    // Reprocesso and C is Reclassificação. Reordering one list without the other would put the
    // wrong caption on a code.
    cxDBRadioGroup1->setValues({QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("C")});
    cxDBRadioGroup1->setColumns(3);
    DBMemoJustificativa =
        bound<DBMemo>(QStringLiteral("DBMemoJustificativa"), "JUSTIFICATIVA_REPROCESSO", DS_MainTable, ClientArea);
    DBEditFamilia = bound<DBEdit>(QStringLiteral("DBEditFamilia"), "CODIGO_FAMILIA", DS_MainTable, ClientArea);
    DBEditFamilia->setUpperCase(true);
    DBEditDescricaoFamilia =
        bound<DBEdit>(QStringLiteral("DBEditDescricaoFamilia"), "DESCRICAO_FAMILIA", DS_MainTable, ClientArea);
    DBEditDescricaoFamilia->setReadOnly(true);
    FirstTabField = DBEditProgramacao;

    auto* form = new QFormLayout(ClientArea);
    // Puts two fields on one form row. Only the second has a stretch factor, so the description
    // takes the spare width and the code stays narrow.
    const auto pair = [](QWidget* first, QWidget* second) {
        auto* row = new QHBoxLayout;
        row->addWidget(first);
        row->addWidget(second, 1);
        return row;
    };
    // One entry per form row, from top to bottom. A null `description` gives a row with a single
    // field; otherwise the code and its description share the row.
    const struct {
        const char* name;
        QWidget* field;
        QWidget* description;
    } rows[] = {{"LabelOrdem", DBEditOrdem, nullptr},
                {"LabelAbertura", DBEditAbertura, nullptr},
                {"LabelLinha", DBEdit6, DBEditDescricaoLinha},
                {"LabelProgramacao", DBEditProgramacao, nullptr},
                {"LabelDescricao", DBEditDescricao, nullptr},
                {"LabelPrioridade", DBEditPrioridade, nullptr},
                {"LabelOperacao", cxDBRadioGroup1, nullptr},
                {"LabelJustificativa", DBMemoJustificativa, nullptr},
                {"LabelFamilia", DBEditFamilia, DBEditDescricaoFamilia}};
    for (const auto& row : rows) {
        auto* label = new QLabel(ClientArea);
        // This name is the key by which retranslate() finds the label to caption.
        label->setObjectName(QString::fromLatin1(row.name));
        label->setBuddy(row.field);
        if (row.description)
            form->addRow(label, pair(row.field, row.description));
        else
            form->addRow(label, row.field);
    }
    resize(620, 420);
    // Runs last because it needs the radio group and every label to exist. The class qualifier
    // makes plain that this class's version runs, as virtual dispatch in a constructor does not
    // reach a derived override.
    TF_ProgramacaoOrdemProducaoDetalhe::retranslate();
}

// Sets one shift column to `vValor` on the items and production orders of one order. For example,
// ("TURNO2", 1, 57) sets turno2 = 1 where id_tabela_pcp = 57, first in item_tabela_pcp and then in
// ordem_producao. An id without rows changes nothing.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaTurnoItens(const QString& vTurno, int vValor, qint64 idTabelaPcp)
{
    static const QStringList shifts = {QStringLiteral("TURNO1"), QStringLiteral("TURNO2"), QStringLiteral("TURNO3"),
                                       QStringLiteral("TURNO4")};
    // Upper-cased so that the check ignores case: "turno3" passes, while "TURNO5" or an empty name
    // throws before either update runs.
    const QString column = vTurno.toUpper();
    // The column name goes into the statement, so only the four shift columns pass.
    if (!shifts.contains(column))
        throw std::invalid_argument("not a shift column");
    db::Session& session = module::DataModule_Library().Database1();
    // Table and column names cannot be bound as parameters, so arg() fills %1 and %2 with them,
    // while the value and the id travel as $1 and $2.
    for (const QString& table : {QStringLiteral("valto_pcp.item_tabela_pcp"), QStringLiteral("valto_pcp.ordem_producao")})
        session.execute(QStringLiteral("update %1 set %2 = $1 where id_tabela_pcp = $2").arg(table, column.toLower()),
                        {vValor, idTabelaPcp});
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(WindowCaption));
    // Without the radio group the form's controls have not been built yet, so only the inherited
    // texts and the window title are set.
    if (!cxDBRadioGroup1)
        return;
    // Each name must belong to a label made in the constructor. The result of findChild is used
    // unchecked, so a name without a label would dereference null.
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"LabelOrdem", OrdemCaption},         {"LabelAbertura", AberturaCaption},
                  {"LabelLinha", LinhaCaption},         {"LabelProgramacao", ProgramacaoCaption},
                  {"LabelDescricao", DescricaoCaption}, {"LabelPrioridade", PrioridadeCaption},
                  {"LabelOperacao", OperacaoCaption},   {"LabelJustificativa", JustificativaCaption},
                  {"LabelFamilia", FamiliaCaption}};
    for (const auto& [name, caption] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(caption));
    // Keep these in the order of the P, R, C values set in the constructor.
    cxDBRadioGroup1->setItems({text(ProducaoItem), text(ReprocessoItem), text(ReclassificacaoItem)});
}

} // namespace pcp::schedule

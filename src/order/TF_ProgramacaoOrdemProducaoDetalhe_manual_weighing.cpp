// The manual deboning weighings of the raw-material tab: their buttons, a new
// weighing's defaults, the rules of its post and its write. A weighing takes
// its number while it holds its raw-material line's row lock, so two users
// weighing the same line at once never share a number.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "raw_material_texts.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "framework/data_grid.h"
#include "framework/grid_column.h"

#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"
#include "module/server_clock.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/result.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace pcp::order {
namespace {

using namespace raw_material_texts;

// Builds the statements that store a weighing, keyed by id_pesagem_desossa. The number is not a
// value held by the row but a subquery evaluated by the database during the write. With 1, 2 and 5
// stored on a line the next number is 6; on a line with none, coalesce turns the null maximum into
// 0 and the first number is 1. Since it builds on the highest stored number, deleting the last
// weighing frees its number for the next one.
db::UpdateStatements manualWeighingUpdateStatements()
{
    std::vector<db::WrittenColumn> columns;
    for (const char* name :
         {"id_pesagem_desossa", "id_tipificacao_gado", "id_especie_gado", "id_qualidade_carcaca", "id_ordem_producao",
          "usuario", "sequencial_produto", "id_parametro_lote", "data_movimento", "id_local_producao", "forma_entrada",
          "id_endereco_almoxarifado", "id_lote_entrada", "id_registro_abate", "etiqueta_rastreabilidade", "banda",
          "tara_gancheira", "tara_carretilha", "tara_gancheira_produto", "tara_carretilha_produto"})
        columns.emplace_back(QString::fromLatin1(name), QString(), QString(), QString(), false);
    // The next number of the line, read while the write holds the line's lock.
    columns.emplace_back(QStringLiteral("numero"),
                         QStringLiteral("(select coalesce(max(n.numero), 0) + 1 from valto_pec.pesagem_desossa n"
                                        " where n.id_ordem_producao = :ID_ORDEM_PRODUCAO::bigint)"),
                         QString(), QString(), false);
    columns.emplace_back(QStringLiteral("peso"));
    return db::UpdateStatements::forTable(QStringLiteral("valto_pec.pesagem_desossa"), {QStringLiteral("id_pesagem_desossa")},
                                          columns, QStringLiteral("/*PRG# 7174*/"));
}

// The button is made without a caption; setManualWeighingGridColumns sets the texts later.
QToolButton* weighingButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// Connects the weighing dataset to its rules and builds the dialog and the two buttons. It has to
// run before the other methods here, because they use the dialog and the buttons without testing
// the pointers.
void TF_ProgramacaoOrdemProducaoDetalhe::createManualWeighingButtons()
{
    updMateriaPrimaManual_ = manualWeighingUpdateStatements();
    // The dataset is given the address of the member, so the statements must stay in that member
    // and not in a local variable.
    Q_MateriaPrimaManual->setUpdateStatements(&updMateriaPrimaManual_);
    Q_MateriaPrimaManual->setKeyFields({QStringLiteral("ID_PESAGEM_DESOSSA")});
    // The three handlers follow a weighing's life: defaults on insert, checks and the link to its
    // raw-material line before the post, the database write after it.
    Q_MateriaPrimaManual->afterInsert = [this](db::Dataset&) { Q_MateriaPrimaManualAfterInsert(); };
    Q_MateriaPrimaManual->beforePost = [this](db::Dataset&) { Q_MateriaPrimaManualBeforePost(); };
    Q_MateriaPrimaManual->afterPost = [this](db::Dataset&) { writeManualWeighing(); };
    // The formats are set again on each open; number 7 shows as 0007.
    Q_MateriaPrimaManual->afterOpen = [this](db::Dataset& weighings) {
        weighings.fieldByName(QStringLiteral("NUMERO")).setDisplayFormat(QStringLiteral("0000"));
        weighings.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.000"));
        cxGridMateriaPrimaManual->expandAll();
    };
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual =
        new editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(*this, DS_MateriaPrimaManual, this);
    btnAdicionaMateriaPrimaManual = weighingButton("btnAdicionaMateriaPrimaManual", gbMateriaPrimaManual);
    btnExcluiMateriaPrimaManual = weighingButton("btnExcluiMateriaPrimaManual", gbMateriaPrimaManual);
    connect(btnAdicionaMateriaPrimaManual, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { btnAdicionaMateriaPrimaManualClick(); }); });
    connect(btnExcluiMateriaPrimaManual, &QToolButton::clicked, this,
            [this] { module::runGuarded([this] { btnExcluiMateriaPrimaManualClick(); }); });
    auto* row = new QHBoxLayout;
    row->addWidget(btnAdicionaMateriaPrimaManual);
    row->addWidget(btnExcluiMateriaPrimaManual);
    row->addStretch();
    // The group box must already have a QVBoxLayout here, because the cast gives null for any
    // other layout. Index 0 places the buttons above what the box already holds.
    qobject_cast<QVBoxLayout*>(gbMateriaPrimaManual->layout())->insertLayout(0, row);
}

// Sets the grid's columns and also the captions of the two buttons, so it must run after
// createManualWeighingButtons. Columns are 80 wide unless a width is given, as for the
// description.
void TF_ProgramacaoOrdemProducaoDetalhe::setManualWeighingGridColumns()
{
    using framework::GridColumn;
    const auto column = [](const char* field, const char* caption, int width = 80) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    cxGridMateriaPrimaManual->setColumns({column("ID_TABELA_PCP", OpColumn), column("NUMERO_LOTE", LoteColumn),
                                          column("CODIGO_PRODUTO", ProdutoColumn),
                                          column("DESCRICAO_PRODUTO", DescricaoColumn, 260),
                                          column("NUMERO", NumeroColumn), column("PESO", PesoColumn)});
    btnAdicionaMateriaPrimaManual->setText(text(IncluiMateriaCaption));
    btnExcluiMateriaPrimaManual->setText(text(ExcluiMateriaCaption));
}

// Clears the lot and product remembered by the dialog. Null is what
// Q_MateriaPrimaManualAfterInsert tests for, so the next new weighing starts without them.
void TF_ProgramacaoOrdemProducaoDetalhe::forgetLastWeighing()
{
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->vLoteAnterior = QVariant();
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->vProdutoAnterior = QVariant();
}

// ---- adding and deleting

bool TF_ProgramacaoOrdemProducaoDetalhe::manualWeighingAllowed()
{
    // An edit in progress is saved and then reopened, so the user stays in edit mode while the
    // steps below work with a stored order. If Grava throws, neither the check nor the weighing
    // action is reached.
    if (rowEditing()) {
        Grava();
        MainTable->edit();
    }
    // The closing date is read from the database and not from the loaded row, so an order closed
    // by someone else since it was loaded is noticed. Any non-null date counts as closed.
    const bool closed = !db::scratchValue(session(),
                                          QStringLiteral("select /*PRG# 7174*/ data_fechamento from valto_pcp.tabela_pcp"
                                                         " where id_tabela_pcp = :ID::bigint"),
                                          {{QStringLiteral("ID"), row("ID_TABELA_PCP")}})
                            .isNull();
    if (closed) {
        module::messages().warning(text(ProducaoEncerrada), text(detail_texts::AtencaoTitle));
        return false;
    }
    HabilitaBotoes();
    return true;
}

// The check comes before the dialog, so a closed order never opens it. The raw-material lines are
// refreshed afterwards without asking whether a weighing was saved.
void TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick()
{
    if (!manualWeighingAllowed())
        return;
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->openForNewWeighing();
    AtualizaMantendoPosicao(*Q_MateriaPrima);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick()
{
    // The order of the tests matters: manualWeighingAllowed can save a pending edit or show a
    // warning, and neither should happen when there is no weighing to delete.
    if (!Q_MateriaPrimaManual->isActive() || Q_MateriaPrimaManual->isEmpty() || !manualWeighingAllowed())
        return;
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->ExcluiRegistro(*Q_MateriaPrimaManual, true);
    AtualizaMantendoPosicao(*Q_MateriaPrimaManual);
}

// Fills a new weighing with its key, user, server time and order. The form of entry "M" is the
// value that the piece count in Q_MateriaPrimaManualBeforePost filters on, so changing it here
// would take new weighings out of that count. NUMERO stays unset, because the number is only
// determined by the write.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualAfterInsert()
{
    db::Dataset& weighing = *Q_MateriaPrimaManual;
    const auto set = [&](const char* field, const QVariant& value) {
        weighing.fieldByName(QString::fromLatin1(field)).setValue(value);
    };
    set("ID_PESAGEM_DESOSSA", module::ProximoSequencial(QStringLiteral("VALTO_PEC.SQ_PESAGEM_DESOSSA")));
    set("USUARIO", module::UsuarioBanco());
    set("DATA_MOVIMENTO", module::DataHoraServidor());
    set("FORMA_ENTRADA", QStringLiteral("M"));
    set("ID_TABELA_PCP", row("ID_TABELA_PCP"));
    editors::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& dialog = *F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
    dialog.desabilitaEdicao();
    // The lot and product of the previous weighing are carried over. Setting a field from code
    // does not make the user leave its editor, so the exit handler is called by hand after each
    // value, the lot first and then the product.
    if (!dialog.vLoteAnterior.isNull()) {
        set("NUMERO_LOTE", dialog.vLoteAnterior);
        dialog.edtLoteExit();
    }
    if (!dialog.vProdutoAnterior.isNull()) {
        set("CODIGO_PRODUTO", dialog.vProdutoAnterior);
        dialog.edtProdutoExit();
    }
}

// Checks the weight, then finds the raw-material line the weighing belongs to, and last checks the
// piece limit. Each refusal throws, so the identifiers set further down are only filled for a
// weighing that passed the checks before them.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualBeforePost()
{
    db::Dataset& weighing = *Q_MateriaPrimaManual;
    const auto value = [&](const char* field) { return weighing.fieldByName(QString::fromLatin1(field)).value(); };
    const auto set = [&](const char* field, const QVariant& newValue) {
        weighing.fieldByName(QString::fromLatin1(field)).setValue(newValue);
    };
    const auto refuse = [](const QString& message) {
        module::messages().error(message, text(detail_texts::AtencaoTitle));
        throw EAbort();
    };
    // A weight is a positive number of kilograms, to the gram.
    const QVariant weight = value("PESO");
    const double kilograms = weight.toDouble();
    // Decimals are counted on the text, after dropping trailing zeros, so that padding does not
    // count as precision. "12.3450" becomes "12.345" with 3 decimals and passes; "12.3456" has 4
    // and is refused; "12.000" is cut to "12." and counts 0.
    QString digits = weight.toString();
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
    }
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : digits.size() - point - 1;
    // Null needs no separate message: it is refused like zero, a negative weight, or one above
    // 999999.999.
    if (weight.isNull() || kilograms <= 0 || kilograms > 999999.999 || decimals > 3)
        refuse(text(PesoInvalido));
    // One row carries all that is needed: the line's id (0), the product's sequential (1), the
    // line's quantity (2), the manual weighings already stored for that product in the whole order
    // (3) and the lot parameter's id (4). Lines with a non-zero sobra are left out, and the lowest
    // id wins if several match. The lot is a scalar subquery, so a lot that is not found gives
    // null in column 4 and does not remove the row.
    const db::Result line = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ op.id_ordem_producao, op.sequencial_produto, op.quantidade,"
                       "       (select count(*) from valto_pec.pesagem_desossa pd"
                       "          join valto_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao"
                       "         where o.id_tabela_pcp = op.id_tabela_pcp and pd.forma_entrada = 'M'"
                       "           and pd.sequencial_produto = op.sequencial_produto),"
                       "       (select l.id_parametro_lote from valto_pcp.parametro_lote l"
                       "         where l.numero_lote = :NUMERO_LOTE::text and l.codigo_empresa = :CODIGO_EMPRESA::bigint"
                       "         order by l.id_parametro_lote limit 1)"
                       "  from valto_pcp.ordem_producao op"
                       "  join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"
                       " where op.id_tabela_pcp = :ID_TABELA_PCP::bigint and coalesce(op.sobra, 0) = 0"
                       "   and p.codigo_produto = :CODIGO_PRODUTO::text"
                       " order by op.id_ordem_producao limit 1"),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
         {QStringLiteral("CODIGO_PRODUTO"), value("CODIGO_PRODUTO").toString().trimmed()},
         {QStringLiteral("NUMERO_LOTE"), value("NUMERO_LOTE").toString().trimmed()},
         {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    if (line.rowCount() == 0)
        refuse(text(ProdutoNaoMateriaPrimaOrdem));
    Q_MateriaPrima->locate({QStringLiteral("ID_ORDEM_PRODUCAO")}, {line.value(0, 0)});
    // Only a new weighing is counted against the quantity, since an edited one is already in the
    // stored count and keeps its line. The new row is not stored yet, hence the + 1: with a
    // quantity of 10 and 9 stored, 10 > 10 is false and it passes; with 10 stored, 11 > 10 refuses
    // it.
    if (weighing.state() == db::DatasetState::Insert) {
        if (line.value(0, 3).toLongLong() + 1 > line.value(0, 2).toLongLong())
            refuse(text(QuantidadeTotalPecas).arg(value("CODIGO_PRODUTO").toString()));
        set("ID_ORDEM_PRODUCAO", line.value(0, 0));
        set("SEQUENCIAL_PRODUTO", line.value(0, 1));
    }
    set("ID_PARAMETRO_LOTE", line.value(0, 4));
}

// Runs after each post and takes the lock on the raw-material line. It also writes the row, but
// only when it had to start the transaction itself; otherwise the commit or rollback belongs to
// whoever started it.
void TF_ProgramacaoOrdemProducaoDetalhe::writeManualWeighing()
{
    db::Session& shared = session();
    // Inside the dialog's save the lock is taken in its transaction, which writes the row after this.
    const bool own = !shared.inTransaction();
    if (own)
        shared.startTransaction();
    try {
        // The lock must come before the write that computes the number, and it lasts until the
        // transaction ends. If the highest number is 4, the first user gets 5; a second user waits
        // here until that commit, then finds 5 and gets 6.
        shared.executeNamed(QStringLiteral("select /*PRG# 7174*/ 1 from valto_pcp.ordem_producao"
                                           " where id_ordem_producao = :ID::bigint for update"),
                            {{QStringLiteral("ID"), Q_MateriaPrimaManual->fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).value()}});
        if (own) {
            Q_MateriaPrimaManual->applyUpdates();
            shared.commit();
        }
    } catch (...) {
        // Only a transaction started here is undone here, along with the dataset's pending change.
        // It may already have ended when the error arrives, so that is tested before the rollback.
        // The error is rethrown in both cases, so the caller learns that the weighing was not
        // written.
        if (own) {
            if (shared.inTransaction())
                shared.rollback();
            Q_MateriaPrimaManual->cancelUpdates();
        }
        throw;
    }
    // The pending change is confirmed only after the database commit has succeeded, because until
    // then the handler above may still have to cancel it.
    if (own)
        Q_MateriaPrimaManual->commitUpdates();
}

} // namespace pcp::order

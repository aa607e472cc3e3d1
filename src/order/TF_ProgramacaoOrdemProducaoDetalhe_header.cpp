// The header's fields, shifts, pause and closing, and how the screen saves
// and leaves.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "order_detail_texts.h"

#include "framework/DBEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/configuration_values.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"

#include <QCloseEvent>
#include <QToolButton>
#include <QtDebug>
#include <stdexcept>

namespace pcp::order {
namespace {

using namespace detail_texts;

// Both states hold typed values that have not been posted. B_GravaClick and closeEvent use this to
// pick the datasets to post and leave the others as they are.
bool editingState(const db::Dataset& rows)
{
    return rows.state() == db::DatasetState::Edit || rows.state() == db::DatasetState::Insert;
}

// Families of the line's process type for deboning and offal lines, any other
// family for the other lines.
const QString familyOfLineType =
    QStringLiteral("tipo_processo = case when :TIPO_PROCESSO::text in ('D', 'M') then :TIPO_PROCESSO::text"
                   " else tipo_processo end");

} // namespace

// ---- family

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditFamiliaExit()
{
    // Leaving the field while the order is merely being viewed must not look anything up or write
    // to the row.
    if (!rowEditing())
        return;
    const QVariant code = row("CODIGO_FAMILIA");
    const auto clearFamily = [this](std::initializer_list<const char*> fields) {
        for (const char* field : fields)
            setRow(field, QVariant());
    };
    // An empty code is a valid choice, not an error. The values derived from the family go with
    // it, and recomputeWeights then finds PESO_MEDIO null and clears both weights as well.
    if (blank(code)) {
        clearFamily({"DESCRICAO_FAMILIA", "PESO_MEDIO", "RENDIMENTO_TOTAL", "ID_FAMILIA"});
        recomputeWeights();
        return;
    }
    // On a D or M line the family must have that same type. On other lines the case expression
    // yields the family's own tipo_processo, so the comparison holds for any family that has a
    // type. A D family typed on an M line therefore finds no row and is told as not registered.
    const db::Result family = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ descricao, peso_medio, rendimento_total, id_familia, ativo"
                       "  from valto_pcp.familia where codigo_familia = :CODIGO_FAMILIA::text and ")
            + familyOfLineType,
        {{QStringLiteral("CODIGO_FAMILIA"), code}, {QStringLiteral("TIPO_PROCESSO"), row("TIPO_PROCESSO")}});
    // The code itself is cleared along with what it brought, and EAbort stops whatever was running
    // this exit after the warning has been shown.
    if (family.rowCount() == 0) {
        module::messages().warning(text(FamiliaNaoCadastrada), QString());
        clearFamily({"DESCRICAO_FAMILIA", "PESO_MEDIO", "RENDIMENTO_TOTAL", "ID_FAMILIA", "CODIGO_FAMILIA"});
        throw EAbort();
    }
    // Column 4 is ativo. A null converts to 0 and so counts as inactive. This is tested apart from
    // the empty result so that the user learns the family exists but cannot be used.
    if (family.value(0, 4).toInt() == 0) {
        module::messages().warning(text(FamiliaInativa), QString());
        clearFamily({"CODIGO_FAMILIA", "DESCRICAO_FAMILIA"});
        DBEditFamilia->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    setRow("DESCRICAO_FAMILIA", family.value(0, 0));
    setRow("PESO_MEDIO", family.value(0, 1));
    setRow("RENDIMENTO_TOTAL", family.value(0, 2));
    setRow("ID_FAMILIA", family.value(0, 3));
    // Must follow the assignments above, because the weights are computed from PESO_MEDIO and
    // RENDIMENTO_TOTAL as they stand in the row, not from the query result.
    recomputeWeights();
}

void TF_ProgramacaoOrdemProducaoDetalhe::recomputeWeights()
{
    // As the list computes them: no family, no weights.
    const QVariant quantity = row("QUANTIDADE");
    const QVariant averageWeight = row("PESO_MEDIO");
    const QVariant yield = row("RENDIMENTO_TOTAL");
    // Either factor missing makes both weights unknown. They are set to null rather than 0, so a
    // missing weight cannot be taken for a real one.
    if (quantity.isNull() || averageWeight.isNull()) {
        setRow("PESO_TOTAL", QVariant());
        setRow("PESO_LIQUIDO", QVariant());
        return;
    }
    // With 100 pieces, an average weight of 2.5 and a yield of 72, the total is 250 and the net
    // weight 250 * 72 / 100 = 180. A null yield leaves the total in place and clears just the net
    // weight.
    const double total = quantity.toDouble() * averageWeight.toDouble();
    setRow("PESO_TOTAL", total);
    setRow("PESO_LIQUIDO", yield.isNull() ? QVariant() : QVariant(total * yield.toDouble() / 100));
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnFamiliaClick()
{
    // Once the order has items, its family can no longer be exchanged from here. An order with
    // items but no family yet passes, so that the missing family can still be filled in.
    if (Q_ItemTabelaPCP->isActive() && !Q_ItemTabelaPCP->isEmpty() && !blank(row("CODIGO_FAMILIA"))) {
        module::messages().warning(text(FamiliaComItens), text(AdvertenciaTitle));
        throw EAbort();
    }
    const QString type = row("TIPO_PROCESSO").toString();
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7174*/ codigo_familia \"Código\", descricao \"Descrição\","
                       " rendimento_total \"Rendimento %\", case ativo when 1 then 'Sim' else 'Não' end \"Ativo\"\n"
                       "  from valto_pcp.familia\n"
                       " where ativo = 1 and ")
            + familyOfLineType,
        1, 2, 1, framework::pgWordSearch, QString(), {{QStringLiteral("TIPO_PROCESSO"), type}});
    // Without a choice the order is neither changed nor put into edit mode.
    if (chosen.isNull())
        return;
    // The row has to be in edit mode before the code is set, and DBEditFamiliaExit would return at
    // once without it.
    if (!rowEditing())
        MainTable->edit();
    setRow("CODIGO_FAMILIA", chosen);
    // Running the exit by hand puts a chosen code through the same lookup, checks and weight
    // computation as a typed one.
    DBEditFamiliaExit();
}

// ---- line

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit6Exit()
{
    const QVariant line = row("ID_LINHA_PRODUCAO");
    // Zero means that no line is remembered yet, so the current one becomes the baseline for
    // detecting a change. This comes before the editing test so that the baseline is also taken
    // while the order is just being viewed.
    if (vid_linha_producao == 0)
        vid_linha_producao = line.toLongLong();
    if (!rowEditing() || blank(line))
        return;
    // The line must belong to a company the user may work for and be assigned to the user in
    // usuario_linha_producao. Failing either gives no row, which is told like an unknown line. The
    // ativa flag is fetched instead of filtered on, so that a deactivated line gets its own
    // message.
    const db::Result found = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ l.descricao, l.tipo_processo, l.codigo_empresa, l.ativa, l.pesagem,"
                       "       l.codigo_objeto_custo, l.codigo_almoxarifado_insumo, l.forma_entrada_padrao,"
                       "       l.data_producao_igual_program, l.valida_data_encerramento_op, l.producao_conjunta,"
                       "       l.obriga_ordem_recebimento_op\n"
                       "  from valto_pcp.linha_producao l\n"
                       " where l.id_linha_producao = :ID_LINHA_PRODUCAO::bigint\n"
                       "   and l.codigo_empresa in (select codigo_empresa from valto.empresas_permitidas)\n"
                       "   and exists (select 1 from valto_pcp.usuario_linha_producao u"
                       " where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(valto.usuario()))"),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), line}});
    // The row count is tested first, so column 3 is not read from an empty result. Any value of
    // ativa other than 1, null included, refuses the line.
    if (found.rowCount() == 0 || found.value(0, 3).toInt() != 1) {
        module::messages().warning(text(found.rowCount() == 0 ? LinhaNaoCadastrada : LinhaDesativada),
                                   text(AtencaoTitle));
        setRow("ID_LINHA_PRODUCAO", QVariant());
        setRow("DESCRICAO_LINHA", QVariant());
        throw EAbort();
    }
    const QString type = found.value(0, 1).toString();
    // Pairs each field of the order with a column position in the select above, so the two lists
    // have to change together. Positions 3 and 10 are left out on purpose: ativa is just tested,
    // and producao_conjunta is copied further down under a condition.
    const struct {
        const char* field;
        int column;
    } copied[] = {{"DESCRICAO_LINHA", 0},
                  {"TIPO_PROCESSO", 1},
                  {"CODIGO_EMPRESA_LINHA", 2},
                  {"PESAGEM", 4},
                  {"CODIGO_OBJETO_CUSTO", 5},
                  {"CODIGO_ALMOXARIFADO_INSUMO", 6},
                  {"FORMA_ENTRADA_PADRAO", 7},
                  {"DATA_PRODUCAO_IGUAL_PROGRAM", 8},
                  {"VALIDA_DATA_ENCERRAMENTO_OP", 9},
                  {"OBRIGA_ORDEM_RECEBIMENTO_OP", 11}};
    for (const auto& [field, column] : copied)
        setRow(field, found.value(0, column));
    vFormaEntradaPadrao = found.value(0, 7).toString();
    // What the order keeps of its line is set when the order gets the line,
    // never by merely opening it.
    const bool lineChanged = line.toLongLong() != vid_linha_producao;
    if (lineChanged) {
        // The tab rules read the line's flags.
        Q_Linha->close();
        Q_Linha->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), line);
        // Reopened before HabilitaTabMateriaPrima and HabilitaTabEscala run below, so that they
        // judge by the new line instead of the previous one.
        Q_Linha->open();
    }
    // A new order takes these values at every exit of the field, an existing one just when its
    // line differs from the remembered one.
    if (rowInserting() || lineChanged) {
        setRow("PRODUCAO_CONJUNTA", found.value(0, 10));
        // Type D is stored as origin P and other types go over unchanged, so M gives M. A line
        // without a type leaves ORIGEM as it was.
        if (!type.isEmpty())
            setRow("ORIGEM", type == QLatin1String("D") ? QStringLiteral("P") : type);
    }
    HabilitaTabMateriaPrima();
    HabilitaTabEscala();
    if (lineChanged) {
        // An order that moves to another line goes behind the orders already there. If the highest
        // priority on the line is 7 it gets 8, and on a line without orders coalesce gives 0 and
        // the order gets 1.
        const QVariant highest = db::scratchValue(
            session(),
            QStringLiteral("select /*PRG# 7174*/ coalesce(max(prioridade), 0) from valto_pcp.tabela_pcp"
                           " where id_linha_producao = :ID_LINHA_PRODUCAO::bigint"),
            {{QStringLiteral("ID_LINHA_PRODUCAO"), line}});
        setRow("PRIORIDADE", highest.toInt() + 1);
        // Forgets the old baseline now that the change has been handled. With 5 remembered and 8
        // entered, this exit sees a change; the next one takes 8 as its baseline and sees none, so
        // the priority is not assigned a second time.
        vid_linha_producao = 0;
    }
    ExibeAbasInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_linhaClick()
{
    // The state is tested in the handler itself, so a call that does not come from a click on the
    // button obeys the same lock.
    if (!DBEdit6->isEnabled() || !b_linha->isEnabled())
        return;
    // With the setting at 1 the search offers lines of every company permitted to the user,
    // otherwise just those of the current company.
    const bool centralised = module::ValorConfiguracao(QStringLiteral("PCP_CENTRALIZADO")).toInt() == 1;
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7174*/ l.id_linha_producao \"Código\", l.descricao \"Descrição\"\n"
                       "  from valto_pcp.linha_producao l\n"
                       " where l.ativa = 1 and l.tipo_processo <> 'T'\n"
                       "   and l.codigo_empresa in (select codigo_empresa from valto.empresas_permitidas)\n"
                       "   and exists (select 1 from valto_pcp.usuario_linha_producao u"
                       " where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(valto.usuario()))\n"
                       "   and (:CENTRALIZADO::integer = 1 or l.codigo_empresa = pkg_valto.get_empresa())"),
        1, 2, 1, framework::pgWordSearch, QString(), {{QStringLiteral("CENTRALIZADO"), centralised ? 1 : 0}});
    if (chosen.isNull())
        return;
    if (!rowEditing())
        MainTable->edit();
    setRow("ID_LINHA_PRODUCAO", chosen);
    // Does the same work as typing the code, including the comparison with the remembered line and
    // what follows from a change.
    DBEdit6Exit();
}

// ---- receiving order

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditRecepcaoExit()
{
    const QVariant reception = row("ID_RECEPCAO_PRODUTO");
    if (!rowEditing() || blank(reception))
        return;
    // The receiving order is looked up within the company of this order. The same number under
    // another company counts as not found.
    const db::Result found = db::scratchQuery(
        session(),
        QStringLiteral("select /*PRG# 7174*/ e.nome nome_fornecedor\n"
                       "  from valto_ven.recepcao_produto r\n"
                       "  join valto_ven.entidade e on e.id_entidade = r.id_entidade\n"
                       " where r.id_recepcao_produto = :ID_RECEPCAO_PRODUTO::bigint\n"
                       "   and r.codigo_empresa = :CODIGO_EMPRESA::bigint"),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), reception}, {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    // Unlike the family and line exits this one just warns: the number stays in the row, no EAbort
    // is thrown, and the supplier's name is cleared so that it does not show one belonging to
    // another number.
    if (found.rowCount() == 0) {
        module::messages().warning(text(RecepcaoNaoCadastrada), text(AtencaoTitle));
        setRow("NOME_FORNECEDOR", QVariant());
        return;
    }
    setRow("NOME_FORNECEDOR", found.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnRecepcaoClick()
{
    if (!DBEditRecepcao->isEnabled() || !pnlRecepcaoProdutos->isEnabled())
        return;
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        QStringLiteral("select /*PRG# 7174*/ r.id_recepcao_produto \"Ordem Recebimento\", r.id_entidade \"Fornecedor\","
                       " e.nome \"Razão Social\", r.certificado_sanitario \"Certificado Sanitário\"\n"
                       "  from valto_ven.recepcao_produto r\n"
                       "  join valto_ven.entidade e on e.id_entidade = r.id_entidade\n"
                       " where r.codigo_empresa = :CODIGO_EMPRESA::bigint\n"
                       " order by r.id_recepcao_produto desc"),
        1, 1, 1, framework::pgWordSearch, QString(), {{QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    if (chosen.isNull())
        return;
    if (!rowEditing())
        MainTable->edit();
    setRow("ID_RECEPCAO_PRODUTO", chosen);
    DBEditRecepcaoExit();
}

// ---- operation and date

void TF_ProgramacaoOrdemProducaoDetalhe::cxDBRadioGroup1Exit()
{
    const QString operation = row("OPERACAO").toString();
    // True for any operation other than P and R, an empty one included.
    originDestinationCaptions_ = operation != QLatin1String("P") && operation != QLatin1String("R");
    retranslateTabs();
    HabilitaTabMateriaPrima();
    HabilitaTabEscala();
    ExibeAbasInsumos();
    // Opening an order must not change it: the situation follows the
    // operation only for a new order or an operation really changed.
    bool moves = rowInserting();
    // Compares the operation with the value the row was loaded with. Changing P to R counts as a
    // move, while passing through the field with P untouched does not.
    if (!moves && rowEditing()) {
        const db::Field& field = MainTable->fieldByName(QStringLiteral("OPERACAO"));
        moves = field.value().toString() != field.oldValue().toString();
    }
    // An order with a closing or ending date is not brought back to A by a change of operation, so
    // toActive requires both dates to be empty.
    const bool open = row("DATA_ENCERRAMENTO").isNull() && row("DATA_FECHAMENTO").isNull();
    const bool toActive = moves && open;
    const bool waiting = row("SITUACAO").toString() == QLatin1String("W");
    // Under operation P a waiting order, situation W, stays waiting; any other open order whose
    // operation moved becomes active.
    if (operation == QLatin1String("P")) {
        edicao.justificationVisible = false;
        if (toActive && !waiting)
            setRow("SITUACAO", QStringLiteral("A"));
    } else if (operation == QLatin1String("R")) {
        edicao.justificationVisible = edicao.justificationEnabled = true;
        // Without the workflow an R order becomes active like the others. With it, a new R order
        // starts at W, and an existing order changed to R keeps the situation it had.
        if (!workflowOn()) {
            if (toActive)
                setRow("SITUACAO", QStringLiteral("A"));
        } else if (rowInserting()) {
            setRow("SITUACAO", QStringLiteral("W"));
        }
    } else {
        edicao.justificationVisible = false;
        if (toActive)
            setRow("SITUACAO", QStringLiteral("A"));
    }
    // The branches above just record in edicao whether the justification shows, so applying it
    // once here covers all of them.
    applyEditing();
    OrganizaAbas();
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditProgramacaoExit()
{
    // With version 1 both tabs are judged again. With another version a line of type D, for
    // instance, has just the scale tab judged, and type T has neither.
    if (v_versao_controle_estoque == 1) {
        HabilitaTabEscala();
        HabilitaTabMateriaPrima();
    } else if (row("TIPO_PROCESSO").toString() != QLatin1String("T")) {
        HabilitaTabEscala();
    }
}

// ---- shifts

void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaTurnoItens(const QString& vTurno, int vValor, qint64 idTabelaPcp)
{
    // The column name goes into the statement, so only the four shift columns pass.
    if (!isShiftColumn(vTurno))
        throw std::invalid_argument("not a shift column");
    // A column name cannot be bound as a parameter, so it is placed through %1 while the value and
    // the key stay bound as $1 and $2. TURNO2 gives "set turno2 = $1" in all three updates.
    const QString column = vTurno.toLower();
    // One statement: the order, its items and its raw material change together or not at all.
    session().execute(QStringLiteral("with itens as (update valto_pcp.item_tabela_pcp set %1 = $1"
                                     " where id_tabela_pcp = $2 returning 1),\n"
                                     "     materia_prima as (update valto_pcp.ordem_producao set %1 = $1"
                                     " where id_tabela_pcp = $2 returning 1)\n"
                                     "update valto_pcp.tabela_pcp set %1 = $1 where id_tabela_pcp = $2")
                          .arg(column),
                      {vValor, idTabelaPcp});
    // The list also calls this for orders the screen is not showing.
    for (db::Dataset* lines : {Q_ItemTabelaPCP, Q_MateriaPrima})
        if (lines->isActive() && lines->param(QStringLiteral("ID_TABELA_PCP")).toLongLong() == idTabelaPcp)
            AtualizaMantendoPosicao(*lines);
}

// Writes the shift to the database at the click, without waiting for the order to be saved. By
// then the row already holds the new tick, which is why the value is read from it and undone there
// on failure.
void TF_ProgramacaoOrdemProducaoDetalhe::chkTurnoClick(int shift)
{
    if (!rowEditing())
        return;
    const QByteArray field = "TURNO" + QByteArray::number(shift);
    // Anything but 1, null included, is stored as 0.
    const int value = row(field.constData()).toInt() == 1 ? 1 : 0;
    try {
        AtualizaTurnoItens(QString::fromLatin1(field), value, row("ID_TABELA_PCP").toLongLong());
    } catch (...) {
        // The stored shift did not change, so the tick goes back to its opposite and the screen
        // agrees with the database again. The exception still travels on to be reported.
        setRow(field.constData(), value == 1 ? 0 : 1);
        throw;
    }
}

// An item or raw material line may be given a shift just when the order itself has it. With TURNO3
// at 0 on the order, setting 1 in a line's TURNO3 is refused with a message. Clearing a shift and
// changes to other columns pass without one.
bool TF_ProgramacaoOrdemProducaoDetalhe::shiftCellAccepted(const QString& column, const QVariant& value,
                                                           const char* refusal)
{
    if (!isShiftColumn(column) || value.toInt() != 1 || row(column.toUpper().toLatin1().constData()).toInt() == 1)
        return true;
    module::messages().error(text(refusal), QString());
    return false;
}

void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaMantendoPosicao(db::Dataset& query)
{
    // A failed reload is logged and not thrown. Callers run this after their write has gone
    // through, so an exception here would make a completed change look failed. They must not
    // assume that the rows are fresh afterwards.
    try {
        if (query.isActive())
            query.refresh();
        else
            query.open();
    } catch (const std::exception& error) {
        qWarning().noquote() << query.objectName() << "could not be reloaded:" << QString::fromUtf8(error.what());
    }
}

// ---- pause and close

void TF_ProgramacaoOrdemProducaoDetalhe::B_PausarClick()
{
    if (!B_Pausar->isVisible() || !B_Pausar->isEnabled())
        return;
    // Pending edits are saved first, so that the save below carries nothing but the change of
    // situation.
    if (rowEditing())
        Grava();
    MainTable->edit();
    // The flag tells what the next click does: false pauses the order with P, true brings it back
    // with A.
    if (!pauseReactivates_) {
        setRow("SITUACAO", QStringLiteral("P"));
        Grava();
    } else {
        // The paused items come back with the order, in the save's transaction.
        if (!session().inTransaction())
            session().startTransaction();
        try {
            // Just items at P are set back to A, so items in any other situation keep it.
            session().execute(QStringLiteral("update /*PRG# 7174*/ valto_pcp.item_tabela_pcp set situacao = 'A'"
                                             " where id_tabela_pcp = $1 and situacao = 'P'"),
                              {row("ID_TABELA_PCP")});
        } catch (...) {
            session().rollback();
            throw;
        }
        setRow("SITUACAO", QStringLiteral("A"));
        Grava();
    }
    // Reached when Grava has returned without an exception. A failed save leaves the flag, and
    // with it the meaning of the button, unchanged.
    pauseReactivates_ = !pauseReactivates_;
    AtualizaMantendoPosicao(*Q_ItemTabelaPCP);
    MainTable->edit();
    setTwoWayCaptions();
    // While the order is paused the two closing buttons are disabled; reactivating it enables them
    // again unless the screen is read-only.
    enableUnlessReadOnly(b_EncerrarFechamento, !pauseReactivates_);
    enableUnlessReadOnly(b_encerrarOpTendal, !pauseReactivates_);
    VerificaSituacao();
    VerificaReprocesso();
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_FecharClick()
{
    // The closing routine is supplied from outside as a callable. If none was set there is nothing
    // to run, and calling an empty one would throw.
    if (!fechaReabreOrdem)
        return;
    // Decided once before the question, so that the question, the letter F or R and the treatment
    // of an error all refer to the same direction.
    const bool closing = closes(modoFechar);
    const QString question = text(closing ? FecharPergunta : ReabrirPergunta).arg(row("ID_TABELA_PCP").toString());
    try {
        if (module::messages().askYesNo(question, QString()) == module::MessageService::Answer::Yes) {
            try {
                // EAbort is passed on without a message, since the code throwing it has normally
                // told the user already.
                fechaReabreOrdem(closing ? QLatin1Char('F') : QLatin1Char('R'), *B_Fechar);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& error) {
                // A failed close is told here; a failed reopen goes to the error dialog.
                if (!closing)
                    throw;
                module::messages().error(text(ErroPrefixo) + QString::fromUtf8(error.what()), QString());
            }
            // Also reached after a failed close whose error was just shown, since the inputs may
            // have been touched before it failed.
            AtualizaMantendoPosicao(*Q_Insumos);
        }
    } catch (...) {
        // The status and the order are reloaded on the way out of an exception too, so the screen
        // does not keep showing a state that was not stored. The exception is then rethrown
        // unchanged.
        module::runGuarded([this] {
            AtualizaMantendoPosicao(*Q_Status);
            showStoredOrder();
        });
        throw;
    }
    AtualizaMantendoPosicao(*Q_Status);
    showStoredOrder();
}

// ---- saving and leaving

void TF_ProgramacaoOrdemProducaoDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    HabilitaBotoes();
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_GravaClick()
{
    // Rows still being typed in these two datasets are posted before the base class saves, so that
    // they are not left behind by the save.
    for (db::Dataset* documents : {Q_Remessa, Q_Retorno})
        if (documents->isActive() && editingState(*documents))
            documents->post();
    TF_DetailGrid5::B_GravaClick();
}

// The base class decides whether the window may close. If it refuses, nothing below runs and the
// rows in progress stay open for editing; if it accepts, the pending child rows are posted.
void TF_ProgramacaoOrdemProducaoDetalhe::closeEvent(QCloseEvent* event)
{
    // Moving the focus runs the exits of fields still being typed in.
    if (Panel1->isEnabled() && DBEditDescricao->isEnabled())
        DBEditDescricao->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::closeEvent(event);
    if (!event->isAccepted())
        return;
    module::runGuarded([this] {
        // The item goes before the inputs and the other rows. It is posted just from Edit, while
        // those in the list below are posted from Insert as well.
        if (Q_ItemTabelaPCP->isActive() && Q_ItemTabelaPCP->state() == db::DatasetState::Edit)
            Q_ItemTabelaPCP->post();
        for (db::Dataset* pending : {Q_Insumos, Q_FechamentoManual, Q_Retorno, Q_RetornoItens})
            if (pending->isActive() && editingState(*pending))
                pending->post();
    });
}

} // namespace pcp::order

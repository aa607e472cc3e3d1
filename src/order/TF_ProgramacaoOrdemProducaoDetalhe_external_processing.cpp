// The external-processing tab: the order's outside processor, the notes that
// sent its goods out (remittances) and those that brought them back
// (returns), and the cost type of each returned item.

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "dataset_values.h"
#include "external_processing_statements.h"
#include "external_processing_texts.h"
#include "order_inputs_texts.h"

#include "framework/DBEdit.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/database_identity.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/sequence_number.h"
#include "module/server_clock.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/dataset_reopen.h"
#include "db/eabort.h"
#include "db/scratch_query.h"
#include "db/session.h"
#include "db/wall_clock.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace pcp::order {
namespace {

using namespace detail_texts;

// The active test comes first, so the state is looked at only on an open dataset. A new row counts
// as being edited too.
bool editingRow(const db::Dataset& rows)
{
    return rows.isActive() && (rows.state() == db::DatasetState::Edit || rows.state() == db::DatasetState::Insert);
}

// Posting fires the dataset's own hooks, so for remittances and returns this call also validates
// the row and writes it to the database, and it may throw EAbort.
void postPending(db::Dataset& rows)
{
    if (editingRow(rows))
        rows.post();
}

// Writes the cached rows of `links` and `alsoWrite` together or not at all;
// a failed write leaves no row pending.
void storeAtomically(db::Dataset& links, const std::function<void()>& alsoWrite = {})
{
    // The cache is marked as committed only after the transaction has succeeded. On failure the
    // cached changes are dropped and the exception goes on, so callers do not refresh the screen
    // as if the write had worked. alsoWrite runs after the rows are applied and can therefore work
    // on them.
    try {
        links.session().runAtomically([&] {
            links.applyUpdates();
            if (alsoWrite)
                alsoWrite();
        });
    } catch (...) {
        links.cancelUpdates();
        throw;
    }
    links.commitUpdates();
}

// A new link row is made by the session's login on the server's day.
void stampNewLink(db::Dataset& links, const char* keyField, const char* sequence, const QVariant& order)
{
    // The key is drawn from the sequence while the row is still new, so it is already known when
    // the row is checked and written.
    links.fieldByName(QString::fromLatin1(keyField)).setValue(module::ProximoSequencial(QString::fromLatin1(sequence)));
    links.fieldByName(QStringLiteral("ID_TABELA_PCP")).setValue(order);
    links.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(db::wallClock(module::DataHoraServidor().date()));
    links.fieldByName(QStringLiteral("USUARIO")).setValue(module::UsuarioBanco());
}

// Copies every column of the note's row into the link row of the same name.
void copyNote(db::Dataset& links, const db::Result& note)
{
    // Fields are found by the query's column names, so a column added to a note statement needs a
    // field of the same name in the link dataset. Only the first row is read.
    for (int column = 0; column < note.columnCount(); ++column)
        links.fieldByName(note.columnName(column)).setValue(note.value(0, column));
}

// A title makes the message an error, and no title makes it a warning. Either way EAbort ends the
// running action, so callers need no return after it.
[[noreturn]] void refuse(const char* message, const char* title = nullptr)
{
    if (title)
        module::messages().error(text(message), text(title));
    else
        module::messages().warning(text(message), QString());
    throw EAbort();
}

} // namespace

// ---- construction

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::createExternalProcessingTab()
{
    using framework::boundControl;
    // The page is created without a parent and handed to the caller, while the controls made here
    // are its children and go with it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tb_BeneficiamentoEx"));
    // Handlers refuse by throwing EAbort, and an exception must not escape from a Qt slot, so
    // every button click goes through runGuarded.
    const auto guardedClick = [this](QToolButton* button, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); });
    };
    const auto button = [&](const char* name, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        auto* created = new QToolButton(page);
        created->setObjectName(QString::fromLatin1(name));
        created->setToolButtonStyle(Qt::ToolButtonTextOnly);
        guardedClick(created, handler);
        return created;
    };
    const auto grid = [&](const char* name, db::Dataset* rows) {
        auto* created = new framework::DataGrid(page);
        created->setObjectName(QString::fromLatin1(name));
        created->setDataSource(new db::DataSource(rows, this));
        return created;
    };

    edtEntidadeTerceira = boundControl<framework::DBEdit>("edtEntidadeTerceira", "CODIGO_ENTIDADE_TERC", DS_MainTable, page);
    btnEntidadeTerceira = framework::lookupButton("btnEntidadeTerceira", page);
    edtEntidadeTerceira->setLookupButton(btnEntidadeTerceira);
    // Leaving the code field looks the processor up, which is how the read-only name beside it
    // gets filled.
    edtEntidadeTerceira->onExit = [this] { edtEntidadeTerceiraExit(); };
    guardedClick(btnEntidadeTerceira, &TF_ProgramacaoOrdemProducaoDetalhe::btnEntidadeTerceiraClick);
    edtNomeEntidadeTerceira =
        boundControl<framework::DBEdit>("edtNomeEntidadeTerceira", "NOME_FANTASIA", DS_MainTable, page);
    edtNomeEntidadeTerceira->setReadOnly(true);

    // The dataset receives the address of a member, so the statements stay alive as long as the
    // form does. A local variable here would leave a dangling pointer.
    updRemessa_ = remittancesUpdateStatements();
    Q_Remessa->setUpdateStatements(&updRemessa_);
    Q_Remessa->setKeyFields({QStringLiteral("ID_TABELA_PCP_REM_BENEFI")});
    Q_RemessaItens = query("Q_RemessaItens", remittanceItemsStatement());
    updRetorno_ = returnsUpdateStatements();
    Q_Retorno->setUpdateStatements(&updRetorno_);
    Q_Retorno->setKeyFields({QStringLiteral("ID_TABELA_PCP_RET_BENEFI")});
    Q_RetornoItens = query("Q_RetornoItens", returnItemsStatement());
    // Return items get update statements and a key because their cost type is chosen in the grid.
    // Remittance items are only shown and get neither.
    updRetornoItens_ = returnItemsUpdateStatements();
    Q_RetornoItens->setUpdateStatements(&updRetornoItens_);
    Q_RetornoItens->setKeyFields({QStringLiteral("ID_ITEM_NOTA")});

    // Each opening of the remittances also reloads their items and decides again whether the
    // processor may change, so code that reopens the dataset need not do either.
    Q_Remessa->afterOpen = [this](db::Dataset&) {
        reopenDocumentItems(*Q_RemessaItens);
        lockProcessorWhileRemitted();
    };
    Q_Remessa->onNewRecord = [this](db::Dataset&) { Q_RemessaNewRecord(); };
    // A post or delete first changes only the cached rows. The before-post hook can still refuse
    // the row, and the after hooks then write the cache to the database straight away.
    Q_Remessa->beforePost = [this](db::Dataset&) { Q_RemessaBeforePost(); };
    Q_Remessa->afterPost = [this](db::Dataset&) { storeRemittanceChange(); };
    Q_Remessa->afterDelete = [this](db::Dataset&) { storeRemittanceChange(); };
    Q_Retorno->afterOpen = [this](db::Dataset&) { reopenDocumentItems(*Q_RetornoItens); };
    Q_Retorno->onNewRecord = [this](db::Dataset&) { Q_RetornoNewRecord(); };
    Q_Retorno->beforePost = [this](db::Dataset&) { Q_RetornoBeforePost(); };
    Q_Retorno->afterPost = [this](db::Dataset&) { storeReturnChange(); };
    // Deleting a return goes through the same path as posting one, so its items are reread in both
    // cases.
    Q_Retorno->afterDelete = [this](db::Dataset&) { storeReturnChange(); };

    SpeedButton1 = button("SpeedButton1", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton1Click);
    SpeedButton3 = button("SpeedButton3", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton3Click);
    SpeedButton5 = button("SpeedButton5", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton5Click);
    SpeedButton7 = button("SpeedButton7", &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton7Click);
    cxGridRemessa = grid("cxGridRemessa", Q_Remessa);
    cxGridRemessaItens = grid("cxGridRemessaItens", Q_RemessaItens);
    cxGridRetorno = grid("cxGridRetorno", Q_Retorno);
    cxGridRetornoItens = grid("cxGridRetornoItens", Q_RetornoItens);
    // Notes change only through their lookups, while the order may change.
    const auto documentsEditable = [this](int, const framework::GridColumn&) {
        return edicao.children && !SavedObjects.active();
    };
    for (framework::DataGrid* documents : {cxGridRemessa, cxGridRetorno, cxGridRetornoItens})
        documents->setEditableHook(documentsEditable);

    auto* processor = new QHBoxLayout;
    processor->addWidget(framework::namedLabel("LabelEntidadeTerceira", page));
    processor->addWidget(edtEntidadeTerceira);
    processor->addWidget(btnEntidadeTerceira);
    processor->addWidget(edtNomeEntidadeTerceira, 1);
    const auto buttonRow = [](QToolButton* add, QToolButton* remove) {
        auto* row = new QHBoxLayout;
        row->addWidget(add);
        row->addWidget(remove);
        row->addStretch();
        return row;
    };
    // The note grids have stretch 2 and the item grids 1, so of the spare height each note grid
    // takes two sixths and each item grid one sixth.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(processor);
    layout->addWidget(framework::namedLabel("LabelRemessa", page));
    layout->addLayout(buttonRow(SpeedButton1, SpeedButton3));
    layout->addWidget(cxGridRemessa, 2);
    layout->addWidget(cxGridRemessaItens, 1);
    layout->addWidget(framework::namedLabel("LabelRetorno", page));
    layout->addLayout(buttonRow(SpeedButton5, SpeedButton7));
    layout->addWidget(cxGridRetorno, 2);
    layout->addWidget(cxGridRetornoItens, 1);
    return page;
}

// The label is found by its object name and used without a test, so the tab has to be created and
// placed inside the form before this runs.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateExternalProcessing()
{
    findChild<QLabel*>(QStringLiteral("LabelEntidadeTerceira"))->setText(text(EntidadeTerceiraCaption));
    for (QToolButton* add : {SpeedButton1, SpeedButton5})
        add->setText(text(IncluiItemCaption));
    for (QToolButton* remove : {SpeedButton3, SpeedButton7})
        remove->setText(text(ExcluiItemCaption));
}

// Captions are translated while the columns are built, so after a language change the columns have
// to be set again.
void TF_ProgramacaoOrdemProducaoDetalhe::setExternalProcessingColumns()
{
    using framework::GridColumn;
    using framework::GridEditorKind;
    const auto column = [](const char* field, const char* caption, int width = 80) {
        return GridColumn(QString::fromLatin1(field), text(caption), width);
    };
    // Builds the note number column, whose button opens the lookup given as handler. The handler
    // runs guarded because it can refuse with EAbort.
    const auto document = [&](const char* field, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        GridColumn created = column(field, DocumentoTitle);
        created.editor = GridEditorKind::Button;
        created.buttonHandler = [this, handler] { module::runGuarded([this, handler] { (this->*handler)(); }); };
        // The number shown is the note's; only the lookup chooses another note.
        created.validateValue = [](const QVariant&) { throw EAbort(); };
        return created;
    };
    // The list shows translated texts but the field receives the code: choosing AplicadoItem in
    // TIPO_RETORNO gives A, whatever the language.
    const auto dropDown = [&](const char* field, const char* caption, int width,
                              std::initializer_list<std::pair<const char*, const char*>> choices) {
        GridColumn created = column(field, caption, width);
        created.editor = GridEditorKind::DropDown;
        created.postOnEdit = true;
        for (const auto& [item, code] : choices)
            created.dropDownItems << framework::GridDropDownItem{text(item), QString::fromLatin1(code)};
        return created;
    };
    const GridColumn model = column("CODIGO", ModeloTitle, 40);
    const GridColumn kind = column("ESPECIE", EspecieNotaTitle, 40);
    const GridColumn series = column("SERIE", SerieTitle, 40);
    const GridColumn situation = column("DESCRICAO_SITUACAO", SituacaoNotaTitle, 90);
    const GridColumn mode = column("MODO", ModoTitle, 120);
    const GridColumn name = column("RAZAO_SOCIAL", RazaoSocialTitle, 240);
    const GridColumn issued = column("DATA_EMISSAO", EmissaoTitle);
    cxGridRemessa->setColumns({model, kind, series,
                               document("NOTA_SAIDA", &TF_ProgramacaoOrdemProducaoDetalhe::cxGridRemessaNOTA_SAIDAButtonClick),
                               situation, mode, column("SEQUENCIAL_CATEGORIA_PEDIDO", CategoriaTitle),
                               column("CODIGO_CLIENTE", DestinatarioTitle), name, issued});
    // The kind of return belongs to the link row and not to the note, so it is the one column here
    // with choices of its own.
    cxGridRetorno->setColumns(
        {model, kind, series,
         document("NOTA_ENTRADA", &TF_ProgramacaoOrdemProducaoDetalhe::cxGridRetornoNOTA_ENTRADAButtonClick), situation,
         mode, column("SEQUENCIAL_CATEGORIA_ENTRADA", CategoriaTitle), column("CODIGO_FORNECEDOR", RemetenteTitle), name,
         issued, column("DATA_ENTRADA", EntradaTitle),
         dropDown("TIPO_RETORNO", TipoRetornoTitle, 100, {{AplicadoItem, "A"}, {NaoAplicadoItem, "I"}})});
    GridColumn quantity = column("QUANTIDADE", QuantidadeTitle, 100);
    quantity.displayFormat = QStringLiteral(",0.00");
    const QList<GridColumn> items = {column("CODIGO_MATERIAL", CodigoMaterialTitle, 90),
                                     column("NOME", DescricaoTitle, 300), quantity,
                                     column("UNIDADE_MEDIDA", UnidadeNotaTitle, 40), column("CFOP", CfopTitle, 50)};
    // The note number stays hidden among the item columns because the grid groups by it below,
    // where it heads each group.
    GridColumn outgoing = column("NOTA_SAIDA", DocumentoTitle);
    outgoing.visible = false;
    cxGridRemessaItens->setColumns(QList<GridColumn>{outgoing} + items);
    GridColumn incoming = column("NOTA_ENTRADA", DocumentoTitle);
    incoming.visible = false;
    cxGridRetornoItens->setColumns(
        QList<GridColumn>{incoming} + items
        + QList<GridColumn>{dropDown("TIPO_RETORNO_PRODUCAO_EXTERNA", TipoCustoTitle, 110,
                                     {{MateriaPrimaCustoItem, "MP"}, {ServicoCustoItem, "SV"},
                                      {InsumosCustoItem, "IS"}, {EmbalagemCustoItem, "EB"}})});
    // Each note's items under it.
    cxGridRemessaItens->setGroupColumns({QStringLiteral("NOTA_SAIDA")});
    cxGridRetornoItens->setGroupColumns({QStringLiteral("NOTA_ENTRADA")});
}

// ---- enabling

void TF_ProgramacaoOrdemProducaoDetalhe::enableExternalProcessing()
{
    // The buttons follow edicao.children, while the processor depends on the header and on the
    // remittances, so it is decided separately afterwards.
    for (QToolButton* button : {SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton7})
        enableUnlessReadOnly(button, edicao.children);
    lockProcessorWhileRemitted();
}

// The remittance lookup offers notes by processor, so changing the processor after a note is
// linked would leave notes that belong to another one. A closed dataset counts as nothing
// remitted. Deleting the last remittance frees the field again, provided the header is writable
// and SavedObjects is not active.
void TF_ProgramacaoOrdemProducaoDetalhe::lockProcessorWhileRemitted()
{
    const bool remitted = Q_Remessa->isActive() && !Q_Remessa->isEmpty();
    const bool open = !remitted && headerWritable() && !SavedObjects.active();
    edtEntidadeTerceira->setReadOnly(!open);
    enableUnlessReadOnly(btnEntidadeTerceira, open);
}

// Shared by both item datasets, which take the same two parameters from the order row. The groups
// are expanded after each reopening so that the items show under their notes.
void TF_ProgramacaoOrdemProducaoDetalhe::reopenDocumentItems(db::Dataset& items)
{
    db::reopen(items, {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                       {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}});
    (&items == Q_RemessaItens ? cxGridRemessaItens : cxGridRetornoItens)->expandAll();
}

// ---- outside processor

void TF_ProgramacaoOrdemProducaoDetalhe::edtEntidadeTerceiraExit()
{
    // Outside editing nothing was typed, and the name must not be written into a row that is only
    // being viewed.
    if (!rowEditing())
        return;
    const QVariant code = row("CODIGO_ENTIDADE_TERC");
    // An emptied code removes the processor (allowed only while nothing was sent to it).
    if (blank(code) || code.toLongLong() == 0) {
        setRow("NOME_FANTASIA", QVariant());
        return;
    }
    // Uses the statement behind the lookup, narrowed to the typed code, so typing and searching
    // draw on the same processors. Its second column is the name.
    const db::Result found =
        db::scratchQuery(session(), outsideProcessorsStatement(), {{QStringLiteral("CODIGO_ENTIDADE"), code}});
    if (found.rowCount() == 0) {
        // The focus goes back to the field before refuse, because nothing after refuse runs.
        edtEntidadeTerceira->setFocus(Qt::OtherFocusReason);
        refuse(EntidadeNaoCadastrada);
    }
    setRow("NOME_FANTASIA", found.value(0, 1));
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnEntidadeTerceiraClick()
{
    // The button is disabled while the processor is locked, and this test holds for calls that do
    // not come from a click as well.
    if (!btnEntidadeTerceira->isEnabled())
        return;
    edtEntidadeTerceira->setFocus(Qt::OtherFocusReason);
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(outsideProcessorsStatement(), 1, 2, 1,
                                                                framework::pgWordSearch, QString(),
                                                                {{QStringLiteral("CODIGO_ENTIDADE"), QVariant()}});
    // Leaving the lookup without a choice keeps the current processor.
    if (chosen.isNull())
        return;
    if (!rowEditing())
        MainTable->edit();
    setRow("CODIGO_ENTIDADE_TERC", chosen);
    // Setting the code from the program does not leave the field, so the exit handler is called
    // directly to fill in the name.
    edtEntidadeTerceiraExit();
}

// ---- remittances

void TF_ProgramacaoOrdemProducaoDetalhe::storePendingBeforeNewDocument()
{
    // The remittance lookup reads the processor the save stores.
    if (rowEditing()) {
        Grava();
        MainTable->edit();
    }
    // A remittance row still without its note is refused here by Q_RemessaBeforePost, so another
    // document cannot be added on top of an unfinished one.
    postPending(*Q_Remessa);
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton1Click()
{
    storePendingBeforeNewDocument();
    postPending(*Q_Retorno);
    // append fires Q_RemessaNewRecord, which refuses when the order has no processor. That is why
    // the pending edits are stored first.
    Q_Remessa->append();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton3Click()
{
    if (!Q_Remessa->isActive() || Q_Remessa->isEmpty())
        return;
    Q_Remessa->deleteRecord();
    // The delete has already been written by the afterDelete hook. Reopening fires afterOpen,
    // which refreshes the items and the processor lock.
    db::reopen(*Q_Remessa, {});
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaNewRecord()
{
    // Checked before the stamp, so a refused row draws no number from the sequence.
    const QVariant processor = row("CODIGO_ENTIDADE_TERC");
    if (blank(processor) || processor.toLongLong() == 0)
        refuse(InformarEntidadeTerceiro);
    stampNewLink(*Q_Remessa, "ID_TABELA_PCP_REM_BENEFI", "VALTO_PCP.SQ_TABELA_PCP_REM_BENEF", row("ID_TABELA_PCP"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaBeforePost()
{
    const db::Field& note = Q_Remessa->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    if (note.isNull())
        refuse(InformarNotaSaida, ProgramacaoProducaoTitle);
    // A stored row whose note did not change skips the duplicate check. A new row is always
    // checked.
    if (Q_Remessa->state() != db::DatasetState::Insert && note.value() == note.oldValue())
        return;
    // Counts the order's other links to the same note, leaving out this row by its key. If link 1
    // holds note 900, posting link 2 with note 900 counts 1 and is refused, while link 1 itself
    // would count 0. The same note linked to a different order is not counted.
    const QVariant linked = db::scratchValue(
        session(),
        QStringLiteral("select /*PRG# 7174*/ count(*) from valto_pcp.tabela_pcp_rem_beneficiamento"
                       " where id_tabela_pcp = :ID_TABELA_PCP::bigint"
                       " and sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA::bigint"
                       " and id_tabela_pcp_rem_benefi <> :ID_TABELA_PCP_REM_BENEFI::bigint"),
        {{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
         {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), note.value()},
         {QStringLiteral("ID_TABELA_PCP_REM_BENEFI"), currentValue(*Q_Remessa, "ID_TABELA_PCP_REM_BENEFI")}});
    if (linked.toInt() > 0)
        refuse(NotaJaLancada);
}

// The write comes first: if it fails, the exception skips the lock and the item refresh. The items
// are read from the database, so they must follow the stored links.
void TF_ProgramacaoOrdemProducaoDetalhe::storeRemittanceChange()
{
    storeAtomically(*Q_Remessa);
    lockProcessorWhileRemitted();
    reopenDocumentItems(*Q_RemessaItens);
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxGridRemessaNOTA_SAIDAButtonClick()
{
    if (!Q_Remessa->isActive())
        return;
    const QVariant company = row("CODIGO_EMPRESA");
    // Searches by the entity id in the order row, not by the code the user typed, so the order
    // must have been saved after a change of processor.
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        remittanceChoicesStatement(), 4, 1, 1, framework::pgWordSearch, QString(),
        {{QStringLiteral("ID_ENTIDADE"), row("ID_ENTIDADE_TERCEIRA")}, {QStringLiteral("CODIGO_EMPRESA"), company}});
    if (chosen.isNull())
        return;
    Q_Remessa->edit();
    try {
        Q_Remessa->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(chosen);
        copyNote(*Q_Remessa, db::scratchQuery(session(), outgoingNoteStatement().join(u'\n'),
                                              {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chosen},
                                               {QStringLiteral("CODIGO_EMPRESA"), company}}));
        // Posting here runs the duplicate check and writes the link, so the user learns at once
        // whether the chosen note is accepted.
        Q_Remessa->post();
    } catch (...) {
        // A refused note does not stay in the row.
        if (editingRow(*Q_Remessa))
            Q_Remessa->cancel();
        throw;
    }
    // After a successful post the row goes back into editing.
    Q_Remessa->edit();
}

// ---- returns

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton5Click()
{
    // Stores a remittance still being edited first, so that it already counts in the test for an
    // existing remittance.
    storePendingBeforeNewDocument();
    if (Q_Remessa->isEmpty())
        refuse(InformarNotasRemessa);
    // An unfinished return, lacking its note or its kind, is refused by this post before a second
    // one is appended.
    postPending(*Q_Retorno);
    Q_Retorno->append();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton7Click()
{
    // No write is needed here, because the afterDelete hook stores the deletion and rereads the
    // items.
    if (Q_Retorno->isActive() && !Q_Retorno->isEmpty())
        Q_Retorno->deleteRecord();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoNewRecord()
{
    // No processor test as for remittances: SpeedButton5Click has already required a remittance,
    // and a remittance requires a processor.
    stampNewLink(*Q_Retorno, "ID_TABELA_PCP_RET_BENEFI", "VALTO_PCP.SQ_TABELA_PCP_RET_BENEF", row("ID_TABELA_PCP"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoBeforePost()
{
    // The lookup fills in the note but not the kind of return, so a row posted straight after the
    // lookup is stopped by the second test.
    if (Q_Retorno->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull())
        refuse(InformarNotaEntrada, ProgramacaoProducaoTitle);
    if (Q_Retorno->fieldByName(QStringLiteral("TIPO_RETORNO")).isNull())
        refuse(InformarTipoRetorno, ProgramacaoProducaoTitle);
}

void TF_ProgramacaoOrdemProducaoDetalhe::storeReturnChange()
{
    const QVariantMap order{{QStringLiteral("ID_TABELA_PCP"), row("ID_TABELA_PCP")},
                            {QStringLiteral("CODIGO_EMPRESA"), row("CODIGO_EMPRESA")}};
    // The default cost types are written in the same transaction as the links, so a failure in
    // either undoes both. The items are reread afterwards to show the cost types now stored.
    storeAtomically(*Q_Retorno, [&] { session().executeNamed(defaultReturnCostTypeStatement(), order); });
    reopenDocumentItems(*Q_RetornoItens);
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxGridRetornoNOTA_ENTRADAButtonClick()
{
    if (!Q_Retorno->isActive())
        return;
    // The entity is read from the current remittance row, so a pending edit in it is posted first.
    postPending(*Q_Remessa);
    const QVariant entity = currentValue(*Q_Remessa, "ID_ENTIDADE_CLIENTE");
    // No entity means there is no remittance with a note to return against, so the lookup does not
    // open.
    if (blank(entity))
        refuse(InformarNotasRemessa);
    const QVariant company = row("CODIGO_EMPRESA");
    // Offers notes of the entity in the selected remittance, so which remittance row is current
    // decides what can be chosen.
    const QVariant chosen = framework::F_PesquisaGlobal5().Open(
        returnChoicesStatement(), 4, 1, 1, framework::pgWordSearch, QString(),
        {{QStringLiteral("ID_ENTIDADE"), entity}, {QStringLiteral("CODIGO_EMPRESA"), company}});
    if (chosen.isNull())
        return;
    // Nothing is posted here, so unlike the remittance lookup there is no refused post to undo.
    // The checks run when the row is posted later.
    Q_Retorno->edit();
    // The row stays in edit for the kind of return.
    Q_Retorno->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chosen);
    copyNote(*Q_Retorno, db::scratchQuery(session(), incomingNoteStatement().join(u'\n'),
                                          {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chosen},
                                           {QStringLiteral("CODIGO_EMPRESA"), company}}));
}

// ---- ending

void TF_ProgramacaoOrdemProducaoDetalhe::refuseReturnItemsWithoutCostType()
{
    // Orders whose tab is hidden, or whose return items are not open, have nothing to check and
    // pass.
    if (!tabVisible(tb_BeneficiamentoEx) || !Q_RetornoItens->isActive())
        return;
    // Posts a cost type just chosen, so that the loop below sees it.
    postPending(*Q_RetornoItens);
    const int costType = Q_RetornoItens->fieldByName(QStringLiteral("TIPO_RETORNO_PRODUCAO_EXTERNA")).index();
    // A single item without a cost type is enough to stop the action. The rows are read by
    // position, so the user's selected row does not move.
    for (int at = 0; at < Q_RetornoItens->recordCount(); ++at)
        if (blank(Q_RetornoItens->valueAt(at, costType)))
            refuse(TipoConsumoNaoPreenchido);
}

} // namespace pcp::order

/*
 * Builds and captions the form that edits one production order item: header fields above four tab
 * pages. The constructor creates the queries, then the controls, then connects the handlers and
 * fills in the texts. That order is needed, because some controls read from the queries and the
 * texts go onto existing controls. Labels are made without wording under an object name, by which
 * retranslate() finds them, so the names in both methods must agree. Edits that merely show a
 * value carry a mark by which keepDescriptionsReadOnly() finds them again.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "item_editor_host.h"
#include "item_editor_statements.h"
#include "item_editor_texts.h"

#include "framework/DBCheckBox.h"
#include "framework/DBComboBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/data_grid.h"
#include "framework/named_controls.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/session.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pcp::editors {
namespace {

using framework::boundControl;
using framework::lookupButton;

using namespace item_editor_texts;

// Name of the dynamic property that marks an edit as display only. It is written where such an
// edit is created and read back in keepDescriptionsReadOnly(), so an edit without it is treated
// there as one the user may type in.
const char* const showsOnly = "showsOnly";

// A description shown beside a code; never typed in.
framework::DBEdit* description(const char* name, const char* field, db::DataSource* source, QWidget* parent)
{
    auto* edit = boundControl<framework::DBEdit>(name, field, source, parent);
    edit->setReadOnly(true);
    // Without focus, neither the Tab key nor a click puts the cursor here, so keyboard entry goes
    // from one code to the next without stopping at the descriptions between them.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMinimumWidth(260);
    // Read-only state alone would not tell this edit from an input that is locked for a while; the
    // mark records that it must stay read-only for good.
    edit->setProperty(showsOnly, true);
    return edit;
}

QLabel* caption(const char* name, QWidget* parent)
{
    // The label starts out empty. Its object name is the key under which retranslate() looks it
    // up, so a new caption also needs a row in the table there, and two captions must not share a
    // name, as findChild() returns a single match.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    // The layout has no parent yet. Whoever calls must add it to another layout or install it on a
    // widget, which then takes it over; the widgets keep the parent they were created with.
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The trailing stretch takes up the spare width, so the fields stay together at the left
    // instead of spreading over the whole line.
    if (stretch)
        layout->addStretch();
    return layout;
}

db::Dataset* readOnlyQuery(const char* name, const QStringList& sql, QObject* parent)
{
    // The query runs on the library module's shared connection and is handed `parent` as its
    // owner. No insert, modify or delete statement is set, and nothing here opens it: that is left
    // to the code that needs the rows.
    auto* created = new db::Dataset(module::DataModule_Library().Database1(), parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setSql(sql);
    return created;
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(ItemEditorHost& host,
                                                                               db::DataSource* items, QWidget* parent)
    : TF_DetailGrid5(parent)
    , host_(host)
    , items_(host.items())
{
    // The base constructor has already run at this point, so DS_MainTable and ClientArea, which
    // this class takes from it, can be used from here on.
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    // The form works on the dataset behind `items` rather than on a copy of its own, so what is
    // typed in a bound control goes to the same current row that other users of that dataset see.
    DS_MainTable->setDataset(items->dataset());
    // The queries come before createControls(), which wraps five of them (Q_LinhaProducaoDestino,
    // Q_ProcessoDestino, qryFichaTecnica, Q_Processo and Q_Unidade) in data sources for the
    // combos, the sheet header and the grids. Created later, those sources would be given pointers
    // that are not set yet.
    Q_Produto = readOnlyQuery("Q_Produto", item_sql::product(), this);
    Q_Parametros = readOnlyQuery("Q_Parametros", item_sql::companyParameters(), this);
    Q_Linha = readOnlyQuery("Q_Linha", item_sql::line(), this);
    Q_Layout_Exp_OV = readOnlyQuery("Q_Layout_Exp_OV", item_sql::salesOrderLayout(), this);
    Q_Valida_Produto = readOnlyQuery("Q_Valida_Produto", item_sql::productLine(), this);
    Q_DataAbateLote = readOnlyQuery("Q_DataAbateLote", item_sql::slaughterDates(), this);
    Q_Idioma = readOnlyQuery("Q_Idioma", item_sql::productLanguages(), this);
    qryFichaTecnica = readOnlyQuery("qryFichaTecnica", item_sql::technicalSheet(), this);
    Q_Processo = readOnlyQuery("Q_Processo", item_sql::sheetProcesses(), this);
    Q_Unidade = readOnlyQuery("Q_Unidade", item_sql::sheetUnits(), this);
    Q_LinhaProducaoDestino = readOnlyQuery("Q_LinhaProducaoDestino", item_sql::destinationLines(), this);
    Q_ProcessoDestino = readOnlyQuery("Q_ProcessoDestino", item_sql::destinationSteps(), this);
    createControls();
    connectHandlers();
    resize(820, 600);
    // Runs last because it looks up the labels and tab pages made above. The class name is written
    // out since a virtual call from a constructor would not reach a derived class anyway.
    TF_ProgramacaoOrdemProducaoDetalheItem::retranslate();
}

// Nothing is deleted by hand: widgets and layouts belong to the form through their Qt parents, as
// do the pages once addTab() has taken them.
TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

// Creates the controls and lays them out; it must run once, after the queries exist. Each section
// first creates its controls, then arranges them with row(), and the pages join PageControl1 near
// the end. Titles and captions stay empty until retranslate() runs.
void TF_ProgramacaoOrdemProducaoDetalheItem::createControls()
{
    using namespace framework;
    db::DataSource* source = DS_MainTable;
    QWidget* area = ClientArea;

    // Qt's default Tab order follows the order in which widgets are created, not their place in
    // the layout. Moving these lines can therefore change how the focus walks through the header,
    // even if the form looks the same.
    DBEdit4 = boundControl<DBEdit>("DBEdit4", "CODIGO_PRODUTO", source, area);
    b_produto = lookupButton("b_produto", area);
    DBEditNomeProduto = description("DBEditNomeProduto", "NOME_PRODUTO", source, area);
    lbOrdemVenda = caption("lbOrdemVenda", area);
    DBEdit17 = boundControl<DBEdit>("DBEdit17", "ID_ORDEM_VENDA", source, area);
    b_contrato = lookupButton("b_contrato", area);
    DBEditDescricaoOrdemVenda = description("DBEditDescricaoOrdemVenda", "DESCRICAO_ORDEM_VENDA", source, area);
    lbPrioridadeProducao = caption("lbPrioridadeProducao", area);
    edtPrioridadeProducao = boundControl<DBNumericEdit>("edtPrioridadeProducao", "PRIORIDADE_PRODUCAO", source, area);
    DBEdit12 = boundControl<DBNumericEdit>("DBEdit12", "QUANTIDADE_PRODUZIR", source, area);
    AdrockDBRadioGroup2 = boundControl<DBRadioGroup>("AdrockDBRadioGroup2", "TIPO_UNIDADE_MEDIDA", source, area);
    // Codes stored in the field, in the order of the captions that retranslate() sets: U goes with
    // Unidade and P with Quilos. Changing the order of one list alone would show the wrong caption
    // for a stored code.
    AdrockDBRadioGroup2->setValues({QStringLiteral("U"), QStringLiteral("P")});
    AdrockDBRadioGroup2->setColumns(2);
    DBEdit1 = boundControl<DBEdit>("DBEdit1", "NUMERO_LOTE", source, area);
    b_lote = lookupButton("b_lote", area);
    DBEditDescricaoLote = description("DBEditDescricaoLote", "DESCRICAO_LOTE", source, area);
    DBRadioSituacao = boundControl<DBRadioGroup>("DBRadioSituacao", "SITUACAO", source, area);
    // Matches Ativa, Concluida and Pausa by position. P means a pause here but kilos in the unit
    // group above, so the codes cannot be shared between the two fields.
    DBRadioSituacao->setValues({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")});
    DBRadioSituacao->setColumns(3);
    // The frame holds the caption, code, button and description as one widget, so a single call
    // can hide or disable the whole line without leaving a stray label behind.
    pnlProcesso = new QFrame(area);
    pnlProcesso->setObjectName(QStringLiteral("pnlProcesso"));
    edtProcesso = boundControl<DBEdit>("edtProcesso", "ID_PROCESSO", source, pnlProcesso);
    btnProcesso = lookupButton("btnProcesso", pnlProcesso);
    DBEditDescricaoProcesso = description("DBEditDescricaoProcesso", "DESCRICAO_PROCESSO", source, pnlProcesso);
    auto* process = row({caption("lbProcesso", pnlProcesso), edtProcesso, btnProcesso, DBEditDescricaoProcesso});
    // A layout installed on a widget gets the style's margins, which one nested in another layout
    // does not. Setting them to zero keeps this line flush with the header lines above it.
    process->setContentsMargins(0, 0, 0, 0);
    pnlProcesso->setLayout(process);

    auto* header = new QGridLayout;
    int line = 0;
    // Places the caption in column 0 and the fields in column 1 of the same row, then moves on.
    // The label must be added first, because the increment sits in the second statement: the first
    // call uses row 0 for both and leaves `line` at 1.
    const auto addLine = [&](QLabel* label, QLayout* fields) {
        header->addWidget(label, line, 0);
        header->addLayout(fields, line++, 1);
    };
    addLine(caption("lbProduto", area), row({DBEdit4, b_produto, DBEditNomeProduto}));
    addLine(lbOrdemVenda, row({DBEdit17, b_contrato, DBEditDescricaoOrdemVenda}));
    addLine(lbPrioridadeProducao, row({edtPrioridadeProducao}));
    addLine(caption("lbQuantidade", area), row({DBEdit12, AdrockDBRadioGroup2}));
    addLine(caption("lbLote", area), row({DBEdit1, b_lote, DBEditDescricaoLote}));
    addLine(caption("lbSituacao", area), row({DBRadioSituacao}));
    // Six calls to addLine() have brought `line` to 6, so the panel fills row 6. It spans both
    // columns because it carries its own caption inside.
    header->addWidget(pnlProcesso, line++, 0, 1, 2);

    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "&Detalhes"
    TabDetalhes = new QWidget;
    // The page is created without a parent and is not yet part of the form; addTab() further down
    // takes it over, along with the controls created on it.
    TabDetalhes->setObjectName(QStringLiteral("TabDetalhes"));
    AdrockDBDateTimeEdit1 = boundControl<DBDateEdit>("AdrockDBDateTimeEdit1", "DATA_PRODUCAO", source, TabDetalhes);
    AdrockDBDateTimeEdit3 = boundControl<DBDateEdit>("AdrockDBDateTimeEdit3", "DATA_ETIQUETA", source, TabDetalhes);
    DBComboBox1 = boundControl<DBComboBox>("DBComboBox1", "FORMATO_DATA_ETIQUETA", source, TabDetalhes);
    // These patterns are fixed data rather than translated texts, so retranslate() leaves them
    // alone, unlike the captions of the radio groups.
    DBComboBox1->addItems({QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY"), QStringLiteral("MM/DD/YYYY"),
                           QStringLiteral("MM/YYYY"), QStringLiteral("YYYY/MM"), QStringLiteral("YYYY/MM/DD")});
    edtContraMarca = boundControl<DBEdit>("edtContraMarca", "CONTRA_MARCA", source, TabDetalhes);
    edtContraMarca->setUpperCase(true);
    btnContraMarca = lookupButton("btnContraMarca", TabDetalhes);
    DBCheckBox2 = boundControl<DBCheckBox>("DBCheckBox2", "IMPRIME_DATA_PRODUCAO", source, TabDetalhes);
    DBCheckBox1 = boundControl<DBCheckBox>("DBCheckBox1", "IMPRIME_VALIDADE", source, TabDetalhes);
    lbDiasValidade = caption("lbDiasValidade", TabDetalhes);
    spnDiasValidade = boundControl<DBNumericEdit>("spnDiasValidade", "DIAS_VALIDADE", source, TabDetalhes);
    lbNomeDataValidade = caption("lbNomeDataValidade", TabDetalhes);
    // This label is missing from the table in retranslate() on purpose of its use as a value: text
    // put into it is kept when the captions are set again, while lbNomeDataValidade beside it
    // holds the translated caption.
    lbDataValidade = caption("lbDataValidade", TabDetalhes);
    pnlDataAbate = new QFrame(TabDetalhes);
    pnlDataAbate->setObjectName(QStringLiteral("pnlDataAbate"));
    DBEdit18 = boundControl<DBEdit>("DBEdit18", "RASTREABILIDADE", source, pnlDataAbate);
    AdrockDBDateTimeEdit4 = boundControl<DBDateEdit>("AdrockDBDateTimeEdit4", "DATA_ABATE", source, pnlDataAbate);
    auto* slaughter = row({caption("lbRastreabilidade", pnlDataAbate), DBEdit18, caption("lbDataAbate", pnlDataAbate),
                           AdrockDBDateTimeEdit4});
    slaughter->setContentsMargins(0, 0, 0, 0);
    pnlDataAbate->setLayout(slaughter);
    // This check box has a panel of its own, apart from pnlDataAbate, so that either one can be
    // shown or hidden without the other.
    PnlImprimeDataAbate = new QFrame(TabDetalhes);
    PnlImprimeDataAbate->setObjectName(QStringLiteral("PnlImprimeDataAbate"));
    DBCheckDataAbateProducao =
        boundControl<DBCheckBox>("DBCheckDataAbateProducao", "IMPRIMIR_DATA_ABATE_REPROCESSO", source, PnlImprimeDataAbate);
    auto* printSlaughter = row({DBCheckDataAbateProducao});
    printSlaughter->setContentsMargins(0, 0, 0, 0);
    PnlImprimeDataAbate->setLayout(printSlaughter);
    cbIMPRIME_RASTREABILIDADE = boundControl<DBCheckBox>("cbIMPRIME_RASTREABILIDADE", "IMPRIME_RASTREABILIDADE", source, TabDetalhes);
    DBEdit20 = boundControl<DBEdit>("DBEdit20", "SIF", source, TabDetalhes);
    DBEdit22 = boundControl<DBEdit>("DBEdit22", "CODIGO_LOGISTICA", source, TabDetalhes);
    DBEdit21 = boundControl<DBEdit>("DBEdit21", "REGISTRO_ROTULO", source, TabDetalhes);
    // Display only, yet not made by description(): it keeps its normal width and can still take
    // the focus, so its text can be selected and copied. The mark has to be set by hand for
    // keepDescriptionsReadOnly() to include it.
    DBEdit21->setReadOnly(true);
    DBEdit21->setProperty(showsOnly, true);
    Label24 = caption("Label24", TabDetalhes);
    DBEdit5 = boundControl<DBNumericEdit>("DBEdit5", "TOLERANCIA", source, TabDetalhes);
    DBMemo1 = boundControl<DBMemo>("DBMemo1", "OBSERVACAO", source, TabDetalhes);
    DBMemo1->setMaximumHeight(60);
    auto* details = new QFormLayout(TabDetalhes);
    details->addRow(caption("lbDataProducao", TabDetalhes), row({AdrockDBDateTimeEdit1}));
    details->addRow(caption("lbDataEtiqueta", TabDetalhes),
                    row({AdrockDBDateTimeEdit3, caption("lbFormato", TabDetalhes), DBComboBox1}));
    details->addRow(caption("lbContraMarca", TabDetalhes), row({edtContraMarca, btnContraMarca}));
    // A row given as a single layout or widget spans both columns of the form layout. It is used
    // for lines whose controls bring their own captions, here the check boxes and the two panels
    // that follow.
    details->addRow(row({DBCheckBox2, DBCheckBox1, lbDiasValidade, spnDiasValidade, lbNomeDataValidade, lbDataValidade}));
    details->addRow(pnlDataAbate);
    details->addRow(PnlImprimeDataAbate);
    details->addRow(row({cbIMPRIME_RASTREABILIDADE, caption("lbSif", TabDetalhes), DBEdit20}));
    details->addRow(caption("lbCodigoLogistica", TabDetalhes),
                    row({DBEdit22, caption("lbRegistroRotulo", TabDetalhes), DBEdit21, Label24, DBEdit5}));
    details->addRow(caption("lbObservacao", TabDetalhes), DBMemo1);

    // "&Parâmetros Adicionais"
    TabParametros = new QWidget;
    TabParametros->setObjectName(QStringLiteral("TabParametros"));
    DBEdit7 = boundControl<DBNumericEdit>("DBEdit7", "DIAS_CONGELAMENTO", source, TabParametros);
    AdrockDBRadioGroup3 = boundControl<DBRadioGroup>("AdrockDBRadioGroup3", "SEXO", source, TabParametros);
    // Same pairing by position as in the header groups: M with Macho, F with Femea.
    AdrockDBRadioGroup3->setValues({QStringLiteral("M"), QStringLiteral("F")});
    AdrockDBRadioGroup3->setColumns(2);
    spnFatorRstDs = boundControl<DBNumericEdit>("spnFatorRstDs", "FATOR_RASTREABILIDADE_DESOSSA", source, TabParametros);
    GroupBox1 = new QGroupBox(TabParametros);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBEditLimiteMinimoPeso = boundControl<DBNumericEdit>("DBEditLimiteMinimoPeso", "LIMITE_MINIMO_PESO", source, GroupBox1);
    DBEditLimiteMaximoPeso = boundControl<DBNumericEdit>("DBEditLimiteMaximoPeso", "LIMITE_MAXIMO_PESO", source, GroupBox1);
    DBEditQtdMinimaPecas = boundControl<DBNumericEdit>("DBEditQtdMinimaPecas", "QTD_MINIMA_PECAS", source, GroupBox1);
    DBEditQtdMaximaPecas = boundControl<DBNumericEdit>("DBEditQtdMaximaPecas", "QTD_MAXIMA_PECAS", source, GroupBox1);
    // Two lines of caption and field pairs: columns 0 and 2 hold captions, columns 1 and 3 the
    // fields. Weight limits are on row 0 and piece limits on row 1, with the minimum to the left
    // of the maximum.
    auto* limits = new QGridLayout(GroupBox1);
    limits->addWidget(caption("lbPesoMinimo", GroupBox1), 0, 0);
    limits->addWidget(DBEditLimiteMinimoPeso, 0, 1);
    limits->addWidget(caption("lbPesoMaximo", GroupBox1), 0, 2);
    limits->addWidget(DBEditLimiteMaximoPeso, 0, 3);
    limits->addWidget(caption("lbPecasMinima", GroupBox1), 1, 0);
    limits->addWidget(DBEditQtdMinimaPecas, 1, 1);
    limits->addWidget(caption("lbPecasMaxima", GroupBox1), 1, 2);
    limits->addWidget(DBEditQtdMaximaPecas, 1, 3);
    DBEdit_Camara = boundControl<DBEdit>("DBEdit_Camara", "CODIGO_CAMARA", source, TabParametros);
    B_Camara = lookupButton("B_Camara", TabParametros);
    DBEditDescricaoCamara = description("DBEditDescricaoCamara", "DESCRICAO_CAMARA", source, TabParametros);
    DBEdit_Endereco = boundControl<DBEdit>("DBEdit_Endereco", "CODIGO_ENDERECO", source, TabParametros);
    B_Endereco = lookupButton("B_Endereco", TabParametros);
    DBEditDescricaoEndereco = description("DBEditDescricaoEndereco", "DESCRICAO_ENDERECO", source, TabParametros);
    DBCheckEnderecar = boundControl<DBCheckBox>("DBCheckEnderecar", "ENDERECAR_AUTOMATICAMENTE", source, TabParametros);
    ckbGeraConsumoAutomaticoOutraOP =
        boundControl<DBCheckBox>("ckbGeraConsumoAutomaticoOutraOP", "GERA_CONSUMO_AUTO_OP_DESTINO", source, TabParametros);
    cmbLinhaProducaoDestino = boundControl<DBLookupComboBox>("cmbLinhaProducaoDestino", "ID_LINHA_PRODUCAO_DESTINO", source, TabParametros);
    cmbLinhaProducaoDestino->setListSource(new db::DataSource(Q_LinhaProducaoDestino, this));
    // The key and the stored column have different names: the list's ID_LINHA_PRODUCAO goes into
    // the item's ID_LINHA_PRODUCAO_DESTINO, while the user picks by DESCRICAO. Both names given
    // here must be columns of the list query, not of the item.
    cmbLinhaProducaoDestino->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    cmbLinhaProducaoDestino->setListField(QStringLiteral("DESCRICAO"));
    cmbProcessoDestino = boundControl<DBLookupComboBox>("cmbProcessoDestino", "ID_PROCESSO_DESTINO", source, TabParametros);
    cmbProcessoDestino->setListSource(new db::DataSource(Q_ProcessoDestino, this));
    cmbProcessoDestino->setKeyField(QStringLiteral("ID_PROCESSO"));
    // The step list names its text column DESCRICAO_PROCESSO, not DESCRICAO as the line list does,
    // so the two set-ups cannot simply be copied from each other.
    cmbProcessoDestino->setListField(QStringLiteral("DESCRICAO_PROCESSO"));
    grpbxPallet = new QGroupBox(TabParametros);
    grpbxPallet->setObjectName(QStringLiteral("grpbxPallet"));
    DBEdt_QtdeProduzidaPallet =
        boundControl<DBNumericEdit>("DBEdt_QtdeProduzidaPallet", "QUANTIDADE_PRODUZIDA_PALLET", source, grpbxPallet);
    cxDBRdUnidadePallet = boundControl<DBRadioGroup>("cxDBRdUnidadePallet", "UNIDADE_PRODUZIDA_PALLET", source, grpbxPallet);
    // C goes with CaixasProduzidas and K with QuilosProduzidos. Kilos are stored as K here,
    // whereas TIPO_UNIDADE_MEDIDA stores them as P.
    cxDBRdUnidadePallet->setValues({QStringLiteral("C"), QStringLiteral("K")});
    cxDBRdUnidadePallet->setColumns(2);
    chkPalletDistinto = boundControl<DBCheckBox>("chkPalletDistinto", "PALLET_DISTINTO", source, grpbxPallet);
    auto* pallet = new QVBoxLayout(grpbxPallet);
    pallet->addLayout(row({caption("lbACada", grpbxPallet), DBEdt_QtdeProduzidaPallet, cxDBRdUnidadePallet}));
    pallet->addWidget(chkPalletDistinto);
    DBchkEtiquetaPallet = boundControl<DBCheckBox>("DBchkEtiquetaPallet", "IMPRIME_ETIQUETA_PALLET", source, TabParametros);
    GroupBoxTaraPadrao = new QGroupBox(TabParametros);
    GroupBoxTaraPadrao->setObjectName(QStringLiteral("GroupBoxTaraPadrao"));
    DBEditTaraPrimaria = description("DBEditTaraPrimaria", "TARA_PRIMARIA", source, GroupBoxTaraPadrao);
    DBEditTaraSecundaria = description("DBEditTaraSecundaria", "TARA_SECUNDARIA", source, GroupBoxTaraPadrao);
    DBEditTaraTerciaria = description("DBEditTaraTerciaria", "TARA_TERCIARIA", source, GroupBoxTaraPadrao);
    // description() asks for at least 260 pixels, so three of these would need 780 of the form's
    // initial 820 before any caption is added. At 80 each they need 240 and fit on one line.
    for (DBEdit* tare : {DBEditTaraPrimaria, DBEditTaraSecundaria, DBEditTaraTerciaria})
        tare->setMinimumWidth(80);
    // The default margins are kept here, unlike in the plain frames, because the group box draws a
    // border and title around its contents.
    GroupBoxTaraPadrao->setLayout(row({caption("lbTaraPrimaria", GroupBoxTaraPadrao), DBEditTaraPrimaria,
                                       caption("lbTaraSecundaria", GroupBoxTaraPadrao), DBEditTaraSecundaria,
                                       caption("lbTaraTerciaria", GroupBoxTaraPadrao), DBEditTaraTerciaria}));
    // A plain check box, not bound to a field: ticking it writes nothing to the item by itself,
    // and its state is not loaded with the row. Code that depends on it has to set and read it
    // explicitly.
    chkModificarTara = new QCheckBox(TabParametros);
    chkModificarTara->setObjectName(QStringLiteral("chkModificarTara"));
    DBEdit11 = boundControl<DBNumericEdit>("DBEdit11", "TARA_EMBALAGEM", source, TabParametros);
    // The captions do not follow the field names: TARA_EMBALAGEM stands beside Primaria and
    // TARA_ORDEM_PRODUCAO beside Secundaria. These two can be typed in, while the three standard
    // tares in the group box above are display only.
    DBEdit13 = boundControl<DBNumericEdit>("DBEdit13", "TARA_ORDEM_PRODUCAO", source, TabParametros);
    auto* parameters = new QFormLayout(TabParametros);
    parameters->addRow(caption("lbDiasCongelamento", TabParametros),
                       row({DBEdit7, caption("lbSexo", TabParametros), AdrockDBRadioGroup3}));
    parameters->addRow(caption("lbFator", TabParametros), row({spnFatorRstDs}));
    parameters->addRow(GroupBox1);
    parameters->addRow(caption("lbCamara", TabParametros), row({DBEdit_Camara, B_Camara, DBEditDescricaoCamara}));
    parameters->addRow(caption("lbEndereco", TabParametros),
                       row({DBEdit_Endereco, B_Endereco, DBEditDescricaoEndereco, DBCheckEnderecar}));
    parameters->addRow(ckbGeraConsumoAutomaticoOutraOP);
    parameters->addRow(caption("lbLinhaDestino", TabParametros), cmbLinhaProducaoDestino);
    parameters->addRow(caption("lbProcessoDestino", TabParametros), cmbProcessoDestino);
    parameters->addRow(row({DBchkEtiquetaPallet}));
    parameters->addRow(grpbxPallet);
    parameters->addRow(GroupBoxTaraPadrao);
    parameters->addRow(row({chkModificarTara, caption("lbModificarPrimaria", TabParametros), DBEdit11,
                            caption("lbModificarSecundaria", TabParametros), DBEdit13}));

    // "&Layout Etiquetas"
    TabLayout = new QWidget;
    TabLayout->setObjectName(QStringLiteral("TabLayout"));
    lbLayoutProducao = caption("lbLayoutProducao", TabLayout);
    DBEdit3 = boundControl<DBEdit>("DBEdit3", "ID_LAYOUT_EXP", source, TabLayout);
    b_layoutP = lookupButton("b_layoutP", TabLayout);
    lbLayoutEtiquetaSecundaria = caption("lbLayoutEtiquetaSecundaria", TabLayout);
    edtLayoutEtiquetaSecundaria = boundControl<DBEdit>("edtLayoutEtiquetaSecundaria", "ID_LAYOUT_EXP_SECUNDARIO", source, TabLayout);
    btnLayoutEtiquetaSecundaria = lookupButton("btnLayoutEtiquetaSecundaria", TabLayout);
    edtLayoutEtiquetaInterna = boundControl<DBEdit>("edtLayoutEtiquetaInterna", "ID_LAYOUT_ETQ_INTERNA", source, TabLayout);
    btnLayoutEtiquetaInterna = lookupButton("btnLayoutEtiquetaInterna", TabLayout);
    EdtLayoutEtiquetaInternaSecundaria =
        boundControl<DBEdit>("EdtLayoutEtiquetaInternaSecundaria", "ID_LAYOUT_ETQ_INTERNA_SEC", source, TabLayout);
    BtnEtiquetaInternaSecundaria = lookupButton("BtnEtiquetaInternaSecundaria", TabLayout);
    DBEdit2 = boundControl<DBEdit>("DBEdit2", "ID_IDIOMA", source, TabLayout);
    b_idioma = lookupButton("b_idioma", TabLayout);
    // Label, code, button and description share this frame for the same reason as pnlProcesso: the
    // line can be switched on or off as a unit. pnlLayoutPallet below is built alike.
    pnlEtiquetaReprocesso = new QFrame(TabLayout);
    pnlEtiquetaReprocesso->setObjectName(QStringLiteral("pnlEtiquetaReprocesso"));
    DBEdit19 = boundControl<DBEdit>("DBEdit19", "ID_LAYOUT_EXP_REPROCESSO", source, pnlEtiquetaReprocesso);
    b_layout_reprocesso = lookupButton("b_layout_reprocesso", pnlEtiquetaReprocesso);
    auto* reprocess = row({caption("lbLayoutReprocesso", pnlEtiquetaReprocesso), DBEdit19, b_layout_reprocesso,
                           description("DBEditDescricaoLayoutReprocesso", "DESCRICAO_LAYOUT_REPROCESSO", source,
                                       pnlEtiquetaReprocesso)});
    reprocess->setContentsMargins(0, 0, 0, 0);
    pnlEtiquetaReprocesso->setLayout(reprocess);
    pnlLayoutPallet = new QFrame(TabLayout);
    pnlLayoutPallet->setObjectName(QStringLiteral("pnlLayoutPallet"));
    edtLayoutEtiquetaPallet = boundControl<DBEdit>("edtLayoutEtiquetaPallet", "ID_LAYOUT_ETIQUETA_PALLET", source, pnlLayoutPallet);
    btnLayoutEtiquetaPallet = lookupButton("btnLayoutEtiquetaPallet", pnlLayoutPallet);
    auto* palletLayout = row({caption("lbLayoutPallet", pnlLayoutPallet), edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet,
                              description("DBEditDescricaoLayoutPallet", "DESC_LAYOUT_ETQ_PALLET", source, pnlLayoutPallet)});
    palletLayout->setContentsMargins(0, 0, 0, 0);
    pnlLayoutPallet->setLayout(palletLayout);
    auto* layouts = new QFormLayout(TabLayout);
    // The description edits on this page are created in place and have no member pointing to them.
    // The page owns them, and they are reached through findChildren() or their object name.
    layouts->addRow(lbLayoutProducao,
                    row({DBEdit3, b_layoutP, description("DBEditDescricaoLayout", "DESCRICAO_LAYOUT", source, TabLayout)}));
    layouts->addRow(lbLayoutEtiquetaSecundaria,
                    row({edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria,
                         description("DBEditDescricaoLayoutSecundario", "DESCRICAO_LAYOUT_SECUNDARIO", source, TabLayout)}));
    layouts->addRow(caption("lbLayoutEtiquetaInterna", TabLayout),
                    row({edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna,
                         description("DBEditDescricaoLayoutInterna", "DESCRICAO_LAYOUT_INTERNA", source, TabLayout)}));
    layouts->addRow(caption("lbLayoutEtiquetaInternaSec", TabLayout),
                    row({EdtLayoutEtiquetaInternaSecundaria, BtnEtiquetaInternaSecundaria,
                         description("DBEditDescricaoLayoutInternaSec", "DESC_LAYOUT_ETQ_INTERNA_SEC", source, TabLayout)}));
    layouts->addRow(caption("lbIdioma", TabLayout),
                    row({DBEdit2, b_idioma, description("DBEditDescricaoIdioma", "DESCRICAO_IDIOMA", source, TabLayout)}));
    layouts->addRow(pnlEtiquetaReprocesso);
    layouts->addRow(pnlLayoutPallet);

    // "&Ficha Técnica"
    TabFichaTecnica = new QWidget;
    TabFichaTecnica->setObjectName(QStringLiteral("TabFichaTecnica"));
    // The four values in the sheet header come from the technical sheet query, not from the item,
    // so they change when that query is opened again or moves to another row. One source serves
    // them all.
    auto* sheetSource = new db::DataSource(qryFichaTecnica, this);
    auto* sheetHeader = new QHBoxLayout;
    for (const auto& [name, field] : {std::pair{"lbFichaTecnica", "DESCRICAO"}, std::pair{"lbTipo", "DESCRICAO_TIPO"},
                                      std::pair{"lbUnidadeMedida", "CODIGO_UNIDADE_MEDIDA"}, std::pair{"lbFatorFicha", "FATOR"}}) {
        sheetHeader->addWidget(caption(name, TabFichaTecnica));
        // The edit is named after its caption with a suffix, so lbTipo gives lbTipoValor and the
        // two can be told apart by name. The temporary byte array lives until the call returns, so
        // the pointer must not be kept beyond it.
        DBEdit* value = description(QByteArray(QByteArray(name) + "Valor").constData(), field, sheetSource, TabFichaTecnica);
        // Four edits share this line with their captions. At the usual 260 pixels they would need
        // 1040, more than the form's initial width of 820; at 90 they need 360.
        value->setMinimumWidth(90);
        sheetHeader->addWidget(value);
    }
    PageControlFicha = new QTabWidget(TabFichaTecnica);
    PageControlFicha->setObjectName(QStringLiteral("PageControlFicha"));
    TabItens = new QWidget;
    TabItens->setObjectName(QStringLiteral("TabItens"));
    TreeList1 = new QTreeWidget(TabItens);
    TreeList1->setObjectName(QStringLiteral("TreeList1"));
    // Must agree with the five header labels that retranslate() supplies: item, expected use, real
    // use, unit and colour.
    TreeList1->setColumnCount(5);
    // By default Qt widens the last column to fill the view; switching that off leaves it at its
    // own width, and the first column gets the room for nested item texts.
    TreeList1->header()->setStretchLastSection(false);
    TreeList1->setColumnWidth(0, 320);
    (new QVBoxLayout(TabItens))->addWidget(TreeList1);
    // Like the pages, the grids have no parent until addTab() takes them. Their data sources
    // belong to the form instead, next to the queries they wrap.
    cxGridProcesso = new DataGrid;
    cxGridProcesso->setObjectName(QStringLiteral("cxGridProcesso"));
    cxGridProcesso->setDataSource(new db::DataSource(Q_Processo, this));
    cxGridUnidade = new DataGrid;
    cxGridUnidade->setObjectName(QStringLiteral("cxGridUnidade"));
    cxGridUnidade->setDataSource(new db::DataSource(Q_Unidade, this));
    // The titles are empty here and set later by index, so the order of these three calls must
    // match the sheetPages list in retranslate().
    PageControlFicha->addTab(TabItens, QString());
    PageControlFicha->addTab(cxGridProcesso, QString());
    PageControlFicha->addTab(cxGridUnidade, QString());
    auto* sheet = new QVBoxLayout(TabFichaTecnica);
    sheet->addLayout(sheetHeader);
    sheet->addWidget(PageControlFicha, 1);

    // This order fixes the tab indexes 0 to 3 that retranslate() uses for the titles. A page
    // inserted here needs its title at the same place in the list there, and the loop bound
    // raised.
    for (QWidget* page : {TabDetalhes, TabParametros, TabLayout, TabFichaTecnica})
        PageControl1->addTab(page, QString());

    auto* layout = new QVBoxLayout(area);
    layout->addLayout(header);
    // The stretch factor gives extra height to the tab pages, while the header keeps the height it
    // needs.
    layout->addWidget(PageControl1, 1);
    FirstTabField = DBEdit1;

    // Ties each code edit to the button that opens its search. A new code field with a button
    // needs its pair here as well as its place in a layout. btnContraMarca is not part of the
    // table, so edtContraMarca has no button attached this way.
    const std::pair<DBEdit*, QToolButton*> lookups[] = {
        {DBEdit1, b_lote},
        {DBEdit2, b_idioma},
        {DBEdit3, b_layoutP},
        {DBEdit4, b_produto},
        {DBEdit17, b_contrato},
        {DBEdit19, b_layout_reprocesso},
        {edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna},
        {edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria},
        {EdtLayoutEtiquetaInternaSecundaria, BtnEtiquetaInternaSecundaria},
        {edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet},
        {DBEdit_Camara, B_Camara},
        {DBEdit_Endereco, B_Endereco},
        {edtProcesso, btnProcesso}};
    for (const auto& [edit, button] : lookups)
        edit->setLookupButton(button);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::keepDescriptionsReadOnly()
{
    // The search goes through all levels of children, so it also finds the descriptions on tab
    // pages and in panels that no member points to. An edit without the mark yields an invalid
    // property value, which reads as false and leaves it untouched. Repeating the call changes
    // nothing further.
    for (framework::DBEdit* edit : findChildren<framework::DBEdit*>())
        if (edit->property(showsOnly).toBool()) {
            edit->setReadOnly(true);
            // QLineEdit's setter is not virtual, so calling it through the base type sets the
            // widget's own flag directly, whatever DBEdit's setter of the same name does besides.
            static_cast<QLineEdit*>(edit)->setReadOnly(true);
        }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::retranslate()
{
    // The base class sets its own texts first, so what this class sets afterwards, such as the
    // window title, wins.
    TF_DetailGrid5::retranslate();
    setWindowTitle(text(Caption));
    // The title needs no controls, but everything below does. PageControl1 serves as the sign that
    // createControls() has run; without this return the calls below would go through pointers that
    // are not set.
    if (!PageControl1)
        return;
    // Pairs the object name of a label with its source text, which text() turns into the wording
    // to show. One text may serve several labels: Primaria and Secundaria each caption a standard
    // tare and a tare that can be modified.
    const std::pair<const char*, const char*> labels[] = {
        {"lbProduto", ProdutoLabel},           {"lbOrdemVenda", OrdemVendaLabel},
        {"lbPrioridadeProducao", PrioridadeLabel}, {"lbQuantidade", QuantidadeLabel},
        {"lbLote", LoteLabel},                 {"lbSituacao", SituacaoLabel},
        {"lbProcesso", ProcessoLabel},         {"lbDataProducao", DataProducaoLabel},
        {"lbDataEtiqueta", DataEtiquetaLabel}, {"lbFormato", FormatoLabel},
        {"lbContraMarca", ContraMarcaLabel},   {"lbDiasValidade", DiasValidadeLabel},
        {"lbNomeDataValidade", DataValidadeLabel}, {"lbRastreabilidade", RastreabilidadeLabel},
        {"lbDataAbate", DataAbateLabel},       {"lbSif", SifLabel},
        {"lbCodigoLogistica", CodigoLogisticaLabel}, {"lbRegistroRotulo", RegistroRotuloLabel},
        {"Label24", ToleranciaLabel},          {"lbObservacao", ObservacaoLabel},
        {"lbDiasCongelamento", DiasCongelamentoLabel}, {"lbSexo", SexoLabel},
        {"lbFator", FatorLabel},               {"lbPesoMinimo", PesoMinimoLabel},
        {"lbPesoMaximo", PesoMaximoLabel},     {"lbPecasMinima", PecasMinimaLabel},
        {"lbPecasMaxima", PecasMaximaLabel},   {"lbCamara", CamaraLabel},
        {"lbEndereco", EnderecoLabel},         {"lbLinhaDestino", LinhaDestinoLabel},
        {"lbProcessoDestino", ProcessoDestinoLabel}, {"lbACada", ACadaLabel},
        {"lbTaraPrimaria", Primaria},          {"lbTaraSecundaria", Secundaria},
        {"lbTaraTerciaria", Terciaria},        {"lbModificarPrimaria", Primaria},
        {"lbModificarSecundaria", Secundaria}, {"lbLayoutProducao", LayoutPadraoLabel},
        {"lbLayoutEtiquetaSecundaria", LayoutSecundarioLabel}, {"lbLayoutEtiquetaInterna", LayoutInternaLabel},
        {"lbLayoutEtiquetaInternaSec", LayoutInternaSecLabel}, {"lbIdioma", IdiomaLabel},
        {"lbLayoutReprocesso", LayoutReprocessoLabel}, {"lbLayoutPallet", LayoutPalletLabel},
        {"lbFichaTecnica", FichaTecnicaLabel}, {"lbTipo", TipoLabel},
        {"lbUnidadeMedida", UnidadeMedidaLabel}, {"lbFatorFicha", FatorFichaLabel}};
    // findChild() gives null for an unknown name, and the result is used at once, so each row of
    // the table needs a matching caption() call in createControls().
    for (const auto& [name, source] : labels)
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text(source));
    // The captions follow the order of the codes passed to setValues() in createControls(). Only
    // the wording changes with the language; the stored codes stay the same.
    AdrockDBRadioGroup2->setItems({text(Unidade), text(Quilos)});
    DBRadioSituacao->setItems({text(Ativa), text(Concluida), text(Pausa)});
    AdrockDBRadioGroup3->setItems({text(Macho), text(Femea)});
    cxDBRdUnidadePallet->setItems({text(CaixasProduzidas), text(QuilosProduzidos)});
    btnContraMarca->setToolTip(text(ContraMarcaHint));
    DBCheckBox2->setText(text(ImprimeDataProducao));
    DBCheckBox1->setText(text(ImprimeValidade));
    DBCheckDataAbateProducao->setText(text(ImprimeDataAbate));
    cbIMPRIME_RASTREABILIDADE->setText(text(ImprimeRastreabilidade));
    DBCheckEnderecar->setText(text(Enderecar));
    ckbGeraConsumoAutomaticoOutraOP->setText(text(GeraConsumo));
    chkPalletDistinto->setText(text(PalletDistinto));
    DBchkEtiquetaPallet->setText(text(EtiquetaPallet));
    chkModificarTara->setText(text(ModificarTara));
    GroupBox1->setTitle(text(LimitesGroup));
    GroupBoxTaraPadrao->setTitle(text(TaraPadraoGroup));
    // Listed in the order in which the pages were added, since the titles are set by index: 0 is
    // the details page and 3 the technical sheet.
    const char* tabs[] = {DetalhesTab, ParametrosTab, LayoutTab, FichaTab};
    for (int tab = 0; tab < 4; ++tab)
        PageControl1->setTabText(tab, text(tabs[tab]));
    const char* sheetPages[] = {ItensPage, ProcessosPage, ConversaoPage};
    for (int page = 0; page < 3; ++page)
        PageControlFicha->setTabText(page, text(sheetPages[page]));
    // One text for each of the five columns set in createControls(), in the same order.
    TreeList1->setHeaderLabels({text(ItemColumn), text(ConsumoPrevistoColumn), text(ConsumoRealColumn), text(UndColumn),
                                text(CorColumn)});
    using framework::GridColumn;
    // The columns are given anew on each call because a column carries its heading along with its
    // field. The field names stay fixed and must be columns of Q_Processo; the second grid does
    // the same with those of Q_Unidade.
    cxGridProcesso->setColumns({GridColumn(QStringLiteral("ID_PROCESSO"), text(ProcessoLabel)),
                                GridColumn(QStringLiteral("DESCRICAO"), text(DescricaoLabel), 300),
                                GridColumn(QStringLiteral("ORDEM"), text(OrdemColumn))});
    cxGridUnidade->setColumns({GridColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), text(UnidadeColumn)),
                               GridColumn(QStringLiteral("DESCRICAO"), text(DescricaoLabel), 300),
                               GridColumn(QStringLiteral("FATOR"), text(FatorFichaLabel))});
}

} // namespace pcp::editors

/*
 * Shows a rendered report page by page in a modal window and prints it. Execute lays the report
 * out into layout_, which both the viewer and the print command then read, so the report is not
 * rendered again for printing. Tool bar, context menu and shortcuts lead to the same few handlers,
 * run through module::runGuarded. The page number box doubles as the keyboard control of the
 * viewer: an event filter on it turns keys into scrolling and page changes, and the viewer's page
 * signal writes the current number back.
 */
#include "TF_Preview.h"

#include "report_output.h"
#include "report_renderer.h"
#include "report_view.h"
#include "window_placement.h"

#include "module/handler_guard.h"
#include "module/message_service.h"

#include <QAction>
#include <QShowEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace pcp::framework {
namespace {

namespace texts {
// Must equal the context literal in the QT_TRANSLATE_NOOP entries below; with another one the
// lookup would miss their translations and return the source text.
const char* const context = "pcp::framework::TF_Preview";
const char* const caption = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Visualização");
const char* const status = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "...");
const char* const sair = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "&Sair");
const char* const sairHint = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Fechar a janela");
const char* const imprime = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "&Imprime");
const char* const imprimeHint = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Imprimir o relatório");
const char* const primeiraPagina = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Primeira página");
const char* const paginaAnterior = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Página anterior");
const char* const proximaPagina = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Próxima página");
const char* const ultimaPagina = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Última página");
const char* const paginacao = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Paginação");
const char* const paginacaoHint = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Ir para a página ...");
const char* const zoom = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Zoom");
const char* const menuImprime = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Imprime");
const char* const menuIrParaPagina = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Ir para página ...");
const char* const menuSair = QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Sair");
} // namespace texts

// One choice of the zoom box; percent is 0 where the mode is not Percent.
struct ZoomEntry {
    const char* text;
    ReportView::Zoom zoom;
    int percent;
};

// The position here is the item's index in AdrockComboBox1, so reordering the rows reorders the
// box. The first row is the zoom applied when the window shows.
const std::array<ZoomEntry, 9> zoomEntries{{
    {QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Largura da Página"), ReportView::Zoom::PageWidth, 0},
    {QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Página Inteira"), ReportView::Zoom::WholePage, 0},
    {QT_TRANSLATE_NOOP("pcp::framework::TF_Preview", "Tamanho Normal"), ReportView::Zoom::Percent, 100},
    {"10%", ReportView::Zoom::Percent, 10},
    {"25%", ReportView::Zoom::Percent, 25},
    {"50%", ReportView::Zoom::Percent, 50},
    {"75%", ReportView::Zoom::Percent, 75},
    {"100%", ReportView::Zoom::Percent, 100},
    {"150%", ReportView::Zoom::Percent, 150},
}};

// Scroll steps for Page Up and Page Down, against one step for an arrow key.
constexpr int pageKeySteps = 10;

// Translates at the time of the call, so calling it again after a language change gives the new
// text.
QString text(const char* source)
{
    return QCoreApplication::translate(texts::context, source);
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 700);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Sair = addToolButton("B_Sair", QStyle::SP_DialogCloseButton);
    B_Imprime = addToolButton("B_Imprime", QStyle::SP_FileDialogDetailedView);
    ToolBar1->addSeparator();
    B_PrimeiraPagina = addToolButton("B_PrimeiraPagina", QStyle::SP_MediaSkipBackward);
    B_PaginaAnterior = addToolButton("B_PaginaAnterior", QStyle::SP_MediaSeekBackward);
    B_ProximaPagina = addToolButton("B_ProximaPagina", QStyle::SP_MediaSeekForward);
    B_UltimaPagina = addToolButton("B_UltimaPagina", QStyle::SP_MediaSkipForward);
    // Overrides the text-beside-icon style addToolButton has just set; the texts retranslate gives
    // these buttons then show as tool tips.
    for (QToolButton* pageButton : {B_PrimeiraPagina, B_PaginaAnterior, B_ProximaPagina, B_UltimaPagina})
        pageButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->addSeparator();
    L_Paginacao = new QLabel(ToolBar1);
    L_Paginacao->setObjectName(QStringLiteral("L_Paginacao"));
    ToolBar1->addWidget(L_Paginacao);
    NumEdit1 = new QLineEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setFixedWidth(60);
    NumEdit1->setAlignment(Qt::AlignRight);
    // Any page number may be typed: the viewer keeps to its pages.
    NumEdit1->setValidator(new QIntValidator(1, 99999, NumEdit1));
    // Focus changes and key presses of the box reach eventFilter before the box handles them.
    NumEdit1->installEventFilter(this);
    L_Paginacao->setBuddy(NumEdit1);
    ToolBar1->addWidget(NumEdit1);
    ToolBar1->addSeparator();
    L_Zoom = new QLabel(ToolBar1);
    L_Zoom->setObjectName(QStringLiteral("L_Zoom"));
    ToolBar1->addWidget(L_Zoom);
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // Adds blank items to be filled by retranslate; they must exist first because setItemText
    // ignores an index that has no item.
    for (size_t entry = 0; entry < zoomEntries.size(); ++entry)
        AdrockComboBox1->addItem(QString());
    L_Zoom->setBuddy(AdrockComboBox1);
    ToolBar1->addWidget(AdrockComboBox1);

    ReportViewer = new ReportView(this);
    ReportViewer->setObjectName(QStringLiteral("ReportViewer"));
    // Makes the viewer emit customContextMenuRequested, connected below to PopupMenu1, instead of
    // handling the menu itself.
    ReportViewer->setContextMenuPolicy(Qt::CustomContextMenu);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ReportViewer, 1);
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = addMenuAction("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = addMenuAction("IrParaPagina1", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addMenuAction("Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = addMenuAction("Sair1", QKeySequence(Qt::Key_Escape));

    // Wraps a handler so that it runs inside runGuarded. The handler is captured by value because
    // the connection outlives this constructor's local variables.
    auto guarded = [](auto handler) { return [handler] { module::runGuarded(handler); }; };
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { B_ImprimeClick(); }));
    connect(B_PrimeiraPagina, &QToolButton::clicked, this, guarded([this] { ReportViewer->firstPage(); }));
    connect(B_PaginaAnterior, &QToolButton::clicked, this, guarded([this] { ReportViewer->previousPage(); }));
    connect(B_ProximaPagina, &QToolButton::clicked, this, guarded([this] { ReportViewer->nextPage(); }));
    connect(B_UltimaPagina, &QToolButton::clicked, this, guarded([this] { ReportViewer->lastPage(); }));
    // activated comes from a choice by the user, not from setCurrentIndex, which is why showEvent
    // applies the zoom itself.
    connect(AdrockComboBox1, &QComboBox::activated, this, guarded([this] { AdrockComboBox1Change(); }));
    connect(Imprime1, &QAction::triggered, this, guarded([this] { B_ImprimeClick(); }));
    connect(IrParaPagina1, &QAction::triggered, this, guarded([this] { IrParaPagina1Click(); }));
    connect(Zoom1, &QAction::triggered, this, guarded([this] { Zoom1Click(); }));
    connect(Sair1, &QAction::triggered, this, guarded([this] { B_SairClick(); }));
    // Keeps the box in step with page changes whichever command caused them.
    connect(ReportViewer, &ReportView::currentPageChanged, this, [this] { showCurrentPageNumber(); });
    connect(ReportViewer, &ReportView::statusChanged, L_Status, &QLabel::setText);
    // The signal carries a position relative to the viewer, while popup needs a screen position.
    connect(ReportViewer, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ReportViewer->mapToGlobal(at)); });

    // Comes last because it writes to the widgets and actions created above and asks the viewer
    // for its page count.
    retranslate();
}

QToolButton* TF_Preview::addToolButton(const char* objectName, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    ToolBar1->addWidget(button);
    return button;
}

QAction* TF_Preview::addMenuAction(const char* objectName, const QKeySequence& shortcut)
{
    QAction* action = PopupMenu1->addAction(QString());
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action); // shortcuts work while the menu is closed
    return action;
}

void TF_Preview::retranslate()
{
    setWindowTitle(text(texts::caption));
    // With no pages laid out the status line holds the placeholder; otherwise the viewer's own
    // status is put back, so a language change does not wipe it.
    if (ReportViewer->pageCount() == 0)
        L_Status->setText(text(texts::status));
    else
        L_Status->setText(ReportViewer->status());
    B_Sair->setText(text(texts::sair));
    B_Sair->setToolTip(text(texts::sairHint));
    B_Imprime->setText(text(texts::imprime));
    B_Imprime->setToolTip(text(texts::imprimeHint));
    const std::array<std::pair<QToolButton*, const char*>, 4> pageButtons{{
        {B_PrimeiraPagina, texts::primeiraPagina},
        {B_PaginaAnterior, texts::paginaAnterior},
        {B_ProximaPagina, texts::proximaPagina},
        {B_UltimaPagina, texts::ultimaPagina},
    }};
    for (const auto& [button, hint] : pageButtons) {
        button->setText(text(hint));
        button->setToolTip(text(hint));
    }
    L_Paginacao->setText(text(texts::paginacao));
    NumEdit1->setToolTip(text(texts::paginacaoHint));
    L_Zoom->setText(text(texts::zoom));
    // Goes by index, so the box needs as many items as zoomEntries. Entries such as "25%" have no
    // translation mark and come back as they are unless a translation exists.
    for (size_t entry = 0; entry < zoomEntries.size(); ++entry)
        AdrockComboBox1->setItemText(int(entry), text(zoomEntries[entry].text));
    Imprime1->setText(text(texts::menuImprime));
    IrParaPagina1->setText(text(texts::menuIrParaPagina));
    Zoom1->setText(text(texts::zoom));
    Sair1->setText(text(texts::menuSair));
}

void TF_Preview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Renders first, then shows the window. The viewer receives the address of layout_, not of a
// local, so the pages remain in place while the dialog object lives. The date and time are taken
// once, for the whole report.
void TF_Preview::Execute(ReportDefinition& report)
{
    layout_ = renderReport(report, QDateTime::currentDateTime());
    ReportViewer->setReportLayout(&layout_);
    module::messages().runModal(*this);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    Executed = false;
    // Each showing starts again at the first zoom entry. Setting the index does not emit
    // activated, hence the explicit call after it.
    AdrockComboBox1->setCurrentIndex(0);
    applyZoomEntry();
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; the window is then not fitted again.
    if (!event->spontaneous())
        fitOnScreen(*this, size());
    QDialog::showEvent(event);
}

void TF_Preview::applyZoomEntry()
{
    // currentIndex is -1 when nothing is selected, which max turns into the first entry. Index 8
    // gives "150%" and so setZoom(Percent, 150); at throws for an index beyond the table.
    const ZoomEntry& entry = zoomEntries.at(std::max(0, AdrockComboBox1->currentIndex()));
    ReportViewer->setZoom(entry.zoom, entry.percent);
}

void TF_Preview::AdrockComboBox1Change()
{
    applyZoomEntry();
    // Returns the focus to the page box, where the scrolling keys are handled, so the keyboard
    // moves the report straight after a zoom choice.
    NumEdit1->setFocus();
}

void TF_Preview::showCurrentPageNumber()
{
    NumEdit1->setText(QString::number(ReportViewer->currentPage()));
}

void TF_Preview::NumEdit1Enter()
{
    // Execute lays out every page before the window shows, so the box finds
    // them ready on its first entry.
    Executed = true;
}

// Goes to the typed page when the box loses focus or Enter is pressed. Text that is not a number,
// such as an empty box, leaves the page alone.
void TF_Preview::NumEdit1Exit()
{
    bool number = false;
    const int page = NumEdit1->text().toInt(&number);
    if (number)
        ReportViewer->setCurrentPage(page);
    // Rewrites the box in either case, so rejected text gives way to the page the viewer is really
    // on.
    showCurrentPageNumber();
}

// Maps a key pressed in the page box to the viewer and returns true when the key is used up.
// Digits and other keys return false and go on to the box for editing.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ReportView& viewer = *ReportViewer;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        return true;
    case Qt::Key_PageUp:
        // Scrolls up within the page until its top is reached, then turns to the previous page at
        // its bottom, so reading backwards continues where it left off. At the top of page 1
        // nothing moves, but the key is still used up.
        if (!viewer.atTop()) {
            viewer.scrollVertically(-pageKeySteps);
        } else if (viewer.currentPage() > 1) {
            viewer.previousPage();
            viewer.showBottom();
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror of Page Up: from the bottom of page 2 of 5 it goes to the top of page 3, and
        // at the bottom of the last page it does nothing.
        if (!viewer.atBottom()) {
            viewer.scrollVertically(pageKeySteps);
        } else if (viewer.currentPage() < viewer.pageCount()) {
            viewer.nextPage();
            viewer.showTop();
        }
        return true;
    case Qt::Key_Home:
        // Ctrl widens the jump from the edge of the page to the first page of the report; End does
        // the same towards the last page.
        control ? viewer.firstPage() : viewer.showTop();
        return true;
    case Qt::Key_End:
        control ? viewer.lastPage() : viewer.showBottom();
        return true;
    case Qt::Key_Up:
        viewer.scrollVertically(-1);
        return true;
    case Qt::Key_Down:
        viewer.scrollVertically(1);
        return true;
    // Taken from the box as well, so Left and Right scroll the page and do not move the text
    // cursor.
    case Qt::Key_Left:
        viewer.scrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        viewer.scrollHorizontally(1);
        return true;
    default:
        return false;
    }
}

// Focus events are only observed and still reach the box, which needs them for its cursor and
// selection. A key press stops here when NumEdit1KeyDown has used it.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        switch (event->type()) {
        case QEvent::FocusIn:
            module::runGuarded([this] { NumEdit1Enter(); });
            break;
        case QEvent::FocusOut:
            module::runGuarded([this] { NumEdit1Exit(); });
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The lambda passes its result out through this variable; it starts as false so that a
            // key not reported as used goes on to the box.
            bool handled = false;
            module::runGuarded([&] { handled = NumEdit1KeyDown(key->key(), key->modifiers()); });
            if (handled)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::IrParaPagina1Click()
{
    NumEdit1->setFocus();
    // With the old number selected, the first digit typed replaces it.
    NumEdit1->selectAll();
}

void TF_Preview::Zoom1Click()
{
    AdrockComboBox1->setFocus();
}

void TF_Preview::B_SairClick()
{
    close();
}

void TF_Preview::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // Comes before the printer choice, so choosePrinter receives a printer already prepared for
    // this layout.
    preparePrinter(layout_, printer);
    // Painting depends on the choice being confirmed; on false the printer object is dropped with
    // nothing painted.
    if (module::messages().choosePrinter(printer))
        paintReport(layout_, printer);
}

} // namespace pcp::framework

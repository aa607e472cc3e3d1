#pragma once

#include "report_layout.h"

#include <QDialog>
#include <QStyle>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace pcp::framework {

class ReportDefinition;
class ReportView;

// The preview every printed report is shown in first: pages, zoom, printing.
// Callers create it, run Execute and release it afterwards.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Lays the report's pages out and shows the window modally.
    void Execute(ReportDefinition& report);

    // The page box has been entered since the window was shown: the report's
    // pages are there for it.
    bool Executed = false;

    ReportView* ReportViewer = nullptr;
    QLabel* L_Status = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_PrimeiraPagina = nullptr;
    QToolButton* B_PaginaAnterior = nullptr;
    QToolButton* B_ProximaPagina = nullptr;
    QToolButton* B_UltimaPagina = nullptr;
    QLabel* L_Paginacao = nullptr;
    QLineEdit* NumEdit1 = nullptr;
    QLabel* L_Zoom = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* IrParaPagina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    void B_SairClick();
    void B_ImprimeClick();
    void AdrockComboBox1Change();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Enter and the paging keys of the page box; true when the key was one of them.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void IrParaPagina1Click();
    void Zoom1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addToolButton(const char* objectName, QStyle::StandardPixmap icon);
    QAction* addMenuAction(const char* objectName, const QKeySequence& shortcut);
    void retranslate();
    void applyZoomEntry();
    void showCurrentPageNumber();

    ReportLayout layout_;
};

} // namespace pcp::framework

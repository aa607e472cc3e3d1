#pragma once

#include <QDialog>
#include <exception>

class QPlainTextEdit;
class QToolButton;
class QMenu;
class QAction;

namespace pcp::db {
class Session;
}

namespace pcp::entry {

// The one error dialog of the module: shows the user text the database makes
// of an error and keeps the raw text for the technical copy.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler of every error that escapes a screen. `session` is the
    // shared session that translates the text; null when the module is not
    // bound, and then the raw text is shown, as it is when the translation
    // fails. An accounting posting's error ("CTB_ONLINE") opens the list of its
    // inconsistencies instead, or shows its raw text when the list cannot be
    // built.
    void Translate(const std::exception& error, db::Session* session);

    QString sMensagemTecnica;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Shows `shown`, keeping `technical` for the technical copy.
    void showMessage(const QString& shown, const QString& technical);
    QString userText(const QString& raw, db::Session* session) const;
    // A failed accounting posting: its inconsistencies are recorded, listed
    // when there are any, and cleared again whatever happens.
    void showAccountingInconsistencies(const QString& raw, db::Session& session);
};

} // namespace pcp::entry

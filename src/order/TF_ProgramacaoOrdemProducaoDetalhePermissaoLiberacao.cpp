/*
 * Asks for a user name and password and tries them with a database login. The name starts as the
 * current database user and is put in upper case both on leaving the field and before the login.
 * The outcome stays in Conectou, and the base class's handler runs only after a successful login.
 */
#include "TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "module/database_identity.h"
#include "module/message_service.h"

#include "db/database_error.h"
#include "db/session.h"

#include <QLineEdit>
#include <QToolButton>

namespace pcp::order {

TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent)
    : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"));
    Edit1->setText(module::UsuarioBanco());
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1->setText(Edit1->text().toUpper()); });
    // Enter in the password submits; leaving it otherwise does not, so a
    // wrong password is told once.
    connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        if (!Edit2->text().isEmpty())
            SpeedButton2->click();
    });
    Edit2->setFocus();
    TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton2Click()
{
    Edit1->setText(Edit1->text().toUpper());
    // Only a database error counts as a refused login; another exception leaves this method with
    // the password still in its field and Conectou unchanged.
    try {
        Database_Login();
        Conectou = true;
    } catch (const db::DatabaseError&) {
        Conectou = false;
    }
    Edit2->clear();
    if (!Conectou) {
        module::messages().error(tr("Senha e usuário não combinam !"), QString());
        Edit2->setFocus();
        return;
    }
    TCF_Login::SpeedButton2Click();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::retranslate()
{
    TCF_Login::retranslate();
    setWindowTitle(tr("Permissão Usuário"));
}

} // namespace pcp::order

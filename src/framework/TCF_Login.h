#pragma once

#include "TFilter5.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace pcp::db {
class Session;
}

namespace pcp::framework {

// The login dialog: a user name and a password (shown masked, kept as typed:
// the server's passwords are case-sensitive) checked on a connection of its
// own. The password never leaves the dialog except to open that connection,
// and is never logged or shown.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);
    ~TCF_Login() override;

    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr; // "Digite o nome e a Senha do Usuário"
    QLabel* Label1 = nullptr; // "Usuário"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr; // "Senha"
    QLineEdit* Edit2 = nullptr;

    // Opens a connection with the shared session's parameters as the typed
    // user and password. Throws when the server refuses the login. The caller
    // checks what it needs and lets the session go at once.
    std::unique_ptr<db::Session> Database_Login() const;

protected:
    void retranslate() override;
};

} // namespace pcp::framework

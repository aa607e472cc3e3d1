#pragma once

#include "framework/TCF_Login.h"

namespace pcp::order {

// "Permissão Usuário": proves that the user named in it knows his database
// password, by logging in with it on a connection of its own that is closed
// at once. The caller reads `Conectou` and the name in `Edit1`.
class TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao : public framework::TCF_Login {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent = nullptr);

    bool Conectou = false;

    // Checks the name and password; accepted closes the dialog, refused tells
    // it once and waits on the password, which is emptied either way.
    void SpeedButton2Click() override;

protected:
    void retranslate() override;
};

} // namespace pcp::order

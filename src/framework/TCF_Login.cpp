/*
 * Builds the login form and turns its two edits into a separate database session. The constructor
 * lays out unlabelled widgets and retranslate() fills in the texts, so a language change needs no
 * rebuilding. Database_Login() reads the edits at the moment of the call and hands the session to
 * the caller, who owns it.
 */
#include "TCF_Login.h"

#include "module/TDataModule_Library.h"

#include "db/session.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace pcp::framework {

TCF_Login::TCF_Login(QWidget* parent)
    : TFilter5(parent)
{
    setObjectName(QStringLiteral("CF_Login"));
    auto* layout = new QVBoxLayout(ClientArea);
    Image1 = new QLabel(ClientArea);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    Label3 = new QLabel(ClientArea);
    Label3->setObjectName(QStringLiteral("Label3"));
    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1);
    heading->addWidget(Label3, 1);
    layout->addLayout(heading);

    auto* fields = new QFormLayout;
    Label1 = new QLabel(ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(ClientArea);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(ClientArea);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    fields->addRow(Label1, Edit1);
    fields->addRow(Label2, Edit2);
    layout->addLayout(fields);
    // The labels are empty until this call, which must follow their creation.
    TCF_Login::retranslate();
}

TCF_Login::~TCF_Login()
{
    // Edit2 still exists here, since Qt deletes child widgets later, in the base destructor.
    Edit2->clear();
}

// A name typed as " OPERADOR " is sent as "operador"; spaces in the password are kept, as they may
// be part of it.
std::unique_ptr<db::Session> TCF_Login::Database_Login() const
{
    // libpq's refusal names the user, never the password. Login roles are the
    // lower-case names; the screens show them in upper case.
    return module::DataModule_Library().Database1().openSeparate(Edit1->text().trimmed().toLower(), Edit2->text());
}

void TCF_Login::retranslate()
{
    TFilter5::retranslate();
    Label3->setText(tr("Digite o nome e a Senha do Usuário"));
    Label1->setText(tr("Usuário"));
    Label2->setText(tr("Senha"));
}

} // namespace pcp::framework

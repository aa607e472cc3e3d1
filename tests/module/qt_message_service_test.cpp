/*
 * Opens real message boxes and reads their titles and button captions in three languages. A modal
 * box blocks its caller, so look schedules a timer first, and the timer reads the box and clicks
 * it away while it is open. The test switches the language through the dispatcher before showing
 * each kind of box, and the message service has to follow without being told.
 */
#include "module/language_dispatcher.h"
#include "module/qt_message_service.h"

#include "support/test_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using pcp::module::LanguageDispatcher;
using pcp::module::MessageService;
using pcp::module::QtMessageService;

namespace {

// What is copied from a box while it is open, since the box itself may be gone once the call
// returns.
struct SeenBox {
    QString title;
    QStringList buttons;
};

// Shows a box through `show`, reads it while it is open and closes it with
// its first button.
SeenBox look(const std::function<void()>& show)
{
    SeenBox seen;
    // Queued before show() blocks; the zero timer fires as soon as the box runs its own event
    // loop. It may capture seen by reference because look does not return until show() has.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        // Asking for the buttons in a fixed order makes the list independent of how the platform
        // arranges them.
        for (const QMessageBox::StandardButton kind : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (QAbstractButton* button = box->button(kind))
                seen.buttons << button->text();
        // Without this click the box would stay open and show() would not return.
        box->buttons().first()->click();
    });
    show();
    return seen;
}

} // namespace

TEST(QtMessageService, BoxesCarryTheSystemsCaptionsAndTheTitleOfTheirKindInTheActiveLanguage)
{
    pcp::test::ensureApplication();
    LanguageDispatcher languages;
    QtMessageService boxes;
    // An ampersand marks the shortcut letter and belongs to the caption. OK is the same in every
    // language, so it has no column.
    const struct {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* confirmation;
        const char* error;
        const char* information;
        const char* warning;
    } cases[] = {
        {3, "&Yes", "&No", "Cancel", "Confirmation", "Error", "Information", "Warning"},
        {2, "&Si", "&No", "Cancela", "Confirmación", "Error", "Información", "Advertencia"},
        {1, "&Sim", "&Não", "Cancela", "Confirmação", "Erro", "Informação", "Advertência"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        languages.setActiveLanguage(c.language);
        const QString yes = QString::fromUtf8(c.yes), no = QString::fromUtf8(c.no);

        // An empty title asks for the standard one of the box's kind; the three questions share
        // the confirmation title.
        SeenBox seen = look([&] { boxes.askYesNoCancel(QStringLiteral("?"), QString()); });
        EXPECT_EQ(seen.title, QString::fromUtf8(c.confirmation));
        EXPECT_EQ(seen.buttons, QStringList({yes, no, QString::fromUtf8(c.cancel)}));
        seen = look([&] { boxes.askYesNo(QStringLiteral("?"), QString()); });
        EXPECT_EQ(seen.buttons, QStringList({yes, no}));
        seen = look([&] { boxes.askOkCancel(QStringLiteral("?"), QString()); });
        EXPECT_EQ(seen.title, QString::fromUtf8(c.confirmation));
        EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("OK"), QString::fromUtf8(c.cancel)}));
        EXPECT_EQ(look([&] { boxes.error(QStringLiteral("!"), QString()); }).title, QString::fromUtf8(c.error));
        EXPECT_EQ(look([&] { boxes.information(QStringLiteral("!"), QString()); }).title,
                  QString::fromUtf8(c.information));
        seen = look([&] { boxes.warning(QStringLiteral("!"), QString()); });
        EXPECT_EQ(seen.title, QString::fromUtf8(c.warning));
        EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("OK")}));
    }
    // Still in language 1, where the title would otherwise be "Confirmação".
    EXPECT_EQ(look([&] { boxes.askYesNo(QStringLiteral("?"), QStringLiteral("Excluir!")); }).title,
              QStringLiteral("Excluir!"))
        << "a title of the caller's own stands";
}

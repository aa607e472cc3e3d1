#include "order_state_words.h"

#include <QCoreApplication>

namespace pcp::module {
namespace {

// Listed for the translation files; the database and the list's statement
// make the words.
[[maybe_unused]] const char* const words[] = {
    QT_TRANSLATE_NOOP("OrderStateWords", "Programada"), QT_TRANSLATE_NOOP("OrderStateWords", "Iniciada"),
    QT_TRANSLATE_NOOP("OrderStateWords", "Finalizada"), QT_TRANSLATE_NOOP("OrderStateWords", "Ativa"),
    QT_TRANSLATE_NOOP("OrderStateWords", "Desativada"), QT_TRANSLATE_NOOP("OrderStateWords", "Encerrada"),
    QT_TRANSLATE_NOOP("OrderStateWords", "Fechada"),    QT_TRANSLATE_NOOP("OrderStateWords", "Possui"),
};

} // namespace

QString orderStateText(const QString& word)
{
    return QCoreApplication::translate(orderStateWordsContext, word.toUtf8().constData());
}

} // namespace pcp::module

/*
 * Keeps at most one translator installed in the application and swaps it when the language
 * changes. The old translator is removed before the new file is loaded into the same object, and
 * languageChanged goes out last, when activeLanguage() already answers the new number.
 */
#include "language_dispatcher.h"

#include <QCoreApplication>

namespace pcp::module {

LanguageDispatcher::LanguageDispatcher(QObject* parent)
    : QObject(parent)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    // The translator is a member, so the application must let go of it before it is destroyed.
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == active_)
        return;
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    if (language != Portuguese) {
        const QString file = language == Spanish ? QStringLiteral(":/i18n/pcp_es.qm") : QStringLiteral(":/i18n/pcp_en.qm");
        if (!translator_.load(file))
            qWarning("pcp: translation file %s is missing", qPrintable(file));
        else
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    active_ = language;
    emit languageChanged(language);
}

} // namespace pcp::module

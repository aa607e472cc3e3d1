#pragma once

#include <QObject>
#include <QTranslator>

namespace pcp::module {

// The module's translation dispatcher: one active language for every window.
// Portuguese is the source language of the texts; Spanish and English come
// from the translation files built into the library. Changing the language
// makes Qt send a LanguageChange event to every widget, so open windows
// retranslate themselves and new ones start in the active language.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    // Numbers outside 1-3 select Portuguese.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int active_ = Portuguese;
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace pcp::module

#pragma once

#include <QString>

namespace pcp::module {

// The screen shown last: list and single-form screens record their name on
// every show. The session learns it too, since the user's insert, update and
// delete rights are kept per screen.
void recordScreenShown(const QString& screenName);
// Called when a screen goes away: clears the record when it names that screen.
void forgetScreenShown(const QString& screenName);
QString screenShownLast();

} // namespace pcp::module

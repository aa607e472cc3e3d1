#pragma once

class QString;

namespace pcp::db {
class Session;
}

namespace pcp::framework {

// What the session's login may not do on a screen (the session keeps rights
// per screen).
struct UserRights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// The rights on `screenName`, whatever screen the session was told of last;
// errors go on to the caller.
UserRights readUserRights(db::Session& session, const QString& screenName);

} // namespace pcp::framework

#pragma once

namespace pcp::db {
class Session;
}

namespace pcp::framework {

// What the session's login may not do on the screen shown last (the session
// keeps rights per screen).
struct UserRights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// Asks the session; errors go on to the caller.
UserRights readUserRights(db::Session& session);

} // namespace pcp::framework

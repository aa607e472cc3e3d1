#pragma once

#include <QString>
#include <sys/types.h>
#include <vector>

namespace pcp::dbload {

// Folders and logs that must be ours alone. A folder that another local
// account made beforehand, or may write to, lets that account put a symbolic
// link where we write (a log, say), and so make us (root, perhaps) write into
// a file of its choosing. Each refusal is a std::runtime_error that names the
// path and the reason.

// Refuses `folder` when it is a symbolic link, not a folder, owned by an
// account other than `owners`, or writable by its group or others. A folder
// that does not exist passes.
void checkPrivateFolder(const QString& folder, const std::vector<uid_t>& owners);

// Creates `folder` (mode 0700) and the parents it lacks (mode 0755, so that
// the accounts in `owners` reach it), checking each of them as above;
// parents that already existed are left as they are. The folder itself is
// checked and made 0700 also when it existed.
void makePrivateFolder(const QString& folder, const std::vector<uid_t>& owners);

// Opens `file` for appending, creating it (mode 0600) when missing; refuses a
// symbolic link in its place and anything but a plain file. Returns the
// descriptor, which the caller closes.
int openLogForAppend(const QString& file);

} // namespace pcp::dbload

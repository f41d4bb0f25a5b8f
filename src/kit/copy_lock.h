// One copy of the program a user: the lock a running copy holds.
#pragma once

#include <QString>

namespace kit {

// True when another copy of the program run by this user runs (its lock is
// held). The first call takes the lock for this copy. The lock lies only in
// a folder no other user may write. Tests point the lock elsewhere.
bool anotherCopyRunning();
void setLockFolder(const QString& folder);
void releaseCopyLock();

}  // namespace kit

// Judging a file the program loads (the print module): no other user can
// have put or changed it, nor can anyone change what its path names.
#pragma once

#include "kit/path_walk.h"

#include <QByteArray>
#include <QString>

namespace kit {

// A file no other user can choose nor change, for what the program loads:
// its folder walked from the root (kit/path_walk.h), the folder and the
// file the user's or root's; a link to it is followed when it is the
// user's or root's, its target walked again from the root; the file a
// regular one that no one else may write (the access list read), every
// folder on the way on a file system whose owners the kernel vouches for
// (the file is on its folder's, or on one its owner mounted there). Its path with every link resolved; as no one else can change what
// lies on that path, it names the file judged until the user or root
// changes it. Empty when refused: `why` names the path and the reason,
// `missing` is set when a name on the way is not there. `trust` names the
// user and root (tests name others).
QString ownFile(const QString& path, QByteArray& why, bool& missing, const Trust& trust = Trust::forLoading());

}  // namespace kit

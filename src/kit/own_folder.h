// The folders the data file, the cache and the lock may live in: one no
// other user can choose, judged by walking its path from the root
// (kit/path_walk.h).
#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// Whether the executable's folder may hold the data file: a folder no
// other user can choose (as for the per-user data folder), which the user
// may write, of a copy that is not installed (an installed copy has its
// menu entry where the install put it).
bool fitsTheDataFile(const QString& folder);

// The per-user data folder: torvin/torvin in XDG_DATA_HOME when that is an
// absolute path, else in ~/.local/share. Whatever of it is missing in a
// folder the user owns is made (0700); never HOME nor anything above it,
// nor on the way to a link's target. Empty when another user could choose
// it: every folder on the way, from the root and through the links
// followed, must be the user's or root's and let no one else replace its
// entries (writable by no one else, the access list read; or sticky, the
// entry taken the user's or root's); a link is followed only when it is
// the user's or root's; the folder itself must be the user's, writable by
// no one else. Why it is refused is said once on standard error.
QString userDataFolder();
// The same folder opened for reading, -1 when there is none. The caller
// closes it.
int openUserDataFolder();
// The per-user cache folder: torvin/torvin in XDG_CACHE_HOME when that is
// an absolute path, else in ~/.cache; made and judged as the data folder
// is, opened for reading; -1 when there is none. The caller closes it.
int openUserCacheFolder();
// A folder that passes the same rule, opened for reading; nothing is made.
// -1 otherwise. The caller closes it.
int openOwnFolder(const QString& folder);
namespace ownfolder {
// For the data file's choice of folder: the executable's folder opened when
// it fits the data file, and the per-user data folder opened (its path in
// `folder`); -1 otherwise. The caller closes them.
int executablesFolder(const QString& folder);
int dataFolder(QString& folder);
// One line on standard error, "torvin: <what>; <outcome>", said once a run:
// `what` names the path and why it cannot be used.
void sayOnce(const QByteArray& what, const char* outcome);
}  // namespace ownfolder

}  // namespace kit

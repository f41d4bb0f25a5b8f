#include "kit/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

void removeLeftovers(int folder, const QByteArray& stem, bool (*isTail)(QByteArrayView))
{
    // A folder the user may not list gives -1, which fdopendir refuses too.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);  // -1 closes nothing
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(stem) || !isTail(name.sliced(stem.size()))) continue;
        struct stat st;
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0  // LCOV_EXCL_BR_LINE: a race
            && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

}  // namespace kit

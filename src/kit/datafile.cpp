#include "kit/datafile.h"

#include "kit/descriptor.h"
#include "kit/keys.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace kit {

namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }


QString g_folder;
bool g_chosen = false;
// The chosen folder, opened: every access to the data file goes through it.
Descriptor g_dir;

// The data file is the user's alone at every save, whatever the umask and
// whatever the mode of the file it replaces: the mode asked at creation,
// then set again, since a folder's default access list would otherwise
// hand the file the permissions it names.
constexpr mode_t kOwnerOnly = 0600;
bool ownerOnly(int fd) { return ::fchmod(fd, kOwnerOnly) == 0; }

// The entry `name` of the folder `dir`, never through a link; never blocks
// on a pipe, never makes a terminal the controlling one.
int openHere(int dir, const QByteArray& name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::openat(dir, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The regular file `name` in the folder, opened; -1 for anything else in
// its place. What lies there is looked at first, so that no device or pipe
// is opened, and the opened descriptor is checked again, since the entry
// may have changed in between.
int openRegular(int dir, const QByteArray& name, int flags, struct stat& st)
{
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = openHere(dir, name, flags);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readAll(int fd, QByteArray& out)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n > 0) {
            out.append(buffer, qsizetype(n));
        } else if (errno != EINTR) {
            return false;
        }
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n > 0) {
            p += n;
            left -= n;
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The user's own regular file `name` in the folder, opened; -1 for
// anything else in its place, another user's file included. A file whose
// mode lets others in (left so by an older build or by hand) is the
// user's alone from this opening on, whether or not anything is saved:
// the user's own permissions stay as they are, a read-only file stays
// read-only. Set on the descriptor held, so it is this file that changes.
int openOwn(int dir, const QByteArray& name, int flags, struct stat& st)
{
    const int fd = openRegular(dir, name, flags, st);
    if (fd < 0) return -1;
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    if ((st.st_mode & 077) && ::fchmod(fd, st.st_mode & kOwnerOnly) == 0)
        st.st_mode = (st.st_mode & ~mode_t(07777)) | (st.st_mode & kOwnerOnly);
    return fd;
}

QByteArray tempStem() { return native(QLatin1Char('.') + datafile::fileName() + QLatin1Char('.')); }

QByteArray freshTempName() { return tempStem() + QByteArray::number(QRandomGenerator::system()->generate64(), 36); }

// What saves cut short by a kill left behind: the user's own regular files
// named as the temporaries.
void removeLeftovers(int dir)
{
    const int listed = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return;
    }
    const QByteArray stem = tempStem();
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.size() <= stem.size() || !name.startsWith(stem)) continue;
        const bool random = std::all_of(name.begin() + stem.size(), name.end(),
                                        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
        struct stat st;
        if (random && ::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid()) {
            ::unlinkat(dir, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

int syncFolder(int fd) { return ::fsync(fd); }
int (*g_syncFolder)(int) = syncFolder;

// The new contents in a fresh file beside the old one, flushed to the disk,
// then put in its place in one step: a save cut short leaves the old file
// whole, and the fresh file a kill left behind is removed at the next save.
// `old` is the file read, or null when there was none.
bool replaceWhole(int d, const QByteArray& name, const QByteArray& contents, const struct stat* old)
{
    removeLeftovers(d);

    QByteArray tempName;
    Descriptor temp;
    for (int attempt = 0; attempt < 8 && !temp.ok(); ++attempt) {
        tempName = freshTempName();
        int fd;
        do {
            fd = ::openat(d, tempName.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, kOwnerOnly);
        } while (fd < 0 && errno == EINTR);
        temp.reset(fd);
        if (!temp.ok() && errno != EEXIST) return false;  // an unwritable folder: skipped
    }
    if (!temp.ok()) return false;
    // The file keeps its group where it can; its permissions are the user's.
    if (old) {
        [[maybe_unused]] const int kept = ::fchown(temp.get(), uid_t(-1), old->st_gid);
    }
    bool ok = ownerOnly(temp.get());
    ok = ok && writeAll(temp.get(), contents) && ::fsync(temp.get()) == 0;
    ok = temp.close() && ok;

    // What was read must still be there: a link or anything else put in its
    // place meanwhile stays as it is.
    if (ok) {
        struct stat now;
        if (old) {
            ok = ::fstatat(d, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == old->st_dev
                && now.st_ino == old->st_ino;
            ok = ok && ::renameat(d, tempName.constData(), d, name.constData()) == 0;
        } else {
            ok = ::renameat2(d, tempName.constData(), d, name.constData(), RENAME_NOREPLACE) == 0;
            if (!ok && (errno == EINVAL || errno == ENOSYS)) {
                ok = ::fstatat(d, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT
                    && ::renameat(d, tempName.constData(), d, name.constData()) == 0;
            }
        }
    }
    if (!ok) {
        ::unlinkat(d, tempName.constData(), 0);
        return false;
    }
    // The rename is asked to reach the disk; the file already holds the new
    // contents, so a folder that cannot be flushed fails no save.
    [[maybe_unused]] const int synced = g_syncFolder(d);
    return true;
}

}  // namespace


QString chooseProgramFolder(const QString& exeFolder)
{
    QString folder = QDir::cleanPath(exeFolder);
    int fd = exeFolder.isEmpty() ? -1 : ownfolder::executablesFolder(folder);
    if (fd < 0) fd = ownfolder::dataFolder(folder);
    g_dir.reset(fd);
    g_folder = fd >= 0 ? folder : QString();
    g_chosen = true;
    return g_folder;
}

QString programFolder()
{
    if (!g_chosen) chooseProgramFolder(QCoreApplication::applicationDirPath());
    return g_folder;
}

void setProgramFolder(const QString& folder)
{
    g_folder = folder;
    g_chosen = !folder.isEmpty();
    g_dir.reset(g_chosen ? ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
}

namespace datafile {

QString fileName() { return QStringLiteral("Cal\u0441.d\u0430t"); }

void setFolderSync(int (*sync)(int fd)) { g_syncFolder = sync ? sync : syncFolder; }

QString path()
{
    const QString folder = programFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName());
}

QByteArray readBytes(qint64 position, int count)
{
    QByteArray out(count, '\0');
    if (programFolder().isEmpty() || !g_dir.ok()) return out;
    const int dir = g_dir.get();
    const QByteArray name = native(fileName());
    struct stat st;
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Created empty when absent, so that from the first start the file
        // shows where the settings are kept; only at its own path.
        if (errno == ENOENT) {
            Descriptor made(openHere(dir, name, O_WRONLY | O_CREAT | O_EXCL, kOwnerOnly));
            if (made.ok()) ownerOnly(made.get());
        }
        return out;
    }
    // What another user left there is not taken for the user's own.
    Descriptor fd(openOwn(dir, name, O_RDONLY, st));
    if (!fd.ok() || position < 1) return out;
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd.get(), out.data() + got, size_t(count - got), off_t(position - 1 + got));
        if (n > 0) {
            got += n;
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    return out;
}

bool writePieces(std::initializer_list<Piece> pieces)
{
    for (const Piece& piece : pieces) {
        if (piece.position < 1) return false;
    }
    if (programFolder().isEmpty() || !g_dir.ok()) return false;
    const int dir = g_dir.get();
    const QByteArray name = native(fileName());
    QByteArray contents;
    struct stat st;
    const bool present = ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!present && errno != ENOENT) return false;
    if (present) {
        // Opened for writing only to learn whether this user may write it; a
        // file that is another user's is left to them.
        Descriptor fd(openOwn(dir, name, O_RDWR, st));
        if (!fd.ok() || !readAll(fd.get(), contents)) return false;
    }
    QByteArray next = contents;
    for (const Piece& piece : pieces) {
        const qint64 end = piece.position - 1 + piece.bytes.size();
        if (next.size() < end) next.append(QByteArray(qsizetype(end - next.size()), '\0'));
        std::memcpy(next.data() + piece.position - 1, piece.bytes.constData(), size_t(piece.bytes.size()));
    }
    if (present && next == contents) return true;
    return replaceWhole(dir, name, next, present ? &st : nullptr);
}

bool writeBytes(qint64 position, const QByteArray& bytes) { return writePieces({{position, bytes}}); }

namespace {
template <typename T>
T readValue(qint64 position)
{
    const QByteArray b = readBytes(position, int(sizeof(T)));
    return qFromLittleEndian<T>(b.constData());
}

template <typename T>
void writeValue(qint64 position, T value)
{
    QByteArray b(int(sizeof(T)), '\0');
    qToLittleEndian<T>(value, b.data());
    writeBytes(position, b);
}
}  // namespace

double readDouble(qint64 position) { return readValue<double>(position); }
void writeDouble(qint64 position, double value) { writeValue<double>(position, value); }
int16_t readInt16(qint64 position) { return readValue<qint16>(position); }
void writeInt16(qint64 position, int16_t value) { writeValue<qint16>(position, value); }
int32_t readInt32(qint64 position) { return readValue<qint32>(position); }
void writeInt32(qint64 position, int32_t value) { writeValue<qint32>(position, value); }

QString readText(qint64 position, int length)
{
    const QByteArray b = readBytes(position, length);
    QString s;
    for (char c : b) s += fromAnsi(static_cast<unsigned char>(c));
    return s;
}

void writeText(qint64 position, const QString& text, int length)
{
    QByteArray b(length, ' ');
    for (int i = 0; i < length && i < text.size(); ++i) b[i] = char(toAnsi(text[i]));
    writeBytes(position, b);
}

}  // namespace datafile
}  // namespace kit

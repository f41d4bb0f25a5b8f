#include "kit/datafile.h"

#include "kit/descriptor.h"
#include "kit/keys.h"
#include "kit/leftovers.h"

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
#include <limits>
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

// What cannot be used is named once a run on standard error, with the
// path; what is there is left as it is.
constexpr const char* kLeftAlone = "it is left as it is, and nothing is read from it or kept in it";
constexpr const char* kNotKept = "what is changed is not kept";
void say(const char* why, const char* outcome) { ownfolder::sayOnce(native(datafile::path()) + ": " + why, outcome); }

// Why what lies in the file's place is not the user's own regular file;
// null when it is.
const char* notOwnFile(const struct stat& st)
{
    if (S_ISLNK(st.st_mode)) return "it is a link";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe";
    if (S_ISSOCK(st.st_mode)) return "it is a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
    if (!S_ISREG(st.st_mode)) return "it is not a file";
    // What another user left there is not taken for the user's own.
    if (st.st_uid != ::geteuid()) return "it belongs to another user";
    return nullptr;
}

bool refusedByMode(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The user's own regular file `name` in the folder, opened for reading, and
// for writing too when it may be written; with `write`, only when it may.
// -1 for anything else in its place (`absent` tells when nothing is there),
// and why is said. What lies there is looked at first, so that no link is
// followed and no device or pipe opened, and the opened descriptor is
// looked at again, since the entry may have changed in between.
//
// A file whose mode lets others in (left so by an older build or by hand)
// is the user's alone from this opening on, whether or not anything is
// saved: the user's own permissions stay as they are, a read-only file
// stays read-only. Set on the descriptor held, so it is this file that
// changes.
int openOwn(int dir, const QByteArray& name, bool write, struct stat& st, bool& absent)
{
    absent = false;
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        absent = errno == ENOENT;
        if (!absent) say("it cannot be looked at", kLeftAlone);
        return -1;
    }
    if (const char* why = notOwnFile(st)) {
        say(why, kLeftAlone);
        return -1;
    }
    Descriptor fd(openHere(dir, name, O_RDWR));
    const bool writable = fd.ok();
    if (!writable && refusedByMode(errno)) fd.reset(openHere(dir, name, O_RDONLY));
    if (!fd.ok()) {
        const char* why = errno == ELOOP ? "it is a link" : "it cannot be opened";
        if (refusedByMode(errno)) why = "it cannot be read";
        say(why, kLeftAlone);
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0) {
        say("it cannot be opened", kLeftAlone);
        return -1;
    }
    if (const char* why = notOwnFile(st)) {
        say(why, kLeftAlone);
        return -1;
    }
    if ((st.st_mode & 077) && ::fchmod(fd.get(), st.st_mode & kOwnerOnly) == 0)
        st.st_mode = (st.st_mode & ~mode_t(07777)) | (st.st_mode & kOwnerOnly);
    if (!writable) {
        say("it may not be written", kNotKept);
        if (write) return -1;
    }
    return fd.release();
}

// Up to `count` bytes from `at`, fewer at the end of the file; -1 on an
// error (what was read before it is in `out`).
qsizetype readAt(int fd, char* out, qsizetype count, off_t at)
{
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, out + got, size_t(count - got), at + got);
        if (n > 0) {
            got += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return -1;
        }
    }
    return got;
}

bool writeAt(int fd, const char* p, qsizetype count, off_t at)
{
    while (count > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(count), at);
        if (n > 0) {
            p += n;
            count -= n;
            at += n;
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The first `size` bytes of `from` into `to`, which is as long already and
// holds zeros: in pieces of a fixed size, whatever the size of the file, and
// only where `from` holds data, so that its holes stay holes; a piece of
// zeros is left a hole too.
bool copyContents(int from, int to, off_t size)
{
    constexpr qsizetype kPiece = 64 * 1024;
    std::vector<char> buffer(kPiece);
    for (off_t at = 0; at < size;) {
        off_t data = ::lseek(from, at, SEEK_DATA);
        off_t hole = data < 0 ? -1 : ::lseek(from, data, SEEK_HOLE);
        if (data < 0 && errno == ENXIO) return true;  // holes to the end
        if (data < 0 || hole < 0) {
            // A file that cannot tell: all of it is data.
            data = at;
            hole = size;
        }
        hole = std::min(hole, size);
        while (data < hole) {
            const qsizetype n = readAt(from, buffer.data(), qsizetype(std::min<off_t>(kPiece, hole - data)), data);
            if (n < 0) return false;
            if (n == 0) return true;  // shortened meanwhile: the rest is zeros
            const bool zeros = std::all_of(buffer.begin(), buffer.begin() + n, [](char c) { return c == 0; });
            if (!zeros && !writeAt(to, buffer.data(), n, data)) return false;
            data += n;
        }
        at = hole;
    }
    return true;
}

// Whether the file holds every piece already, so that a save would change
// nothing.
bool holdsAlready(int fd, off_t size, std::initializer_list<datafile::Piece> pieces)
{
    for (const datafile::Piece& piece : pieces) {
        const off_t from = off_t(piece.position - 1);
        if (from + piece.bytes.size() > size) return false;
        QByteArray there(piece.bytes.size(), '\0');
        if (readAt(fd, there.data(), there.size(), from) != there.size() || there != piece.bytes) return false;
    }
    return true;
}

QByteArray tempStem() { return native(QLatin1Char('.') + datafile::fileName() + QLatin1Char('.')); }

QByteArray freshTempName() { return tempStem() + QByteArray::number(QRandomGenerator::system()->generate64(), 36); }

// What saves cut short by a kill left behind: the user's own regular files
// named as the temporaries.
void removeLeftovers(int dir)
{
    kit::removeLeftovers(dir, tempStem(), [](QByteArrayView tail) {
        return !tail.isEmpty()
            && std::all_of(tail.begin(), tail.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
    });
}

int syncFolder(int fd) { return ::fsync(fd); }
int (*g_syncFolder)(int) = syncFolder;

// The new contents in a fresh file beside the old one, flushed to the disk,
// then put in its place in one step: a save cut short leaves the old file
// whole, and the fresh file a kill left behind is removed at the next save.
// The new contents are the old file's (`from`, described by `old`; -1 and
// null when there was none) with the pieces written over them.
bool replaceWhole(int d, const QByteArray& name, std::initializer_list<datafile::Piece> pieces, int from,
                  const struct stat* old)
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
    off_t size = old ? old->st_size : 0;
    for (const datafile::Piece& piece : pieces) size = std::max(size, off_t(piece.position - 1 + piece.bytes.size()));
    // Made as long as it will be first: whatever nothing is written into
    // reads as zeros and takes no room.
    bool ok = ownerOnly(temp.get()) && ::ftruncate(temp.get(), size) == 0;
    ok = ok && (!old || copyContents(from, temp.get(), old->st_size));
    for (const datafile::Piece& piece : pieces) {
        ok = ok && writeAt(temp.get(), piece.bytes.constData(), piece.bytes.size(), off_t(piece.position - 1));
    }
    ok = ok && ::fsync(temp.get()) == 0;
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
    bool absent = false;
    Descriptor fd(openOwn(dir, name, false, st, absent));
    // Created empty when absent, so that from the first start the file
    // shows where the settings are kept; only at its own path.
    if (absent) {
        Descriptor made(openHere(dir, name, O_WRONLY | O_CREAT | O_EXCL, kOwnerOnly));
        if (made.ok()) ownerOnly(made.get());
    }
    if (!fd.ok() || position < 1 || position - 1 > std::numeric_limits<off_t>::max() - count) return out;
    readAt(fd.get(), out.data(), count, off_t(position - 1));
    return out;
}

bool writePieces(std::initializer_list<Piece> pieces)
{
    for (const Piece& piece : pieces) {
        if (piece.position < 1 || piece.position - 1 > std::numeric_limits<off_t>::max() - piece.bytes.size())
            return false;
    }
    if (programFolder().isEmpty() || !g_dir.ok()) return false;
    const int dir = g_dir.get();
    const QByteArray name = native(fileName());
    struct stat st;
    bool absent = false;
    // Opened for writing too, though only read, to learn whether this user
    // may write it.
    Descriptor old(openOwn(dir, name, true, st, absent));
    if (!old.ok() && !absent) return false;
    if (old.ok() && holdsAlready(old.get(), st.st_size, pieces)) return true;
    if (replaceWhole(dir, name, pieces, old.get(), old.ok() ? &st : nullptr)) return true;
    say("it cannot be saved", kNotKept);
    return false;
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

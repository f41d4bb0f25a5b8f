#include "kit/datafile.h"

#include "kit/keys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kit {

namespace {
QString g_folder;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Whether the data reached the file: a delayed write error shows here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

// Never through a link in the last place of the path; never blocks on a
// pipe, never makes a terminal the controlling one.
int openHere(const QByteArray& path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The regular file at the path, opened; -1 for anything else in its place.
// What lies there is looked at first, so that no device or pipe is opened,
// and the opened descriptor is checked again, since the path may have
// changed in between.
int openRegular(const QByteArray& path, int flags, struct stat& st)
{
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = openHere(path, flags);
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

// The new contents in a fresh file beside the old one, flushed to the disk,
// then put in its place in one step: a save cut short leaves the old file
// whole. `old` is the file read, or null when there was none.
bool replaceWhole(const QByteArray& path, const QByteArray& contents, const struct stat* old)
{
    const QString folder = programFolder();
    const QByteArray stem = native(QDir(folder).filePath(QLatin1Char('.') + datafile::fileName() + QLatin1Char('.')));
    Descriptor temp;
    QByteArray tempPath;
    for (int attempt = 0; attempt < 8 && !temp.ok(); ++attempt) {
        tempPath = stem + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        temp.reset(openHere(tempPath, O_WRONLY | O_CREAT | O_EXCL, 0666));
        if (!temp.ok() && errno != EEXIST) return false;  // an unwritable folder: skipped
    }
    if (!temp.ok()) return false;

    bool ok = true;
    if (old) {
        // The file keeps its group where it can, and its permissions.
        [[maybe_unused]] const int kept = ::fchown(temp.get(), uid_t(-1), old->st_gid);
        ok = ::fchmod(temp.get(), old->st_mode & 0777) == 0;
    }
    ok = ok && writeAll(temp.get(), contents) && ::fsync(temp.get()) == 0;
    ok = temp.close() && ok;

    // What was read must still be there: a link or anything else put in its
    // place meanwhile stays as it is.
    if (ok) {
        struct stat now;
        if (old) {
            ok = ::lstat(path.constData(), &now) == 0 && now.st_dev == old->st_dev && now.st_ino == old->st_ino;
            ok = ok && ::rename(tempPath.constData(), path.constData()) == 0;
        } else {
            ok = ::renameat2(AT_FDCWD, tempPath.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0;
            if (!ok && (errno == EINVAL || errno == ENOSYS)) {
                ok = ::lstat(path.constData(), &now) != 0 && errno == ENOENT
                    && ::rename(tempPath.constData(), path.constData()) == 0;
            }
        }
    }
    if (!ok) ::unlink(tempPath.constData());
    return ok;
}
}  // namespace

bool fitsTheDataFile(const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QByteArray f = native(folder);
    struct stat st;
    if (::stat(f.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (::faccessat(AT_FDCWD, f.constData(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    // No one but the user and root may put anything there; a folder the user
    // owns may be open to others (what they leave in it is not used).
    if (st.st_uid == ::geteuid()) return true;
    return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString programFolder()
{
    if (!g_folder.isEmpty()) return g_folder;
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (fitsTheDataFile(exeDir)) {
        g_folder = exeDir;
    } else {
        g_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(g_folder);
    }
    return g_folder;
}

void setProgramFolder(const QString& folder) { g_folder = folder; }

namespace datafile {

QString fileName() { return QStringLiteral("Cal\u0441.d\u0430t"); }

QString path() { return QDir(programFolder()).filePath(fileName()); }

QByteArray readBytes(qint64 position, int count)
{
    QByteArray out(count, '\0');
    const QByteArray p = native(path());
    struct stat st;
    if (::lstat(p.constData(), &st) != 0) {
        // Created empty when absent, as the original did, and only at its
        // own path.
        if (errno == ENOENT) Descriptor made(openHere(p, O_WRONLY | O_CREAT | O_EXCL, 0666));
        return out;
    }
    Descriptor fd(openRegular(p, O_RDONLY, st));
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
    const QByteArray p = native(path());
    QByteArray contents;
    struct stat st;
    const bool present = ::lstat(p.constData(), &st) == 0;
    if (!present && errno != ENOENT) return false;
    if (present) {
        // Opened for writing only to learn whether this user may write it; a
        // file that is another user's is left to them.
        Descriptor fd(openRegular(p, O_RDWR, st));
        if (!fd.ok() || st.st_uid != ::geteuid() || !readAll(fd.get(), contents)) return false;
    }
    QByteArray next = contents;
    for (const Piece& piece : pieces) {
        const qint64 end = piece.position - 1 + piece.bytes.size();
        if (next.size() < end) next.append(QByteArray(qsizetype(end - next.size()), '\0'));
        std::memcpy(next.data() + piece.position - 1, piece.bytes.constData(), size_t(piece.bytes.size()));
    }
    if (present && next == contents) return true;
    return replaceWhole(p, next, present ? &st : nullptr);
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

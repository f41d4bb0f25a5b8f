#include "kit/kept_pictures.h"

#include "kit/descriptor.h"
#include "kit/leftovers.h"
#include "kit/own_folder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kit {

namespace {

// The file: its mark, the version of its layout and of the stream it is
// written in, then the key, the pictures' count and each picture (its
// size, pixel ratio and id, then its pixels row by row).
constexpr quint32 kMagic = 0x544b5046;  // "TKPF"
constexpr quint32 kLayout = 2;
constexpr qint32 kStream = QDataStream::Qt_6_0;
// Far above any set's drawings: a larger file is not read.
constexpr qint64 kMostBytes = 16 << 20;

std::optional<QString> g_cacheFolder;  // unset: the user's

// The program's build identity: the GNU build id the linker writes into
// the executable, a hash of what was built (empty when it has none).
QByteArray buildId()
{
    QByteArray id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) -> int {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const size_t align = ph.p_align == 8 ? 8 : 4;
                const auto up = [align](size_t n) { return (n + align - 1) & ~(align - 1); };
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                const char* const end = at + ph.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    const char* desc = name + up(note->n_namesz);
                    if (desc + note->n_descsz > end) break;
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<QByteArray*>(found) = QByteArray(desc, qsizetype(note->n_descsz));
                        return 1;
                    }
                    at = desc + up(note->n_descsz);
                }
            }
            return 1;  // the first object is the program itself: no other is looked at
        },
        &id);
    return id;
}

// The key a set is kept under at this start: empty when the build cannot be
// told (nothing is kept then). The witness font's face is told by its
// header table (its revision, dates and the whole file's checksum), its
// rendering by a sample, a digit drawn as the pictures draw (one the window
// draws anyway, so that its glyph is made once): a changed font file,
// hinting or smoothing gives another key.
QByteArray keyOf(QFont (*witness)())
{
    const QByteArray build = buildId();
    if (build.isEmpty()) return {};
    QByteArray key = "build " + build.toHex() + "\nQt " + qVersion() + "\npixel ratio "
        + QByteArray::number(qApp ? qApp->devicePixelRatio() : 1.0) + '\n';
    if (witness) {
        const QFont f = witness();
        const QRawFont raw = QRawFont::fromFont(f);
        if (!raw.isValid()) return {};
        key += "face " + raw.familyName().toUtf8() + ' ' + raw.styleName().toUtf8() + ' '
            + raw.fontTable("head").toHex() + '\n';
        QImage sample(24, 20, QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        QPainter p(&sample);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(f);
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRectF(0, 0, 24, 20), Qt::AlignCenter, QStringLiteral("0"));
        p.end();
        key += "sample "
            + QCryptographicHash::hash(QByteArrayView(sample.constBits(), sample.sizeInBytes()),
                                       QCryptographicHash::Sha1)
                  .toHex()
            + '\n';
    }
    return key;
}

// The cache folder opened, -1 when there is none to keep a file in. The
// user's is theirs alone: one left open to others for reading is closed
// to them.
int openCacheFolder()
{
    if (g_cacheFolder) {
        if (g_cacheFolder->isEmpty()) return -1;
        return ::open(QFile::encodeName(*g_cacheFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    const int fd = openUserCacheFolder();
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077))
        ::fchmod(fd, st.st_mode & 0700);
    return fd;
}

// A kept file is the user's alone: made 0600, and one that lets others in
// is closed to them once it is opened.
constexpr mode_t kOwnerOnly = 0600;

// Whether a kept file may be read: the user's own regular file no one else
// may write, of a size a set can have. A file someone else could have
// written is not taken, whoever owns it now.
bool trusted(const struct stat& st, uid_t user)
{
    return S_ISREG(st.st_mode) && st.st_uid == user && !(st.st_mode & (S_IWGRP | S_IWOTH)) && st.st_size > 0
        && st.st_size <= kMostBytes;
}

// The kept file in the folder opened for reading, not followed through a
// link; -1 when there is none to trust. One of the user's that lets others
// in is made the user's alone here, trusted or not: what is written in its
// place will be.
int openKept(int folder, const QByteArray& name)
{
    int fd;
    do {
        fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    Descriptor file(fd);
    struct stat st;
    if (!file.ok() || ::fstat(fd, &st) != 0) return -1;
    // A file of more names than this one is another file too (a hard
    // link to it): neither read nor closed to others, but replaced.
    if (st.st_nlink != 1) return -1;
    const uid_t me = ::geteuid();
    const bool wasTrusted = trusted(st, me);
    if (S_ISREG(st.st_mode) && st.st_uid == me && (st.st_mode & 077)) ::fchmod(fd, st.st_mode & kOwnerOnly);
    return wasTrusted ? file.release() : -1;
}

// The path of an entry of the folder opened, through the descriptor: what
// is written goes to the folder judged, wherever its path leads now.
QString throughDescriptor(int folder, const QString& name)
{
    return QStringLiteral("/proc/self/fd/%1/").arg(folder) + name;
}

// Whether a name's tail is one Qt gives a whole write's fresh file where
// the file system has no unnamed ones: six letters or figures.
bool isSaveFileTail(QByteArrayView tail)
{
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// Writes the file anew as one whole: a file of the user's alone beside it,
// which takes its place once complete (QSaveFile). Whatever lay in its
// place before (a link among it) is replaced, never followed; the fresh
// files of writes a kill cut short are removed first.
void writeKept(int folder, const QString& name, const std::function<void(QDataStream&)>& write)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(name);
    removeLeftovers(folder, native + '.', isSaveFileTail);
    if (::fstatat(folder, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        ::unlinkat(folder, native.constData(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
    QSaveFile file(throughDescriptor(folder, name));
    if (!file.open(QIODevice::WriteOnly)) return;
    // A file in its place hands its permissions to the new one: not kept.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return;
    }
    QDataStream out(&file);
    out.setVersion(kStream);
    write(out);
    if (out.status() != QDataStream::Ok) file.cancelWriting();
    file.commit();
}

class KeptSet {
public:
    KeptSet(QString file, QFont (*witness)(), std::vector<KeptPicture> pictures)
        : m_file(std::move(file)), m_witness(witness), m_pictures(std::move(pictures))
    {
    }

    // The drawing of picture i: at the set's first use all are read from
    // the kept file, or drawn and kept; each is handed out once from there,
    // drawn afresh when asked again.
    QPixmap take(size_t i)
    {
        if (i >= m_pictures.size()) return QPixmap();
        if (m_from == KeptFrom::NotYet) {
            m_ready.assign(m_pictures.size(), QPixmap());
            m_key = keyOf(m_witness);
            if (read()) {
                m_from = KeptFrom::File;
            } else {
                m_from = KeptFrom::Drawing;
                drawAndKeep();
            }
        }
        if (!m_ready[i].isNull()) return std::exchange(m_ready[i], QPixmap());
        return m_pictures[i].maker();
    }

    QPixmap drawAfresh(size_t i) const { return i < m_pictures.size() ? m_pictures[i].maker() : QPixmap(); }
    KeptFrom from() const { return m_from; }
    void forget()
    {
        m_from = KeptFrom::NotYet;
        m_ready.clear();
    }
    const std::vector<KeptPicture>& pictures() const { return m_pictures; }

private:
    bool read()
    {
        if (m_key.isEmpty()) return false;
        const Descriptor folder(openCacheFolder());
        if (!folder.ok()) return false;
        const int fd = openKept(folder.get(), QFile::encodeName(m_file));
        if (fd < 0) return false;
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        QDataStream in(&file);
        quint32 magic = 0, layout = 0;
        qint32 stream = 0;
        in >> magic >> layout >> stream;
        if (magic != kMagic || layout != kLayout || stream != kStream) return false;
        in.setVersion(kStream);
        QByteArray key;
        quint32 count = 0;
        in >> key >> count;
        if (in.status() != QDataStream::Ok || key != m_key || count != quint32(m_pictures.size())) return false;
        std::vector<QPixmap> read;
        for (const KeptPicture& p : m_pictures) {
            qint32 w = 0, h = 0;
            quint32 ratio = 0;
            QByteArray id;
            in >> w >> h >> ratio >> id;
            if (in.status() != QDataStream::Ok || ratio == 0 || id != p.id.toUtf8() || w != p.size.width()
                || h != p.size.height())
                return false;
            // Rows of four bytes a pixel, one after another, as the image keeps them.
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull() || image.bytesPerLine() != qsizetype(w) * 4) return false;
            const qsizetype bytes = image.sizeInBytes();
            if (in.readRawData(reinterpret_cast<char*>(image.bits()), int(bytes)) != bytes) return false;
            image.setDevicePixelRatio(ratio / 1000.0);
            read.push_back(QPixmap::fromImage(std::move(image)));
        }
        if (in.status() != QDataStream::Ok || !in.atEnd()) return false;
        m_ready = std::move(read);
        return true;
    }

    void drawAndKeep()
    {
        bool keepable = !m_key.isEmpty();
        std::vector<QImage> images;
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            const KeptPicture& p = m_pictures[i];
            m_ready[i] = p.maker();
            if (!keepable) continue;
            images.push_back(m_ready[i].toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
            // A drawing not of its size is not kept: a later start would not take it.
            if (images.back().size() != p.size) keepable = false;
        }
        if (!keepable) return;
        const Descriptor folder(openCacheFolder());
        if (!folder.ok()) return;
        writeKept(folder.get(), m_file, [&](QDataStream& out) {
            out << kMagic << kLayout << kStream << m_key << quint32(m_pictures.size());
            for (size_t i = 0; i < images.size(); ++i) {
                const QImage& image = images[i];
                out << qint32(image.width()) << qint32(image.height())
                    << quint32(qRound(image.devicePixelRatio() * 1000)) << m_pictures[i].id.toUtf8();
                for (int y = 0; y < image.height(); ++y)
                    out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
            }
        });
    }

    QString m_file;
    QFont (*m_witness)();
    std::vector<KeptPicture> m_pictures;
    KeptFrom m_from = KeptFrom::NotYet;
    QByteArray m_key;
    std::vector<QPixmap> m_ready;
};

// The sets by their files. Sets never move (map nodes): the pictures'
// makers point at them for the life of the program.
std::map<QString, KeptSet>& sets()
{
    static std::map<QString, KeptSet> s;
    return s;
}

void registerSet(KeptSet& set)
{
    for (size_t i = 0; i < set.pictures().size(); ++i)
        registerPicture(
            set.pictures()[i].id, [&set, i] { return set.take(i); }, [&set, i] { return set.drawAfresh(i); });
}

}  // namespace

void registerKeptPictures(const QString& file, QFont (*witness)(), std::vector<KeptPicture> pictures)
{
    // A set registered again is replaced where it is: what points at it stays good.
    KeptSet set(file, witness, std::move(pictures));
    auto it = sets().find(file);
    if (it == sets().end()) it = sets().emplace(file, std::move(set)).first;
    else it->second = std::move(set);
    registerSet(it->second);
}

void setCacheFolder(const std::optional<QString>& folder) { g_cacheFolder = folder; }

KeptFrom keptPicturesFrom(const QString& file)
{
    const auto it = sets().find(file);
    return it == sets().end() ? KeptFrom::NotYet : it->second.from();
}

void forgetKeptPictures()
{
    for (auto& [file, set] : sets()) {
        set.forget();
        registerSet(set);
    }
}

}  // namespace kit

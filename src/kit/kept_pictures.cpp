#include "kit/kept_pictures.h"

#include "kit/descriptor.h"
#include "kit/own_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <cstring>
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

constexpr char kMagic[] = "torvin kept pictures 1\n";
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

// The cache folder opened, -1 when there is none to keep a file in.
int openCacheFolder()
{
    if (!g_cacheFolder) return openUserCacheFolder();
    if (g_cacheFolder->isEmpty()) return -1;
    return ::open(QFile::encodeName(*g_cacheFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void put32(QByteArray& out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void putBytes(QByteArray& out, const QByteArray& bytes)
{
    put32(out, quint32(bytes.size()));
    out += bytes;
}

// Reads a kept file from its start: each piece taken in turn, null past the end.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    const char* take(qsizetype n)
    {
        if (n < 0 || n > m_bytes.size() - m_at) return nullptr;
        const char* at = m_bytes.constData() + m_at;
        m_at += n;
        return at;
    }
    std::optional<quint32> u32()
    {
        const char* at = take(4);
        if (!at) return std::nullopt;
        return qFromLittleEndian<quint32>(at);
    }
    std::optional<QByteArray> bytes()
    {
        const auto n = u32();
        const char* at = n ? take(qsizetype(*n)) : nullptr;
        if (!at) return std::nullopt;
        return QByteArray(at, qsizetype(*n));
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// The whole of a regular file of the user's in the folder, not followed
// through a link; empty when there is no such file.
QByteArray readOwnFile(int folder, const QByteArray& name)
{
    int fd;
    do {
        fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    const Descriptor file(fd);
    struct stat st;
    if (!file.ok() || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size <= 0
        || st.st_size > kMostBytes)
        return {};
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        got += n;
    }
    return bytes;
}

// Writes the file anew as one whole: into a name of this process's own,
// made for the user alone, then put in the kept one's place.
void writeOwnFile(int folder, const QByteArray& name, const QByteArray& bytes)
{
    const QByteArray part = name + '.' + QByteArray::number(::getpid()) + ".new";
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        do {
            fd = ::openat(folder, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          0600);
        } while (fd < 0 && errno == EINTR);
        // One left by a copy of the same number that ended before renaming it.
        if (fd < 0 && errno == EEXIST) ::unlinkat(folder, part.constData(), 0);
    }
    if (fd < 0) return;
    Descriptor file(fd);
    qsizetype put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + put, size_t(bytes.size() - put));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        put += n;
    }
    const bool whole = put == bytes.size() && file.close();
    if (!whole || ::renameat(folder, part.constData(), folder, name.constData()) != 0)
        ::unlinkat(folder, part.constData(), 0);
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
        const QByteArray bytes = readOwnFile(folder.get(), QFile::encodeName(m_file));
        Reader in(bytes);
        const char* magic = in.take(qsizetype(sizeof kMagic - 1));
        if (!magic || std::memcmp(magic, kMagic, sizeof kMagic - 1) != 0) return false;
        if (in.bytes() != m_key || in.u32() != quint32(m_pictures.size())) return false;
        std::vector<QPixmap> read;
        for (const KeptPicture& p : m_pictures) {
            const auto w = in.u32(), h = in.u32(), ratio = in.u32();
            if (!w || !h || !ratio || *ratio == 0 || in.bytes() != p.id.toUtf8() || int(*w) != p.size.width()
                || int(*h) != p.size.height())
                return false;
            const qsizetype row = qsizetype(*w) * 4;
            const char* pixels = in.take(row * qsizetype(*h));
            if (!pixels) return false;
            QImage image(int(*w), int(*h), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < int(*h); ++y) std::memcpy(image.scanLine(y), pixels + row * y, size_t(row));
            image.setDevicePixelRatio(*ratio / 1000.0);
            read.push_back(QPixmap::fromImage(std::move(image)));
        }
        if (!in.atEnd()) return false;
        m_ready = std::move(read);
        return true;
    }

    void drawAndKeep()
    {
        bool keepable = !m_key.isEmpty();
        QByteArray out(kMagic, qsizetype(sizeof kMagic - 1));
        putBytes(out, m_key);
        put32(out, quint32(m_pictures.size()));
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            const KeptPicture& p = m_pictures[i];
            m_ready[i] = p.maker();
            if (!keepable) continue;
            const QImage image = m_ready[i].toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // A drawing not of its size is not kept: a later start would not take it.
            if (image.size() != p.size) {
                keepable = false;
                continue;
            }
            put32(out, quint32(image.width()));
            put32(out, quint32(image.height()));
            put32(out, quint32(qRound(image.devicePixelRatio() * 1000)));
            putBytes(out, p.id.toUtf8());
            for (int y = 0; y < image.height(); ++y)
                out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
        }
        if (!keepable) return;
        const Descriptor folder(openCacheFolder());
        if (folder.ok()) writeOwnFile(folder.get(), QFile::encodeName(m_file), out);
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

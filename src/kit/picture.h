// Pictures with an identity: every picture the program shows is drawn by a
// function of ours, registered under a name, made once and cached. Code can
// compare two pictures by their identity: a window tells which picture a box
// shows by comparing it with a registered one, not by its pixels.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

class QPainter;

namespace kit {

using PictureMaker = std::function<QPixmap()>;

// One registered picture: its maker and, once asked for, what it drew and
// its size (kept when the drawing is let go, so asking the size does not
// draw it again).
struct PictureEntry {
    PictureMaker maker;
    PictureMaker draw;  // draws it afresh, where the maker hands out a kept drawing
    std::optional<QPixmap> made;
    QSize size;
    quint64 lastUse = 0;
    quint64 order = 0;  // of its registration: a later one replaces it
};

// A handle on a registered picture. Windows take many pictures at load that
// they show later or never (animation frames, pictures swapped in on a
// pick), so the drawing waits until the pixmap or its size is first asked for.
class Picture {
public:
    Picture() = default;
    Picture(QString id, PictureEntry* entry) : m_id(std::move(id)), m_entry(entry) {}
    const QString& id() const { return m_id; }
    const QPixmap& pixmap() const;
    bool isNull() const { return m_id.isEmpty(); }
    // Size in pixels.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    bool operator==(const Picture& o) const { return m_id == o.m_id; }
    bool operator!=(const Picture& o) const { return m_id != o.m_id; }

private:
    QString m_id;
    PictureEntry* m_entry = nullptr;
};

// Registers a maker under an id; a later registration of an id replaces an
// earlier one.
void registerPicture(const QString& id, PictureMaker maker);
// The same for a picture whose maker hands out a drawing kept from before
// (kit/kept_pictures.h), which `draw` draws afresh.
void registerPicture(const QString& id, PictureMaker maker, PictureMaker draw);
// Registers each id with its maker, in turn.
template <std::size_t N>
void registerPictures(std::pair<QString, PictureMaker> (&&pictures)[N])
{
    for (auto& [id, maker] : pictures) registerPicture(id, std::move(maker));
}
// The picture with this id, drawn on first use of its pixmap; a null picture for an unknown id.
Picture picture(const QString& id);
// The picture with this id drawn afresh, the cache left as it is (for
// checks of what a picture draws); a null pixmap for an unknown id.
QPixmap drawPictureAfresh(const QString& id);
// Every registered id, sorted (the gallery renders them all).
QStringList pictureIds();
// The ids registered more than once at start, each once (tests: a look-up
// would take whichever it entered first).
QStringList picturesRegisteredTwiceAtStart();
// Drawn pictures stay cached, so a window shown again does not draw them
// again; above this many bytes the ones used longest ago are let go (drawn
// again if asked for).
constexpr qint64 PictureCacheBytes = 2 << 20;
// Lets go of the pictures used longest ago until the cache holds at most
// `bytes`; returns what it holds then.
qint64 trimPictureCache(qint64 bytes = PictureCacheBytes);

// Draws a pixmap at its size, as QPainter::drawPixmap, in strips of a few
// rows. Qt hands every blend of 96 spans or more (a picture over 95 rows
// drawn through a clip of several rectangles) to the global thread pool in
// pieces and waits for them, which costs more than the blend itself and far
// more on a busy machine; strips keep each blend on the painting thread, and
// the pixels are the same.
void drawPixmapInStrips(QPainter& p, QPoint at, const QPixmap& pixmap);
// The strips' height: a clip of up to four rectangles a row stays under 96
// spans.
constexpr int StripRows = 20;
// True when p lays pixels of this ratio on its device one for one (moved,
// not scaled): only then do strips give the pixels of one draw.
bool drawsOneToOne(const QPainter& p, qreal pixelRatio);

// A picture registered at static initialisation, entered into the registry
// when a look-up first needs it. Ids registered at start are each
// registered once (see picturesRegisteredTwiceAtStart): which is entered
// first is then no matter.
struct PictureRegistration {
    PictureRegistration(const QString& id, PictureMaker maker);
    QString id;
    PictureMaker maker;
    quint64 order;
    mutable bool entered = false;
    mutable const PictureRegistration* next = nullptr;
};

// A file's pictures registered together by one function, run when a look-up
// first needs it: for an id not registered yet, the groups whose ids all
// begin with it (`prefix`, where given) first, then the others in turn
// until one registers the id. A start builds only the main window, which
// then asks for a few of the program's pictures, not all of them.
struct PictureGroup {
    explicit PictureGroup(void (*registerAll)(), const char* prefix = nullptr);
    void (*registerAll)();
    const char* prefix;
    quint64 order;
    mutable bool ran = false;
    mutable const PictureGroup* next = nullptr;
};

// Defines a file's group of pictures:
//     KIT_PICTURES(pictures) { kit::registerPicture(...); ... }
// and one whose every id begins with `prefix`:
//     KIT_PICTURES_OF(pictures, "Форма1.") { ... }
#define KIT_PICTURES_OF(name, prefix)                                 \
    static void name##Registrations();                                \
    static const kit::PictureGroup name(name##Registrations, prefix); \
    void name##Registrations()
#define KIT_PICTURES(name) KIT_PICTURES_OF(name, nullptr)

}  // namespace kit

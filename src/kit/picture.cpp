#include "kit/picture.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace kit {

namespace {
// No pixmap exists before the first use: registration runs at static
// initialisation, before the application object that pixmaps need.
// Entries never move (map nodes), so pictures may point at them for the
// life of the program.
std::map<QString, PictureEntry>& registry()
{
    static std::map<QString, PictureEntry> r;
    return r;
}

// Registrations made at static initialisation, in their order: lists
// through the registrations themselves, their ends constant-initialised
// before any constructor runs. Each is entered into the registry when a
// look-up first needs it, in the order it was made.
const PictureRegistration* g_firstSingle = nullptr;
const PictureRegistration* g_lastSingle = nullptr;
const PictureGroup* g_firstGroup = nullptr;
const PictureGroup* g_lastGroup = nullptr;
quint64 g_order = 0;
// The order of the start registration being entered; 0 outside one.
quint64 g_entering = 0;
quint64 g_lastStartOrder = 0;
QStringList g_twice;

template <class T>
void append(const T& r, const T*& first, const T*& last)
{
    (last ? last->next : first) = &r;
    last = &r;
}

class Entering {
public:
    explicit Entering(quint64 order) : m_was(std::exchange(g_entering, order)) {}
    ~Entering() { g_entering = m_was; }
    Entering(const Entering&) = delete;
    Entering& operator=(const Entering&) = delete;

private:
    quint64 m_was;
};

void enter(const PictureRegistration& s)
{
    s.entered = true;
    const Entering e(s.order);
    registerPicture(s.id, s.maker);
}

void run(const PictureGroup& g)
{
    g.ran = true;
    const Entering e(g.order);
    g.registerAll();
}

bool known(const QString& id) { return registry().count(id) != 0; }

// Enters what the start registered under `id`, if anything; true when it is registered then.
bool enterFor(const QString& id)
{
    for (const PictureRegistration* s = g_firstSingle; s; s = s->next)
        if (!s->entered && s->id == id) enter(*s);
    if (known(id)) return true;
    for (const PictureGroup* g = g_firstGroup; g; g = g->next)
        if (!g->ran && g->prefix && id.startsWith(QString::fromUtf8(g->prefix))) run(*g);
    if (known(id)) return true;
    // The groups that named no beginning, then those that did (whose ids
    // should all have it).
    for (bool named : {false, true}) {
        for (const PictureGroup* g = g_firstGroup; g; g = g->next) {
            if (g->ran || bool(g->prefix) != named) continue;
            run(*g);
            if (known(id)) return true;
        }
    }
    return false;
}

void enterAll()
{
    for (const PictureRegistration* s = g_firstSingle; s; s = s->next)
        if (!s->entered) enter(*s);
    for (const PictureGroup* g = g_firstGroup; g; g = g->next)
        if (!g->ran) run(*g);
}

PictureEntry* find(const QString& id)
{
    auto it = registry().find(id);
    if (it == registry().end()) {
        if (!enterFor(id)) return nullptr;
        it = registry().find(id);
    }
    return &it->second;
}

qint64 g_cachedBytes = 0;
quint64 g_useClock = 0;

qint64 bytesOf(const QPixmap& p) { return qint64(p.width()) * p.height() * std::max(p.depth(), 1) / 8; }

void letGo(PictureEntry& e)
{
    if (!e.made) return;
    g_cachedBytes -= bytesOf(*e.made);
    e.made.reset();
}

void keep(PictureEntry& e, QPixmap p)
{
    e.made = std::move(p);
    e.size = e.made->size();
    g_cachedBytes += bytesOf(*e.made);
}
}  // namespace

PictureRegistration::PictureRegistration(const QString& id, PictureMaker maker)
    : id(id), maker(std::move(maker)), order(++g_order)
{
    g_lastStartOrder = order;
    append(*this, g_firstSingle, g_lastSingle);
}

PictureGroup::PictureGroup(void (*registerAll)(), const char* prefix)
    : registerAll(registerAll), prefix(prefix), order(++g_order)
{
    g_lastStartOrder = order;
    append(*this, g_firstGroup, g_lastGroup);
}

void registerPicture(const QString& id, PictureMaker maker) { registerPicture(id, std::move(maker), {}); }

void registerPicture(const QString& id, PictureMaker maker, PictureMaker draw)
{
    const quint64 order = g_entering ? g_entering : ++g_order;
    PictureEntry& e = registry()[id];
    // Entered late, a start registration does not replace what came after it.
    if (e.order > order) return;
    if (g_entering && e.order && e.order <= g_lastStartOrder && e.order != order && !g_twice.contains(id))
        g_twice << id;
    e.order = order;
    e.maker = std::move(maker);
    e.draw = std::move(draw);
    letGo(e);
    e.size = QSize();
}

Picture picture(const QString& id)
{
    PictureEntry* e = find(id);
    return e ? Picture(id, e) : Picture();
}

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    if (!m_entry) return none;
    if (!m_entry->made) keep(*m_entry, m_entry->maker());
    m_entry->lastUse = ++g_useClock;
    return *m_entry->made;
}

QSize Picture::size() const
{
    if (m_entry && m_entry->size.isValid()) return m_entry->size;
    return pixmap().size();
}

qint64 trimPictureCache(qint64 bytes)
{
    if (g_cachedBytes <= bytes) return g_cachedBytes;
    std::vector<PictureEntry*> made;
    for (auto& [id, e] : registry())
        if (e.made) made.push_back(&e);
    std::sort(made.begin(), made.end(),
              [](const PictureEntry* a, const PictureEntry* b) { return a->lastUse < b->lastUse; });
    for (PictureEntry* e : made) {
        if (g_cachedBytes <= bytes) break;
        letGo(*e);
    }
    return g_cachedBytes;
}

bool drawsOneToOne(const QPainter& p, qreal pixelRatio)
{
    return p.transform().type() <= QTransform::TxTranslate && p.device()
        && p.device()->devicePixelRatio() == pixelRatio;
}

void drawPixmapInStrips(QPainter& p, QPoint at, const QPixmap& pixmap)
{
    const int h = pixmap.height();
    if (h <= StripRows || !drawsOneToOne(p, pixmap.devicePixelRatio())) {
        p.drawPixmap(at, pixmap);
        return;
    }
    for (int y = 0; y < h; y += StripRows)
        p.drawPixmap(at + QPoint(0, y), pixmap, QRect(0, y, pixmap.width(), std::min(StripRows, h - y)));
}

QPixmap drawPictureAfresh(const QString& id)
{
    PictureEntry* e = find(id);
    if (!e) return QPixmap();
    return e->draw ? e->draw() : e->maker();
}

QStringList picturesRegisteredTwiceAtStart()
{
    enterAll();
    return g_twice;
}

QStringList pictureIds()
{
    enterAll();
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

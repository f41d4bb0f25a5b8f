#include "kit/picture.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

namespace kit {

namespace {
// No pixmap exists before the first use: registration runs at static
// initialisation, before the application object that pixmaps need.
// Entries never move (map nodes), so pictures may point at them for the
// life of the program.
std::map<QString, PictureEntry>& entries()
{
    static std::map<QString, PictureEntry> r;
    return r;
}

// Registrations waiting to be entered, in the order they were made: a
// group's function, or one id and its maker.
struct Pending {
    void (*group)() = nullptr;
    QString id;
    PictureMaker maker;
    Pending* next = nullptr;
};
Pending* g_firstPending = nullptr;
Pending* g_lastPending = nullptr;
// Set once the registry was first opened or handed to a worker; until then
// registrations wait.
bool g_opened = false;
// Set while a worker enters the waiting registrations; the first look-up
// waits until it is cleared.
std::atomic<bool> g_handedOver{false};
// Set on the thread entering the waiting registrations: what they register
// goes straight in.
thread_local bool t_entering = false;

void enqueue(Pending* p)
{
    // Made before anything the program's start makes, so that it outlives
    // the worker that fills it.
    entries();
    if (g_lastPending) g_lastPending->next = p;
    else g_firstPending = p;
    g_lastPending = p;
}

void enterPending()
{
    t_entering = true;
    while (Pending* p = g_firstPending) {
        g_firstPending = p->next;
        if (!g_firstPending) g_lastPending = nullptr;
        if (p->group) p->group();
        else registerPicture(p->id, std::move(p->maker));
        delete p;
    }
    t_entering = false;
}

// The worker's registrations are in (waited for), and any left are entered here.
void settleRegistrations()
{
    g_opened = true;
    g_handedOver.wait(true);
    if (g_firstPending) enterPending();
}

std::map<QString, PictureEntry>& registry()
{
    if (!t_entering) settleRegistrations();
    return entries();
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
}  // namespace

namespace {
void keep(PictureEntry& e, QPixmap p)
{
    e.made = std::move(p);
    e.size = e.made->size();
    g_cachedBytes += bytesOf(*e.made);
}
}  // namespace

bool handOverPictures()
{
    if (g_opened) return false;
    g_opened = true;
    if (!g_firstPending) return false;
    g_handedOver = true;
    return true;
}

void enterHandedPictures()
{
    enterPending();
    g_handedOver = false;
    g_handedOver.notify_all();
}

PictureGroup::PictureGroup(void (*registerAll)())
{
    if (!t_entering && !g_opened) enqueue(new Pending{registerAll, {}, {}, nullptr});
    else registerAll();
}

void registerPicture(const QString& id, PictureMaker maker)
{
    if (t_entering) {
        entries()[id].maker = std::move(maker);
        return;
    }
    if (!g_opened) {
        enqueue(new Pending{nullptr, id, std::move(maker), nullptr});
        return;
    }
    PictureEntry& e = registry()[id];
    e.maker = std::move(maker);
    letGo(e);
    e.size = QSize();
}

Picture picture(const QString& id)
{
    auto it = registry().find(id);
    if (it == registry().end()) return {};
    return Picture(id, &it->second);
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
    std::sort(made.begin(), made.end(), [](const PictureEntry* a, const PictureEntry* b) { return a->lastUse < b->lastUse; });
    for (PictureEntry* e : made) {
        if (g_cachedBytes <= bytes) break;
        letGo(*e);
    }
    return g_cachedBytes;
}

QPixmap drawPictureAfresh(const QString& id)
{
    auto it = registry().find(id);
    return it == registry().end() ? QPixmap() : it->second.maker();
}

QStringList pictureIds()
{
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

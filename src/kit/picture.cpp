#include "kit/picture.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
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

// Drawing ahead: the worker draws from copies of the makers and hands each
// pixmap over under the lock; the GUI thread alone touches the registry.
// A picture the worker has not begun when the GUI thread asks for it is
// drawn there and then instead of waited for; the worker starts from the
// end of the list and a window paints from its start, so that the two
// share a window's pictures.
namespace {
struct Ahead {
    std::thread worker;
    std::mutex lock;
    std::condition_variable drawn;
    std::deque<std::pair<PictureEntry*, PictureMaker>> queue;  // not begun
    std::map<PictureEntry*, QPixmap> ready;                     // drawn, not yet taken
    std::vector<PictureEntry*> pending;                         // handed to the worker, not yet taken
    ~Ahead()
    {
        if (worker.joinable()) worker.join();
    }
};
// Made on first use; pictures register at static initialisation, before
// this file's own objects may exist, and look only at the pointer.
Ahead* g_aheadMade = nullptr;
Ahead& ahead()
{
    static Ahead a;
    g_aheadMade = &a;
    return a;
}

bool isAhead(PictureEntry* e)
{
    const auto& pending = ahead().pending;
    return std::find(pending.begin(), pending.end(), e) != pending.end();
}

void drawQueue(Ahead& a)
{
    for (;;) {
        std::pair<PictureEntry*, PictureMaker> job;
        {
            std::lock_guard<std::mutex> l(a.lock);
            if (a.queue.empty()) return;
            job = std::move(a.queue.back());
            a.queue.pop_back();
        }
        QPixmap p = job.second();
        std::lock_guard<std::mutex> l(a.lock);
        a.ready[job.first] = std::move(p);
        a.drawn.notify_all();
    }
}

// The worker's pixmap for `e`, waited for if the worker is drawing it; null
// if it drew none or had not begun it (the caller draws it then).
QPixmap takeAhead(PictureEntry* e)
{
    Ahead& a = ahead();
    QPixmap p;
    {
        std::unique_lock<std::mutex> l(a.lock);
        const auto queued = std::find_if(a.queue.begin(), a.queue.end(), [e](const auto& job) { return job.first == e; });
        if (queued != a.queue.end()) {
            a.queue.erase(queued);
        } else {
            a.drawn.wait(l, [&] { return a.ready.count(e) > 0; });
            p = std::move(a.ready[e]);
            a.ready.erase(e);
        }
    }
    a.pending.erase(std::find(a.pending.begin(), a.pending.end(), e));
    if (a.pending.empty() && a.worker.joinable()) a.worker.join();
    return p;
}

void keep(PictureEntry& e, QPixmap p)
{
    e.made = std::move(p);
    e.size = e.made->size();
    g_cachedBytes += bytesOf(*e.made);
}
}  // namespace

void drawAhead(const QString& prefix)
{
    finishDrawingAhead();
    // Platforms whose pixmaps are images in memory, which Qt lets other
    // threads make.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland") &&
        platform != QLatin1String("offscreen"))
        return;
    std::vector<std::pair<PictureEntry*, PictureMaker>> work;
    for (auto& [id, e] : registry())
        if (id.startsWith(prefix) && !e.made && e.maker) work.emplace_back(&e, e.maker);
    if (work.empty()) return;
    // However the program ends, the worker stops drawing before the
    // application object (and the platform it draws with) goes.
    static const bool joinsAtExit = (qAddPostRoutine(finishDrawingAhead), true);
    Q_UNUSED(joinsAtExit);
    Ahead& a = ahead();
    for (auto& w : work) {
        a.pending.push_back(w.first);
        a.queue.push_back(std::move(w));
    }
    a.worker = std::thread([&a] { drawQueue(a); });
}

void finishDrawingAhead()
{
    if (!g_aheadMade) return;
    Ahead& a = *g_aheadMade;
    if (a.worker.joinable()) a.worker.join();
    for (auto& [e, p] : a.ready)
        if (!e->made && !p.isNull()) keep(*e, std::move(p));
    a.ready.clear();
    a.pending.clear();
}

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
    if (g_aheadMade && isAhead(&e)) takeAhead(&e);  // drawn by the maker replaced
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
    if (!m_entry->made) {
        QPixmap p;
        if (g_aheadMade && !g_aheadMade->pending.empty() && isAhead(m_entry)) p = takeAhead(m_entry);
        if (p.isNull()) p = m_entry->maker();
        keep(*m_entry, std::move(p));
    }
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

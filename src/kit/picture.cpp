#include "kit/picture.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <map>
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

PictureGroup::PictureGroup(void (*registerAll)()) { registerAll(); }

void registerPicture(const QString& id, PictureMaker maker) { registerPicture(id, std::move(maker), {}); }

void registerPicture(const QString& id, PictureMaker maker, PictureMaker draw)
{
    PictureEntry& e = registry()[id];
    e.maker = std::move(maker);
    e.draw = std::move(draw);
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
    auto it = registry().find(id);
    if (it == registry().end()) return QPixmap();
    return it->second.draw ? it->second.draw() : it->second.maker();
}

QStringList pictureIds()
{
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

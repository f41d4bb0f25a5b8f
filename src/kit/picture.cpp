#include "kit/picture.h"

#include <QStringList>
#include <map>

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
}  // namespace

void registerPicture(const QString& id, PictureMaker maker)
{
    PictureEntry& e = registry()[id];
    e.maker = std::move(maker);
    e.made.reset();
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
    if (!m_entry->made) m_entry->made = m_entry->maker();
    return *m_entry->made;
}

QStringList pictureIds()
{
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

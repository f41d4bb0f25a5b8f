#include "kit/picture.h"

#include <QStringList>
#include <map>
#include <optional>

namespace kit {

namespace {
// No pixmap exists before the first use: registration runs at static
// initialisation, before the application object that pixmaps need.
struct Entry {
    PictureMaker maker;
    std::optional<QPixmap> made;
};
std::map<QString, Entry>& registry()
{
    static std::map<QString, Entry> r;
    return r;
}
}  // namespace

void registerPicture(const QString& id, PictureMaker maker) { registry()[id] = Entry{std::move(maker), std::nullopt}; }

Picture picture(const QString& id)
{
    auto it = registry().find(id);
    if (it == registry().end()) return {};
    if (!it->second.made) it->second.made = it->second.maker();
    return Picture(id, *it->second.made);
}

QStringList pictureIds()
{
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

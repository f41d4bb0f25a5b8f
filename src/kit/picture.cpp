#include "kit/picture.h"

#include <QStringList>
#include <map>

namespace kit {

namespace {
struct Entry {
    PictureMaker maker;
    QPixmap made;
    bool done = false;
};
std::map<QString, Entry>& registry()
{
    static std::map<QString, Entry> r;
    return r;
}
}  // namespace

void registerPicture(const QString& id, PictureMaker maker) { registry()[id] = Entry{std::move(maker), {}, false}; }

Picture picture(const QString& id)
{
    auto it = registry().find(id);
    if (it == registry().end()) return {};
    if (!it->second.done) {
        it->second.made = it->second.maker();
        it->second.done = true;
    }
    return Picture(id, it->second.made);
}

QStringList pictureIds()
{
    QStringList ids;
    for (const auto& [id, e] : registry()) ids << id;
    return ids;
}

}  // namespace kit

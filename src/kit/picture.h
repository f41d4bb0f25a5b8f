// Pictures with an identity: every picture the program shows is drawn by a
// function of ours, registered under a name, made once and cached. Code can
// compare two pictures by their identity, as the original compared pictures.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>

namespace kit {

using PictureMaker = std::function<QPixmap()>;

// One registered picture: its maker and, once asked for, what it drew.
struct PictureEntry {
    PictureMaker maker;
    std::optional<QPixmap> made;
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
    int width() const { return pixmap().width(); }
    int height() const { return pixmap().height(); }
    bool operator==(const Picture& o) const { return m_id == o.m_id; }
    bool operator!=(const Picture& o) const { return m_id != o.m_id; }

private:
    QString m_id;
    PictureEntry* m_entry = nullptr;
};

// Registers a maker under an id (done at start-up by static registration).
void registerPicture(const QString& id, PictureMaker maker);
// The picture with this id, drawn on first use of its pixmap; a null picture for an unknown id.
Picture picture(const QString& id);
// Every registered id, sorted (the gallery renders them all).
QStringList pictureIds();

struct PictureRegistration {
    PictureRegistration(const QString& id, PictureMaker maker) { registerPicture(id, std::move(maker)); }
};

}  // namespace kit

// Pictures with an identity: every picture the program shows is drawn by a
// function of ours, registered under a name, made once and cached. Code can
// compare two pictures by their identity, as the original compared pictures.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

namespace kit {

class Picture {
public:
    Picture() = default;
    Picture(QString id, QPixmap pixmap) : m_id(std::move(id)), m_pixmap(std::move(pixmap)) {}
    const QString& id() const { return m_id; }
    const QPixmap& pixmap() const { return m_pixmap; }
    bool isNull() const { return m_id.isEmpty(); }
    // Size in pixels.
    int width() const { return m_pixmap.width(); }
    int height() const { return m_pixmap.height(); }
    bool operator==(const Picture& o) const { return m_id == o.m_id; }
    bool operator!=(const Picture& o) const { return m_id != o.m_id; }

private:
    QString m_id;
    QPixmap m_pixmap;
};

using PictureMaker = std::function<QPixmap()>;

// Registers a maker under an id (done at start-up by static registration).
void registerPicture(const QString& id, PictureMaker maker);
// The picture with this id, made on first use; a null picture for an unknown id.
Picture picture(const QString& id);
// Every registered id, sorted (the gallery renders them all).
QStringList pictureIds();

struct PictureRegistration {
    PictureRegistration(const QString& id, PictureMaker maker) { registerPicture(id, std::move(maker)); }
};

}  // namespace kit

// Pictures drawn once and kept: a set of registered pictures (kit/picture.h)
// whose drawings are kept in one file of the user's cache folder, so that a
// later start reads them instead of drawing them, and the fonts their texts
// are drawn in are never loaded for them. A kept file is trusted only for
// the drawings it was written for, told by its key: this build of the
// program, Qt's version, the screen's pixel ratio, and the face and the
// rendering of the fonts. Any other file, one that does not read whole or
// holds a drawing of another size, is drawn anew and written again; so is
// one someone else could have written (not the user's, or writable by the
// group or others). The file is the user's alone (0600, its folder 0700),
// written whole beside it and put in its place.
#pragma once

#include "kit/picture.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace kit {

struct KeptPicture {
    QString id;
    QSize size;  // the drawing's, in pixels: a kept drawing of another size is not taken
    PictureMaker maker;
};

// Registers the pictures under their ids (as registerPicture does) as one
// set kept in the file `file` of the cache folder. `witness` gives a font
// the program draws its own texts in anyway, a "0" among them, of the face
// the pictures' texts are drawn in: that face and a sample of its rendering
// stand in the key for the fonts of the pictures, whose sizes are then
// never loaded.
void registerKeptPictures(const QString& file, QFont (*witness)(), std::vector<KeptPicture> pictures);

// The cache folder the sets are kept in: unset (nullopt), the user's
// (kit/own_folder.h); tests point it elsewhere, opened as it is, and an
// empty one keeps nothing.
void setCacheFolder(const std::optional<QString>& folder);

// Where a set's drawings came from at its first use since the start.
enum class KeptFrom { NotYet, File, Drawing };
KeptFrom keptPicturesFrom(const QString& file);
// Every set as at a start: not yet read, and its pictures let go (tests).
void forgetKeptPictures();

}  // namespace kit

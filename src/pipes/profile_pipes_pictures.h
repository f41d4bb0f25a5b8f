// The sketches of the profile pipe sections (172 x 176 px, the sizes' boxes
// standing on their lines) and the kinds' thumbnails (16 x 32 px).
#pragma once

#include <QString>

namespace pipes::pictures {

// The sketch ids, named as the window's hidden images.
inline const QString И8638 = QStringLiteral("И8638");
inline const QString И8638_А = QStringLiteral("И8638_А");
inline const QString И_кв = QStringLiteral("И_кв");
inline const QString И_кв1 = QStringLiteral("И_кв1");
inline const QString И_пр = QStringLiteral("И_пр");
inline const QString И_пр1 = QStringLiteral("И_пр1");
inline const QString И8644А = QStringLiteral("И8644А");
inline const QString И8644Б = QStringLiteral("И8644Б");
inline const QString И8644В = QStringLiteral("И8644В");
inline const QString И8646А = QStringLiteral("И8646А");
inline const QString И8646Б = QStringLiteral("И8646Б");
inline const QString И8646В = QStringLiteral("И8646В");

// The thumbnail of the kind of option Опция<suffix> ("00", "0", "1" .. "12").
QString thumbnail(const QString& suffix);

}  // namespace pipes::pictures

// The lookups of the two run-out windows: from the list selections (indexes,
// -1 for a list without a chosen item, and the pitch or size text) to the
// texts of the value labels. Fields shown as cut keep their blanks and their
// comma; fields turned into numbers are written in the locale.
#pragma once

#include <QString>
#include <QStringList>

namespace threads::runout {

// ---- run-outs, undercuts, grooves and chamfers of five thread kinds ----

// Kind: 0 metric, 1 pipe cylindrical, 2 pipe taper, 3 inch taper,
// 4 trapezoidal; side: 0 external, 1 internal; angle of the tool 20°, 30°,
// 45°; undercut normal, reduced; groove type 1, 2; groove normal, narrow.
struct Выбор {
    int kind = -1, side = -1;
    QString key;
    int angle = -1, undercut = -1, grooveType = -1, grooveWidth = -1;
};

struct Тексты {
    QString row;        // the row found ("" when none)
    QString undercut;   // Метка5
    QString runout;     // Метка6
    QString width;      // Метка7
    QString diameter;   // Метка8
    QString chamfer;    // Метка9
    bool note = false;  // Метка11: the width carries the star
};

// Every text is empty when the kind, the side or the key names nothing; a
// value whose governing list has no chosen item stays empty.
Тексты найти(const Выбор& выбор);

// The pitch or size list of a kind (empty for another index).
QStringList размеры(int kind);

// ---- run-outs of fasteners with a metric thread ----

// Side 0 external, 1 internal; run-out normal, short, long; undercut normal,
// short, long; groove of an internal thread normal, narrow.
struct ВыборКрепёжных {
    int side = -1;
    QString key;
    int runout = -1, undercut = -1, groove = -1;
};

struct ТекстыКрепёжных {
    QString runout;    // Метка4
    QString undercut;  // Метка2
    QString diameter;  // Метка9
    QString widthMin;  // Метка5
    QString widthMax;  // Метка6
    QString radius;    // Метка7
};

ТекстыКрепёжных найтиКрепёжных(const ВыборКрепёжных& выбор);

// The 24 pitches of the fasteners' table.
QStringList шагиКрепёжных();

}  // namespace threads::runout

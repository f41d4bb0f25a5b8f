// Sketches of the run-out windows: thread ends with their run-out and
// undercut, and the thread grooves with their widths, diameter and chamfer
// or radius. The windows' value labels stand at the dimension lines.
#pragma once

#include <QString>

namespace threads::drawings {

// 100 x 107. Run-out and undercut: external or internal, cylindrical or taper.
// Undercut dimension above (its text from 0..14 px down, from x 18), run-out
// below (text from y 90).
QString runout(bool internal, bool taper);
// 100 x 107. Groove of type 1 or 2 (taper threads: type 1). Width above
// (text from y 4), diameter on a leader to a shelf at (40, 92), chamfer on
// a shelf at (84, 100).
QString groove(bool internal, int type, bool taper);

// 146 x 130, the fasteners' run-outs: 0 external, 1 internal (undercut above,
// run-out below); 2 external groove, 3 internal groove (smaller width on top,
// larger below it, diameter and radius on shelves at the bottom).
QString fastenerRunout(int index);

}  // namespace threads::drawings

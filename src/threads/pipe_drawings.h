// Drawings of the threads with the 55° profile and of the taper joints of
// the pipe, valve and inch taper threads.
#pragma once

#include "threads/profile_drawings.h"

namespace threads::drawings {

// 212 x 137: two turns of the 55° profile with the pitch at the top, the
// depth on the upper right shelf and the three diameters on shelves below.
QString pipe55(Side);

// External and internal taper threads screwed together, with their words.
QString pipeTaperJoint();   // 333 x 156, 55°, 1°47'24''
QString valveTaperJoint();  // 347 x 155, 55°, 3°26'02'', H1 on a tooth
QString inchTaperJoint();   // 331 x 158, 60°, 1°47'24'', pipe in a coupling

}  // namespace threads::drawings

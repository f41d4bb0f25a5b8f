// The caches of drawings: the pictures decoded for the windows
// (kit/picture.h) and the style's pixmaps, which Qt keeps by size and colour.
#pragma once

namespace kit {

// After a window goes, the caches shrink back, once the event loop turns:
// pictures beyond the cache's size are let go, and the style's drawings go
// with the window they were drawn for (another window draws other sizes and
// colours).
void releaseDrawingsSoon();

}  // namespace kit

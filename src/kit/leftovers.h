// What writes cut short by a kill leave behind: the fresh file a whole
// write puts in its place, never renamed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kit {

// Removes from the folder (opened for reading) the user's own regular
// files named `stem` followed by a tail `isTail` takes for a temporary's.
void removeLeftovers(int folder, const QByteArray& stem, bool (*isTail)(QByteArrayView));

}  // namespace kit

// The program maker's contact address: shown in the About window and used as
// the recipient of its mail link. Change it here only.
#pragma once

namespace info {

inline constexpr char kContactAddress[] = "torvin-calc@example.org";

}  // namespace info

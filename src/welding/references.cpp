/*
 * Looks up a method code's description by linear search, accepting either standard listed for the
 * code.
 */
#include "welding/references.h"

namespace welding {

std::string_view methodDescription(std::string_view standard, std::string_view code)
{
    for (const MethodCode& m : способыСварки)
        if (m.code == code && (m.standards[0] == standard || m.standards[1] == standard)) return m.description;
    return {};
}

}  // namespace welding

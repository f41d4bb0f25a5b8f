// Captions of the equilateral triangle and the regular pentagon, hexagon and
// octagon: one input row, no sketch letters, the tables say the rest.
#include "geometry/figure_captions.h"

namespace figury {

extern const ПодписиФигуры подписи21, подписи30, подписи31, подписи32;

namespace {
const РегистрацияПодписей р21{21, подписи21}, р30{30, подписи30}, р31{31, подписи31}, р32{32, подписи32};
}

}  // namespace figury

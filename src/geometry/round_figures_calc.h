// Shared by the compute routines of the round figures.
#pragma once

#include "geometry/figure_calc.h"

namespace figury {

// The closing check of the round figures: rows 0..последний as their texts
// read back; one below 0 (or at 0 with нольОшибка) ends in the error exit.
// An empty row does not convert and ends there too.
void проверитьНеОтрицательные(Расчет& р, int последний, bool нольОшибка = false);

}  // namespace figury

// The three I-beam windows: ГОСТ 8239-89, the special beams of ГОСТ 19425-74
// (series М and С) and the parallel-flange beams of ГОСТ 26020-83 (series
// Б, Ш, К, Д).
#pragma once

#include "sections/ibeam_window.h"

class Dwutawr_1 : public sections::ОкноДвутавра {
public:
    Dwutawr_1();
    void Form_Load() override;
};

class Dwutawr_2 : public sections::ОкноДвутавра {
public:
    Dwutawr_2();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
};

class Dwutawr_3 : public sections::ОкноДвутавра {
public:
    Dwutawr_3();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::Label Метка13;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6;
};

// The three I-beam windows: ГОСТ 8239-89, the special beams of ГОСТ 19425-74
// (series М and С) and the parallel-flange beams of ГОСТ 26020-83 (series
// Б, Ш, К, Д).
#pragma once

#include "sections/ibeam_window.h"

class IBeams8239Window : public sections::IBeamWindowBase {
public:
    IBeams8239Window();
    void Form_Load() override;
};

class IBeams19425Window : public sections::IBeamWindowBase {
public:
    IBeams19425Window();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
};

class IBeams26020Window : public sections::IBeamWindowBase {
public:
    IBeams26020Window();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::Label Метка13;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6;
};

// The special I-beams of ГОСТ 19425-74: series М (suspended tracks) and С
// (shaft reinforcement).
#pragma once

#include "sections/ibeam_window_base.h"

class IBeams19425Window : public sections::IBeamWindowBase {
public:
    IBeams19425Window();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
};

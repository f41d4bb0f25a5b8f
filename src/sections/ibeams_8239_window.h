// I-beams after ГОСТ 8239-89.
#pragma once

#include "sections/ibeam_window_base.h"

// Adds no controls of its own, as there are no series.
class IBeams8239Window : public sections::IBeamWindowBase {
public:
    IBeams8239Window();
    void Form_Load() override;
};

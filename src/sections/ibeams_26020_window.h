// The parallel-flange I-beams of ГОСТ 26020-83: series Б, Ш, К and Д.
#pragma once

#include "sections/ibeam_window_base.h"

class IBeams26020Window : public sections::IBeamWindowBase {
public:
    IBeams26020Window();
    void Form_Load() override;

    kit::Frame Рамка2;
    kit::Label Метка13;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6;
};

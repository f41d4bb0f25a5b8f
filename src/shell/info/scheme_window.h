// The scheme of a fastener's standard designation, with two worked examples.
#pragma once

#include "kit/controls.h"

class SchemeWindow : public kit::Form {
public:
    SchemeWindow();

    kit::Label Метка1;
    kit::Label Метка5;
    kit::Array<kit::Shape> Форма5;
    kit::Array<kit::Label> Метка2;
    kit::Array<kit::Label> Метка3;
    kit::Label Метка4;
    kit::CommandButton Комманда1;
    kit::Label Метка6;
    kit::ComboBox Комбо1;
    kit::Label Метка7;

    void Form_Load() override;
};

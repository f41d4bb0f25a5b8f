// The help window: topic titles on the left, the chosen topic's text on the right.
#pragma once

#include "kit/controls.h"

class HelpWindow : public kit::Form {
public:
    HelpWindow();

    kit::ListBox Список1;
    kit::Frame Рамка1;
    kit::TextArea Метка1;

    void Form_Load() override;

    // Shows the text of the topic whose title equals the list's text.
    void Подсказки();
};

// The check box.
//
// Event rules:
// - CheckBox: Click when Value changes.
#pragma once

#include "kit/state_button.h"

#include <QCheckBox>

namespace kit {

class CheckBox : public StateButton<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox> {
public:
    CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
};

}  // namespace kit

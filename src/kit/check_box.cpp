/*
 * A check box that raises Click from Qt's toggled signal, so a value changed by code raises it as
 * the user's click does.
 */
#include "kit/check_box.h"

namespace kit {

CheckBox::CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : StateButton(parent, name, place, caption, index)
{
    connect(this, &QCheckBox::toggled, this, [this] { fire(Click); });
}

void CheckBox::setValue(int v)
{
    const bool on = v != 0;
    if (on == isChecked()) return;
    setChecked(on);
    rethrowPending();
}

}  // namespace kit

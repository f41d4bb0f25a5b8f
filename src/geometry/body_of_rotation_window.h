// The body-of-rotation window: the mass of parts built of up to fifteen
// coaxial cylinders and cones, shafts or holes, and the length of the shafts.
#pragma once

#include "geometry/body_of_rotation_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/change_order.h"

#include <vector>

class BodyOfRotationWindow : public kit::Form {
public:
    BodyOfRotationWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Recomputes the mass and the total length from the visible rows.
    void AA();
    void Command1_Click();
    void Command3_Click();
    // The apex angle in degrees of the row being computed; raises a run-time
    // error when its taper text is neither a number nor a list item.
    double Ugol() const;

    kit::CommandButton Command1, Command3;
    kit::Label Метка8;
    kit::TextBox K;
    kit::Label Метка18;
    kit::ComboBox Комбо2;
    kit::Label Метка6;
    kit::TextBox Текст4;
    kit::Label Метка4;
    kit::TextBox Massa;
    kit::Label Метка9;
    kit::Label Метка1, Метка2, Метка3, Метка5, Метка7;
    kit::Array<kit::Frame> Frame1;
    kit::Array<kit::ComboBox> Комбо3;
    kit::Array<kit::TextBox> Текст1, Текст2, Текст3;
    kit::Array<kit::ComboBox> Комбо4;

    // The mass and the length of the shafts; a text that does not read is
    // one still being typed, and says nothing.
    kit::Results результаты{*this, {&Massa, &Текст4}, std::nullopt};

    int последняяСтрока = 0;   // index of the last visible row
    int текущаяСтрока = 0;     // the row being computed
    bool загружается = false;  // Form_Load fills the rows
    static constexpr int наименьшаяВысота = 5205;

private:
    void setRowHeight();
    void заполнитьКонусности(int i);
    // The refusal of a part that cannot be, by the box changed last of those
    // that mend it.
    kit::Failed отказ(const geometry::telow::Body& тело, const std::vector<geometry::telow::Element>& элементы);
    // The boxes of the visible rows: what a fault of the part follows from.
    std::vector<kit::Control*> строки();

    shared::ПорядокИзменений изменения;
};

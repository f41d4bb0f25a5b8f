// The threads section's overview: sample designations that open the window
// of their kind, and reference texts in a scrolled panel.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

class ThreadOverviewWindow : public kit::Form {
public:
    ThreadOverviewWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void Zapusk();
    void AA();

    kit::ListBox Список1;
    kit::ComboBox Комбо1;
    kit::PictureBox Рисунок1;
    kit::Label Метка1;
    kit::ScrollBar ВСкролинг1;
    kit::Label Текст1;
    kit::CommandButton Комманда3, Комманда2, Комманда1;
    kit::Image Picture1;
};

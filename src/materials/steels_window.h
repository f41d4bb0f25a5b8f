// Steels and alloys: grades by class and subclass, the rules of grade
// designation, the main definitions and the symbols of chemical elements,
// one page at a time, chosen from the window's menu bar.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <string_view>

class SteelsWindow : public kit::Form {
public:
    SteelsWindow();

    void Form_Load() override;
    // Hides the four pages.
    void Скрыть();
    void Марки_Click();
    void Обозначения_Click();
    void Определения_Click();
    void Хим_Click();
    void Опция1_Click();
    void Опция2_Click();
    void Опция3_Click();
    void Опция4_Click();
    void N_Click();

    kit::Frame Рамка3;
    kit::OptionButton Опция1, Опция2, Опция3, Опция4;
    kit::Image Стрелка;
    kit::ListBox N, S;
    kit::Label Метка10;
    kit::Frame Рамка2;
    kit::TextArea Текст2;
    kit::Frame Рамка4;
    kit::TextArea Текст1;
    kit::Frame Рамка1;
    kit::PictureBox Рисунок1;
    kit::Label Метка5, Метка1, Метка3;
    kit::Menu* Марки = nullptr;
    kit::Menu* Обозначения = nullptr;
    kit::Menu* Определения = nullptr;
    kit::Menu* Хим = nullptr;

private:
    // Shows one page at its place and gives the window the page's size.
    void показатьСтраницу(kit::Frame& рамка, int ширинаРамки, int высотаРамки, int ширинаОкна, int высотаОкна);
    // The long texts of the two hidden pages are laid out when their page first shows.
    void заполнитьТекст(kit::TextArea& текст, std::string_view содержание, bool& заполнен);
    bool обозначенияЗаполнены = false, определенияЗаполнены = false;
};

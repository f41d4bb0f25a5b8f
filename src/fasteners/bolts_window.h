// Bolts window: hexagon-head bolts of nine standards and T-slot bolts of
// three, each half with its drawing, the batch mass and the designation;
// material and count are shared.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <QObject>

class BoltsWindow : public kit::Form {
public:
    BoltsWindow();

    void Form_Load() override;

    // Handlers, in the window's order.
    void Комбо1_Click();
    void Комбо3_Click();
    void DD1_Click();
    void Комбо4_Click();
    void LL1_Click();
    void ВыборПазовых(int рама);  // Изображение1..3 and Метка14..16
    void DD2_Click();
    void Комбо6_Click();
    void Комбо2_Click();
    void Комбо2_Change();
    void Текст6_Change();
    void Комманда2_Click();

    // Procedures of the hex bolt half.
    void Исполнение();
    void Резьба1();
    void Рисунок();
    void ДлинаРезьбы();
    void AA1();
    void Очистка();
    // Procedures of the T-slot half.
    void Рисунок_1();
    void Условие();
    void AA2();

    kit::PictureBox Рисунок1, Рисунок2;
    kit::Label Метка18;
    kit::ComboBox Комбо2;
    kit::Label Метка5;
    kit::TextBox Текст6;
    kit::CommandButton Комманда2;
    kit::TextBox Параметр1, Параметр2, Lmin, Lmax;

    // Upper panel.
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка4;
    kit::ComboBox Комбо4;
    kit::Label Метка2;
    kit::ComboBox Комбо3;
    kit::Label Метка3;
    kit::ComboBox DD1;
    kit::Label Метка8;
    kit::ComboBox LL1;
    kit::Label Метка7;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::Image И_1, И_2, И_3, И_4, И_5, И_6, И_7, И_02, И_01, И_00;
    kit::Label Метка9, Метка10, Метка11, Метка12, Метка13;

    // Lower panel.
    kit::Label Метка14;
    kit::Image Изображение1;
    kit::Shape Рама1;
    kit::Label Метка15;
    kit::Image Изображение2;
    kit::Shape Рама2;
    kit::Label Метка16;
    kit::Image Изображение3;
    kit::Shape Рама3;
    kit::Image И_12201, И_13152_1, И_13152_2, И_14724;
    kit::Label Метка17;
    kit::ComboBox Комбо6;
    kit::ComboBox DD2;
    kit::Label Метка19;
    kit::TextBox Текст2;
    kit::Label DDD, III, BBB, LLL, MMM, Метка24, Метка26;

    Поверх::КнопкаПоверх пин;

    // Each half's sizes on its drawing, designation and mass.
    kit::Results верх{*this, {&Текст1, &Метка6, &Метка9, &Метка10, &Метка11, &Метка12, &Метка13}, std::nullopt};
    kit::Results низ{*this, {&Текст2, &Метка26, &MMM, &LLL, &BBB, &Метка24, &DDD, &III}, std::nullopt};

private:
    // Gives an image its drawing (named in its Tag) when it is first shown.
    class ЛенивыеРисунки : public QObject {
        bool eventFilter(QObject* o, QEvent* e) override;
    };
    ЛенивыеРисунки m_рисунки;

    bool выбрана(const kit::Shape& рама) const;
    void показатьМалыйРазмер();
    bool малыйРазмер7805() const;
    void нужныМатериалИКоличество();
    void массыБезВвода();
    void обеПоловины();
    bool заполняется = false;  // the window itself puts sizes and lengths into their lists
};

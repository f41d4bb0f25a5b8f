// Cutting conditions: the spindle speed for a cutting speed (or the speed
// for a spindle speed) of turning, drilling, milling and threading, the
// feed rate, the time of the cut, the metal removed and the power;
// recomputed on every change.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "machining/cutting_calc.h"

class CuttingWindow : public kit::Form {
public:
    CuttingWindow();

    void Form_Load() override;
    // Captions, boxes in use and the picture for the operation and units
    // chosen.
    void подписи();
    // Which of v and n is typed, and which computed.
    void режимСкорости();
    // Recomputes every result from the boxes.
    void пересчитать();

    kit::Frame РамкаОперации;
    kit::OptionButton Точение, Сверление, Фрезерование, Резьба;
    kit::Frame РамкаСкорости;
    kit::OptionButton ЗаданаСкорость, ЗаданыОбороты;
    kit::Frame РамкаЕдиниц;
    kit::OptionButton Мм, Дюймы;
    kit::Label МеткаДиаметра;
    kit::TextBox Диаметр;
    kit::Label МеткаСкорости;
    kit::TextBox Скорость;
    kit::Label МеткаОборотов;
    kit::TextBox Обороты;
    kit::Label МеткаПодачи;
    kit::TextBox Подача;
    kit::Label МеткаЗубьев;
    kit::TextBox Зубья;
    kit::Label МеткаГлубины;
    kit::TextBox Глубина;
    kit::Label МеткаШирины;
    kit::TextBox Ширина;
    kit::Label МеткаДлины;
    kit::TextBox Длина;
    kit::Label МеткаПроходов;
    kit::TextBox Проходы;
    kit::Label МеткаNmax;
    kit::TextBox Nmax;
    kit::Label МеткаKc;
    kit::TextBox Kc;
    kit::Label МеткаКпд;
    kit::TextBox Кпд;
    kit::Label МеткаМинутнойПодачи;
    kit::TextBox МинутнаяПодача;
    kit::Label МеткаВремени;
    kit::TextBox Время;
    kit::Label МеткаВремениМинС;
    kit::TextBox ВремяМинС;
    kit::Label МеткаСъёма;
    kit::TextBox Съём;
    kit::Label МеткаМощности;
    kit::TextBox Мощность;
    kit::Label МеткаМощностиДвигателя;
    kit::TextBox МощностьДвигателя;
    kit::Label Ограничено;
    kit::PictureBox Рисунок;
    kit::CommandButton Выход;

    // The red note that nmax held the speed back is a result, not a fault.
    // The computed one of v and n is emptied by the computation itself:
    // which box it is follows the option.
    kit::Results результаты{*this,
                            {&МинутнаяПодача, &Время, &ВремяМинС, &Съём, &Мощность, &МощностьДвигателя, &Ограничено}};

private:
    // The operation chosen: its row of the operations' table.
    int операция() const;
    machining::cutting::Units единицы() const;
    // The box of v or n that shows a result.
    kit::TextBox& вычисленная();
    // The figure the note on nmax names, to send to the calculator.
    QString m_ограничение;
    // The computed one of v and n as last written, and its value unrounded.
    struct Вычислено {
        const kit::TextBox* box = nullptr;
        QString text;
        double value = 0;
    } m_вычислено;
};

// Brazed carbide tips: pick a standard, a designation and a grade; the window
// shows the purpose, drawing, dimensions and execution of the tip and the
// mass of a batch of them.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class CarbideTipsWindow : public kit::Form {
public:
    CarbideTipsWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;

    void Обозначение_Click();
    void Стандарт_Click();
    void МаркаСплава_Click();

    void ГОСТ();
    void Splav();
    void ДляЧего();
    void Показ1();
    void Показ2();
    void Показ3();
    // The mass line. An edit of the count (набор) leaves an emptied count
    // unreported: the user is retyping it.
    void Масса();

    kit::ListBox Обозначение;
    kit::ComboBox Стандарт;
    kit::ComboBox МаркаСплава;
    kit::Image Изображение1;
    kit::Label Метка1;
    kit::Label Назначение;
    kit::Label Метка2;
    kit::Label Исполнение;
    kit::Label Метка3;
    kit::Label Габарит;
    kit::Label Метка4;
    kit::TextBox Текст1;
    kit::Label Метка5;
    kit::Image Picture1;

    // The mass of the batch; a count that does not read, or is too large for
    // a mass, is what to mend.
    kit::Results результаты{*this, {&Метка5}, kit::Failed{QStringLiteral("уточните количество пластин!"), &Текст1}};

    // Empty and the integer 0 both count as 0 in the product.
    double МассаПластины = 0;
    double ПоправкаМассы = 1.0;
    double КоэфСплава = 1.0;
    double МассаПартии = 0;
    // The chosen code has no unit mass in the catalogue.
    bool МассаНеизвестна = false;
    bool пишетОкно = false;  // the window itself puts a grade into its box

private:
    void показатьЗаголовок();
};

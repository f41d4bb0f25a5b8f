// The I-beam windows: one base with the number list, the drawing and its
// dimension labels, the area and the mass block; each window adds its
// series options, its table and its load order.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/ibeams_calc.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

#include <QColor>
#include <QString>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace sections {

struct НастройкаДвутавра {
    QString имя;
    QString заголовок;
    int ширина = 0, высота = 0;  // client area, twips
    int сдвиг = 0;               // the arrangement starts this far down (under a series frame)
    std::span<const IBeamRow> таблица;
    IBeamLayout поля;
    // Sloped inner flange faces: six dimensions, the factor 0.995, the
    // labels (b − s)/4 and r; else parallel faces with one radius.
    bool наклонные = true;
    QColor фон;
    int пинX = 0, пинY = 0;
};

class IBeamWindowBase : public kit::Form {
public:
    explicit IBeamWindowBase(const НастройкаДвутавра& настройка);

    // Looks the number up, writes the drawing labels, the result and the area.
    void AA();

    const НастройкаДвутавра m_настройка;
    БлокМассы блок;
    kit::Label Метка7;
    kit::ComboBox Комбо1;
    kit::Line Строка1;
    kit::Label Метка12;
    kit::TextBox Текст2;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка10;
    std::unique_ptr<kit::Label> Метка5, Метка11;  // sloped flanges only
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;
    // The drawing's labels, the area and the mass or length.
    kit::Results результаты{*this, {}, std::nullopt};

protected:
    // The series option's Click: the list of the series, its first number.
    void заполнить(std::span<const std::string_view> список);
    // Font and colours once the window's own controls exist.
    void оформить();
    // Paints the background of each control.
    static void красить(std::initializer_list<kit::Control*> controls, const QColor& цвет);
    // The start of each window's Form_Load: the background, the pin and the mass block.
    void начатьЗагрузку();
};

}  // namespace sections

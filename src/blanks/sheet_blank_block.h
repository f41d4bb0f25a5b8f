// The blank's side of the sheet windows (Лист (заготовка), Лист (круг,
// кольцо)): "Теоретическая заготовка", the frame "Заготовка" with five rows
// of a caption and a box (the blank's three sizes, its mass and the mass for
// costing), "Считать", "Выход", the note and the hidden flag of a blank
// computed (Проверка1). A window builds it after its finished sizes, so that
// the Tab order runs on into it, with its places, its rows' names and
// captions and its own colours, and wires "Теоретическая заготовка" and
// "Считать"; the block gives what both windows show and do alike.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <QColor>
#include <QString>
#include <array>

namespace blanks {

// A row: its caption and its box, names and texts in UTF-8.
struct СтрокаЗаготовки {
    const char* имяПодписи;
    kit::Tw местоПодписи;
    const char* подпись;
    const char* имяПоля;
    kit::Tw местоПоля;
};

struct РаскладкаЗаготовки {
    kit::Tw теория, рамка;  // Комманда3, Рамка2
    std::array<СтрокаЗаготовки, 5> строки;
    kit::Tw считать, выход;  // Комманда2, Комманда1
    kit::Tw примечание;      // Метка12
    QString текстПримечания;
    QColor фонРамки, фонСчитать;
};

class БлокЗаготовкиЛиста {
public:
    БлокЗаготовкиЛиста(kit::Form* окно, const РаскладкаЗаготовки& раскладка);
    БлокЗаготовкиЛиста(const БлокЗаготовкиЛиста&) = delete;
    БлокЗаготовкиЛиста& operator=(const БлокЗаготовкиЛиста&) = delete;

    kit::CommandButton Комманда3;
    kit::Frame Рамка2;
    std::array<kit::Label, 5> подписи;
    std::array<kit::TextBox, 5> поля;  // the sizes take numbers; the masses, numbers or nothing
    kit::CommandButton Комманда2, Комманда1;
    kit::Label Метка12;
    kit::CheckBox Проверка1;
};

}  // namespace blanks

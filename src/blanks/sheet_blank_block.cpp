/*
 * Builds the controls shared by the sheet windows from a layout given by the window, and sets the
 * behaviour they have in common. The frame comes first, then its five captions and five boxes as
 * its children, then the buttons, the note and a hidden check box that serves as a flag. The
 * owning window attaches its own handlers to the two computing buttons; closing is wired here.
 */
#include "blanks/sheet_blank_block.h"

#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace blanks {

namespace {

// Returning a braced list builds the control directly in its array element, with no copy or move.
kit::Label подпись(kit::Frame& рамка, const СтрокаЗаготовки& с)
{
    return {&рамка, QString::fromUtf8(с.имяПодписи), с.местоПодписи, QString::fromUtf8(с.подпись)};
}

kit::TextBox поле(kit::Frame& рамка, const СтрокаЗаготовки& с)
{
    return {&рамка, QString::fromUtf8(с.имяПоля), с.местоПоля};
}

}  // namespace

БлокЗаготовкиЛиста::БлокЗаготовкиЛиста(kit::Form* окно, const РаскладкаЗаготовки& р)
    : Комманда3(окно, QStringLiteral("Комманда3"), р.теория, QStringLiteral("Теоретическая заготовка")),
      Рамка2(окно, QStringLiteral("Рамка2"), р.рамка, QStringLiteral("Заготовка")),
      подписи{{подпись(Рамка2, р.строки[0]), подпись(Рамка2, р.строки[1]), подпись(Рамка2, р.строки[2]),
               подпись(Рамка2, р.строки[3]), подпись(Рамка2, р.строки[4])}},
      поля{{поле(Рамка2, р.строки[0]), поле(Рамка2, р.строки[1]), поле(Рамка2, р.строки[2]), поле(Рамка2, р.строки[3]),
            поле(Рамка2, р.строки[4])}},
      Комманда2(окно, QStringLiteral("Комманда2"), р.считать, QStringLiteral("Считать")),
      Комманда1(окно, QStringLiteral("Комманда1"), р.выход, QStringLiteral("Выход")),
      Метка12(окно, QStringLiteral("Метка12"), р.примечание, р.текстПримечания),
      Проверка1(окно, QStringLiteral("Проверка1"), {0, 0, 200, 200})
{
    Рамка2.setBackColor(р.фонРамки);
    for (kit::Label& l : подписи) l.setTransparent(true);
    for (kit::Label* l : {&подписи[4], &Метка12}) l->setWordWrap(true);
    Метка12.setForeColor(QColor(255, 255, 255));  // the title-bar text colour of the classic scheme
    Комманда3.setBackColor(QColor(255, 192, 192));
    Комманда2.setBackColor(р.фонСчитать);
    Комманда1.setBackColor(QColor(255, 128, 128));
    Проверка1.setVisible(false);
    for (kit::TextBox& t : поля) t.setAlignment(kit::AlignCenter);
    for (int i = 0; i < 3; ++i) shared::filterKeys(поля[i], НаборЧисло);
    for (int i = 3; i < 5; ++i) {
        // The handler keeps a pointer to the array element, which stays good because the block
        // can't be copied or assigned. The last two boxes refuse typing through the empty key set,
        // and a double click sends their text to the calculator.
        kit::TextBox* t = &поля[i];
        shared::filterKeys(*t, НаборПусто);
        t->DblClick = [t] { ВКалькулятор(t->Text()); };
    }
    Комманда1.Click = [окно] { окно->Unload(); };
}

}  // namespace blanks

// Always on top: the switch `ПоверхОкон` (module Поверх), the on-top pin
// `КнопкаПоверх` that the main window and the section windows carry, and the
// label form of the switch of the two cylinder windows.
//
// A section window adds the pin with one member and one call:
//
//   class SheetsWindow : public kit::Form {
//       Поверх::КнопкаПоверх пин{this, 4440, 60};          // Рисунок3 + Проверка1
//       void Form_Load() override { пин.начать(true); ... }  // starts on top
//   };
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <QObject>
#include <QString>

namespace Поверх {

// Puts the window above all other windows (without moving, sizing or
// activating it) or back among them (where it may be activated).
void ПоверхОкон(kit::Form& окно, bool поверх);

// The tooltips of the pin.
inline const QString ПодсказкаВключить = QStringLiteral("Поверх всех окон /включить");
inline const QString ПодсказкаВыключить = QStringLiteral("Поверх всех окон /выключить");

// The on-top pin: a borderless 380 x 380 twip picture box showing bitmaps
// 106..109 and a hidden check box holding the state (checked: on top).
// Press shows the pressed picture of the present state, release the raised
// picture of the state about to be set, the click flips the state and calls
// ПоверхОкон; moving over it sets the tooltip.
class КнопкаПоверх {
public:
    // The picture box at (left, top) twips; names as the window gives them.
    КнопкаПоверх(kit::Form* окно, int left, int top, const QString& имяРисунка = QStringLiteral("Рисунок3"),
                 const QString& имяПроверки = QStringLiteral("Проверка1"), const QString& подписьПроверки = QString());
    КнопкаПоверх(const КнопкаПоверх&) = delete;
    КнопкаПоверх& operator=(const КнопкаПоверх&) = delete;

    // The start state, from the window's Form_Load: the state box, the
    // ПоверхОкон call and the raised picture (106 on top, 107 not).
    void начать(bool поверх);

    bool поверх() const { return Проверка.Value() == 1; }

    kit::PictureBox Рисунок;
    kit::CheckBox Проверка;

private:
    kit::Form* m_окно;
};

// The texts of the label switch: its caption and tooltip while the window is
// not on top (the next click switches it on), while it is on top, and at load.
struct ТекстыМеткиПоверх {
    QString подписьВключить, подсказкаВключить;
    QString подписьОтключить, подсказкаОтключить;
    QString подписьПриЗагрузке, подсказкаПриЗагрузке;
};

// The label switch of the two cylinder windows: a label with a hidden check
// box (checked: NOT on top). A click flips the state and the texts; a press
// turns the label red, the mouse over it gives it the window colour, the
// mouse over the window's own surface gives back its pink.
class МеткаПоверх : private QObject {
public:
    МеткаПоверх(kit::Form* окно, const kit::Tw& место, const ТекстыМеткиПоверх& тексты,
                const QString& имяМетки = QStringLiteral("Метка9"),
                const QString& имяПроверки = QStringLiteral("Проверка1"));
    МеткаПоверх(const МеткаПоверх&) = delete;
    МеткаПоверх& operator=(const МеткаПоверх&) = delete;

    // From Form_Load: state box checked, the load texts and the pink; the
    // window stays a normal one (no call is made).
    void начать();

    bool поверх() const { return Проверка.Value() == 0; }

    static QColor цвет() { return QColor(255, 192, 192); }
    static QColor цветНажатия() { return QColor(255, 0, 0); }

    kit::Label Метка;
    kit::CheckBox Проверка;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    kit::Form* m_окно;
    ТекстыМеткиПоверх m_тексты;
};

}  // namespace Поверх

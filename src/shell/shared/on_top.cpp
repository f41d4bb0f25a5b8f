/*
 * Switches a window between staying on top and lying among the others, and runs the two controls
 * that do so by mouse. Each control keeps its state in a hidden check box, with opposite meanings:
 * checked is on top for the pin, not on top for the label. A click reads the box, calls ПоверхОкон
 * and then writes the box. начать has to set the box, and with it the first picture or texts,
 * before the first click.
 */
#include "shell/shared/on_top.h"

#include "kit/picture.h"

#include <QApplication>
#include <QEvent>

namespace Поверх {

namespace {
kit::Picture рисунок(int номер) { return kit::picture(QStringLiteral("bitmap%1").arg(номер)); }
}  // namespace

void ПоверхОкон(kit::Form& окно, bool поверх)
{
    окно.setOnTop(поверх);
    // Coming back among the normal windows does not leave activation alone.
    if (!поверх && окно.isVisible()) окно.activateWindow();
}

// ---------------------------------------------------------------- the pin

КнопкаПоверх::КнопкаПоверх(kit::Form* окно, int left, int top, const QString& имяРисунка, const QString& имяПроверки,
                           const QString& подписьПроверки)
    : Рисунок(окно, имяРисунка, {left, top, 380, 380}),
      Проверка(окно, имяПроверки, {left, top, 1215, 255}, подписьПроверки.isNull() ? имяПроверки : подписьПроверки),
      m_окно(окно)
{
    Рисунок.setBorder(false);
    Рисунок.setBackColor(kit::windowColor());
    Проверка.setVisible(false);

    // The handlers hold this, so the pin must stay at the address where it was built; its deleted
    // copy operations see to that.
    Рисунок.MouseDown = [this](int, int, double, double) { Рисунок.setPicture(рисунок(поверх() ? 108 : 109)); };
    // Relies on running before Click: поверх() still gives the old state, so a pin that is on top
    // (107) already shows the picture for off. With the flip done first, the picture would be the
    // wrong one.
    Рисунок.MouseUp = [this](int, int, double, double) { Рисунок.setPicture(рисунок(поверх() ? 107 : 106)); };
    Рисунок.Click = [this] {
        if (поверх()) {
            ПоверхОкон(*m_окно, false);
            Проверка.setValue(0);
        } else {
            ПоверхОкон(*m_окно, true);
            Проверка.setValue(1);
        }
    };
    Рисунок.MouseMove = [this](int, int, double, double) {
        Рисунок.setToolTipText(поверх() ? ПодсказкаВыключить : ПодсказкаВключить);
    };
}

void КнопкаПоверх::начать(bool поверх)
{
    Проверка.setValue(поверх ? 1 : 0);
    ПоверхОкон(*m_окно, поверх);
    // The parameter hides the method of the same name, so the picture follows the argument. No
    // mouse event has come yet to draw one.
    Рисунок.setPicture(рисунок(поверх ? 106 : 107));
}

// ---------------------------------------------------------------- the label switch

МеткаПоверх::МеткаПоверх(kit::Form* окно, const kit::Tw& место, const ТекстыМеткиПоверх& тексты,
                         const QString& имяМетки, const QString& имяПроверки)
    : Метка(окно, имяМетки, место),
      Проверка(окно, имяПроверки, {место.left, место.top, 1215, 255}, имяПроверки),
      m_окно(окно),
      m_тексты(тексты)
{
    Проверка.setVisible(false);
    Метка.setAlignment(kit::AlignCenter);

    Метка.Click = [this] {
        // Checked means not on top, so this branch switches on top on, and the texts it sets offer
        // to switch it off.
        if (Проверка.Value() == 1) {
            ПоверхОкон(*m_окно, true);
            Проверка.setValue(0);
            Метка.setCaption(m_тексты.подписьОтключить);
            Метка.setToolTipText(m_тексты.подсказкаОтключить);
        } else {
            ПоверхОкон(*m_окно, false);
            Проверка.setValue(1);
            Метка.setCaption(m_тексты.подписьВключить);
            Метка.setToolTipText(m_тексты.подсказкаВключить);
        }
    };
    Метка.MouseDown = [this](int, int, double, double) { Метка.setBackColor(цветНажатия()); };
    Метка.MouseMove = [this](int, int, double, double) { Метка.setBackColor(kit::windowColor()); };
    // The mouse over the window's own surface: its Form_MouseMove, seen here.
    окно->client()->installEventFilter(this);
}

void МеткаПоверх::начать()
{
    // With the box checked, the first click takes the switching-on branch and replaces the load
    // texts.
    Проверка.setValue(1);
    Метка.setCaption(m_тексты.подписьПриЗагрузке);
    Метка.setToolTipText(m_тексты.подсказкаПриЗагрузке);
    Метка.setBackColor(цвет());
}

bool МеткаПоверх::eventFilter(QObject* watched, QEvent* event)
{
    // Comparing the colour first spares the label a new background on every mouse move over the
    // surface.
    if (event->type() == QEvent::MouseMove && watched == m_окно->client() && m_окно->eventsEnabled()
        && Метка.BackColor() != цвет())
        Метка.setBackColor(цвет());
    // The event is only watched: returning false lets the window handle it as usual.
    return false;
}

}  // namespace Поверх

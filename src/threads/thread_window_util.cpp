/*
 * Gives the thread windows their common frame, fonts and exit button, and moves texts and numbers
 * in and out of their lists. Windows call the styling helpers while they are built and the list
 * helpers when they load or compute.
 */
#include "threads/thread_window_util.h"

#include "kit/results.h"
#include "kit/style.h"
#include "threads/thread_texts.h"

namespace threads {

void оформитьОкно(kit::Form& окно, double points)
{
    окно.setBorderStyle(kit::Form::FixedSingle);
    окно.setMaxButton(false);
    const QFont f = kit::font(QStringLiteral("MS Sans Serif"), points, true);
    окно.client()->setFont(f);
    // Reaches the controls that exist at this moment, so a font set earlier on one of them is
    // overwritten here.
    for (QWidget* w : окно.client()->findChildren<QWidget*>()) w->setFont(f);
}

void кнопкаВыход(kit::CommandButton& кнопка, kit::Form& окно)
{
    кнопка.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    кнопка.setBackColor(kit::RGB(255, 128, 128));
    // The handler keeps a reference, so the window must outlive its button.
    кнопка.Click = [&окно] { окно.Unload(); };
}

void выбратьТекст(kit::ListBox& список, const QString& text)
{
    for (int i = 0; i < список.ListCount(); ++i)
        if (список.List(i) == text) {
            // The first match ends the search, so of two equal texts the upper one is picked.
            список.setListIndex(i);
            return;
        }
}

void подсказки(std::initializer_list<Подсказка> список)
{
    for (const Подсказка& п : список) {
        п.label->setTransparent(true);
        if (п.tip) п.label->setToolTipText(QString::fromUtf8(п.tip));
    }
}

double числоВыбранного(const kit::ListBox& список)
{
    // Thrown before the conversion, so that an empty pick is not read as a number.
    if (список.Text().isEmpty()) throw kit::Incomplete{};
    return числоСписка(список.Text());
}

}  // namespace threads

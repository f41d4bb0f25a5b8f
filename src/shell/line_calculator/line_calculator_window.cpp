/*
 * Runs a small borderless calculator window: Enter in Текст1 sends the expression through Равно()
 * to a Calc, and the result appears in Текст2 and the expression in the history Список2. The
 * constructor sets the looks and wires the handlers, but Form_Load creates the evaluator and the
 * tray object, so handlers that use them need the form loaded. Проверка1 (on top) and Проверка2
 * (normal size) hold the state that button pictures and tips are read from. Pointer moves over a
 * button light it, moves over the bare form reset the strip through Кнопки(), and fMove() drags
 * the window.
 */
#include "shell/line_calculator/line_calculator_window.h"

#include "kit/keys.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/clipboard.h"
#include "kit/text_entry.h"
#include "shell/line_calculator/line_calculator_pictures.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/on_top.h"
#include "shell/shared/send_to_calculator.h"

#include <QCursor>
#include <cmath>

namespace shell {

namespace {

const QString kSorry = QStringLiteral("Извините, но ...");
constexpr int kNormalHeight = 2650, kCompactHeight = 1330, kWidth = 4220;
// Each bottom line lies 10 units above the matching window height, so it stays visible at the
// lower edge; change the pairs together.
constexpr int kBottomNormal = 2640, kBottomCompact = 1320;

kit::Picture holder(const QString& name) { return kit::picture(form46pictures::id(name)); }

// The result to at most `decimals` decimals, half away from zero on the
// value as its text reads, without trailing zeros: the patterns "0",
// "0.#" ... "0.######".
QString formatDecimals(double value, int decimals)
{
    // Digits past the fifteenth significant one are not part of the result.
    const double magnitude = value == 0 ? 0 : std::floor(std::log10(std::fabs(value))) + 1;
    // Caps the decimals so that whole and decimal digits together stay within fifteen.
    // 12345678901.5 has magnitude 11, so at most 4 decimals are left even when 6 are asked for.
    // Values below 1 have a magnitude of 0 or less, which counts as 0, and from sixteen whole
    // digits on no decimals remain.
    const int shown = std::max(0, std::min(decimals, 15 - int(std::max(0.0, magnitude))));
    const double r = Модуль1::ОкруглитьДоПоТексту(value, shown);
    // A value that rounds to zero from either side gives a plain "0", with no minus sign and no
    // decimals.
    if (r == 0) return QStringLiteral("0");
    QString s = QString::number(r, 'f', shown);
    // Only a text with a point may lose its zeros: "2.50" becomes "2.5" and "3.00" becomes "3",
    // but "100" must stay whole.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // Comes last, because the trimming above looks for the point that QString::number() writes.
    s.replace(QLatin1Char('.'), kit::decimalSign());
    return s;
}

}  // namespace

LineCalculatorWindow::LineCalculatorWindow() : kit::Form(QStringLiteral("Форма46"))
{
    setCaption(QStringLiteral("Строчный калькулятор"));
    setBorderStyle(BorderNone);
    setBackColor(QColor(0xE0, 0xE0, 0xE0));
    setWindowIcon(QIcon(kit::picture(form46pictures::iconId()).pixmap()));
    setWidth(kWidth);
    setHeight(kNormalHeight);

    Текст1.setToolTipText(QStringLiteral("Поле ввода выражения"));
    // The empty item means no rounding. The choices stay within the range of 0 to 6 that Равно()
    // accepts.
    Комбо1.AddItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                     QStringLiteral("5"), QStringLiteral("6")});
    Комбо1.setToolTipText(QStringLiteral("Количество знаков после запятой"));
    Текст2.setAlignment(kit::AlignRight);
    Текст2.setToolTipText(QStringLiteral("Результат"));
    // Without tracking, Qt reports moves over a widget only while a button is held, and passing
    // over the result would not reach the handler below.
    Текст2.setMouseTracking(true);
    Список2.setToolTipText(QStringLiteral("История выражений"));
    // Never shown: it holds the rewritten expression on its way from Равно() to the evaluator.
    Текст3.setVisible(false);
    // The two state boxes are kept out of view and out of the user's reach.
    Проверка1.setVisible(false);
    Проверка2.setVisible(false);

    for (kit::Line* l : {&Строка3, &Строка4}) {
        l->setBorderColor(QColor(0xFF, 0xFF, 0xFF));
        l->setBorderWidth(2);
    }
    for (kit::Line* l : {&Строка1, &Строка2}) {
        l->setBorderColor(QColor(0x40, 0x40, 0x40));
        l->setBorderWidth(2);
    }

    // These first pictures must agree with the state Form_Load sets, on top and normal size, hence
    // the "в" and "м" endings.
    кн_1_1.setPicture(holder(QStringLiteral("кн_1_0")));
    кн_2.setPicture(holder(QStringLiteral("кн_2_1в")));
    кн_3.setPicture(holder(QStringLiteral("кн_3_1м")));
    кн_4.setPicture(holder(QStringLiteral("кн_4_1")));
    кн_5.setPicture(holder(QStringLiteral("кн_5_1")));
    кн_6.setPicture(holder(QStringLiteral("кн_6_1")));
    кн_8.setPicture(holder(QStringLiteral("кн_8_1")));
    кн_7.setPicture(holder(QStringLiteral("кн_7_1")));

    // Read on each event and not once at wiring, so the pictures and tips follow the current state
    // of the two boxes.
    const auto onTop = [this] { return Проверка1.Value() == 1; };
    const auto normalSize = [this] { return Проверка2.Value() == 1; };
    const auto fixed = [](const char* s) { return [t = QString::fromUtf8(s)] { return t; }; };

    wireButton(кн_1_1, fixed("кн_1_2"), fixed("кн_1_3"), fixed(" Открыть основной калькулятор "));
    wireButton(
        кн_2, [=] { return QString::fromUtf8(onTop() ? "кн_2_2в" : "кн_2_2о"); },
        [=] { return QString::fromUtf8(onTop() ? "кн_2_3в" : "кн_2_3о"); },
        [=] {
            return QString::fromUtf8(onTop() ? " Поверх всех окон / отключить " : " Поверх всех окон / включить ");
        });
    wireButton(
        кн_3, [=] { return QString::fromUtf8(normalSize() ? "кн_3_2м" : "кн_3_2н"); },
        [=] { return QString::fromUtf8(normalSize() ? "кн_3_3м" : "кн_3_3н"); },
        [=] { return QString::fromUtf8(normalSize() ? " Минимизировать " : " Нормальный размер "); });
    wireButton(кн_4, fixed("кн_4_2"), fixed("кн_4_3"), fixed(" Копировать результат в буфер обмена "));
    wireButton(кн_5, fixed("кн_5_2"), fixed("кн_5_3"), fixed(" Вставить в выражение "));
    wireButton(кн_6, fixed("кн_6_2"), fixed("кн_6_3"), fixed(" Очистить историю выражений "));
    wireButton(кн_8, fixed("кн_8_2"), fixed("кн_8_3"), fixed(" Свернуть "));
    wireButton(кн_7, fixed("кн_7_2"), fixed("кн_7_3"), fixed(" Выход "));

    // Back to the main calculator, which loads afresh.
    кн_1_1.Click = [this] {
        kit::Form* main = kit::forms::instance(QStringLiteral("Форма1"));
        // Without a main form this window stays open, as the only one left to the user.
        if (!main) return;
        main->Show();
        Unload();
    };
    кн_2.Click = [this] {
        // The picture is not touched here: the next pointer move over the button asks onTop()
        // again and shows the one for the new state.
        Проверка1.setValue(Проверка1.Value() == 1 ? 0 : 1);
        Поверх::ПоверхОкон(*this, Проверка1.Value() == 1);
    };
    кн_3.Click = [this] { setCompact(Проверка2.Value() == 1); };
    кн_4.Click = [this] {
        kit::clearClipboard();
        kit::setClipboardText(Текст2.Text());
    };
    // The clipboard's text as the box takes a paste (a line end left off, a
    // text with a break inside refused).
    кн_5.Click = [this] {
        // The admitted text goes to the end of the expression, wherever the caret is; refused text
        // leaves the expression as it was.
        if (const auto t = kit::admitted(Текст1, kit::clipboardText(), kit::Entry::Pasted))
            Текст1.setText(Текст1.Text() + *t);
    };
    кн_6.Click = [this] {
        Список2.Clear();
        // The expression being typed goes too, not just the history.
        Текст1.setText(QString());
        Текст1.SetFocus();
    };
    кн_8.Click = [this] {
        if (!TrayIcon::available()) {
            // No notification area to come back from: minimise instead.
            showMinimized();
            return;
        }
        // The icon is given its window, picture and tip before Add() puts it up, and the window
        // hides last, once its way back has been set up.
        cTray->setHwnd(this);
        cTray->setIcon(windowIcon());
        cTray->setToolTipText(QStringLiteral("Строчный калькулятор"));
        cTray->Add();
        Hide();
    };
    кн_7.Click = [this] {
        // The tray object is used before Unload(), because Form_Unload releases it.
        cTray->Delete();
        Unload();
    };

    Текст1.KeyPress = [this](int& key) {
        if (key == kit::vbKeyReturn) Равно();
    };
    Текст2.MouseMove = [this](int button, int, double, double) {
        // The result box covers part of a window that has no title bar, so it passes moves on for
        // dragging, as the history list does.
        fMove(button);
        focusExpression();
    };
    // Send the result to register X of the main calculator.
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };
    Список2.MouseMove = [this](int button, int, double, double) {
        fMove(button);
        Список2.setToolTipText(QStringLiteral("История выражений"));
        focusExpression();
    };
    Список2.DblClick = [this] {
        // The history keeps expressions as typed, so one returns in its original letter case. It
        // is evaluated only when Enter is pressed.
        Текст1.setText(Список2.Text());
        Текст1.SetFocus();
    };
    // A new number of decimals counts from the next evaluation; the result on show is not
    // reformatted.
    Комбо1.Click = [this] { Текст1.SetFocus(); };
}

LineCalculatorWindow::~LineCalculatorWindow() = default;

// Takes functions and not plain names because the pictures and tips of кн_2 and кн_3 depend on the
// state at the time of the event.
void LineCalculatorWindow::wireButton(kit::Image& button, const std::function<QString()>& hover,
                                      const std::function<QString()>& pressed, const std::function<QString()>& tip)
{
    kit::Image* b = &button;
    button.MouseMove = [this, b, hover, tip](int, int, double, double) {
        // Кнопки() resets this button as well, so it must run before the hover picture is set. For
        // the other buttons the reset comes from Form_MouseMove, when the pointer crosses the bare
        // form.
        if (b == &кн_1_1) Кнопки();
        show(*b, hover());
        b->setToolTipText(tip());
    };
    // No release handler is wired: the pressed picture stays until the next move shows the hover
    // one or Кнопки() resets it.
    button.MouseDown = [this, b, pressed](int, int, double, double) { show(*b, pressed()); };
}

void LineCalculatorWindow::show(kit::Image& button, const QString& name) { button.setPicture(holder(name)); }

// The picture on a button is the only record of whether it is lit or pressed, so Кнопки() asks by
// comparing pictures.
bool LineCalculatorWindow::shows(const kit::Image& button, const QString& name) const
{
    return button.picture() == holder(name);
}

void LineCalculatorWindow::Form_Load()
{
    // A pitch of 400 from the left edge; the last two are set apart at the right, with кн_7
    // outermost although it is listed before кн_8.
    for (auto [button, left] : {std::pair{&кн_1_1, 120},
                                {&кн_2, 520},
                                {&кн_3, 920},
                                {&кн_4, 1320},
                                {&кн_5, 1720},
                                {&кн_6, 2120},
                                {&кн_7, 3720},
                                {&кн_8, 3320}})
        button->Move(left, 120);
    // Sets the state boxes and the window itself together, since changing a box alone neither
    // raises nor resizes the window.
    Проверка1.setValue(1);
    Проверка2.setValue(1);
    Поверх::ПоверхОкон(*this, true);
    setHeight(kNormalHeight);
    setWidth(kWidth);
    Текст1.setText(QString());
    Текст2.setText(QStringLiteral("0"));
    Комбо1.setText(QString());
    Список2.Clear();
    // Created on each load; the Enter and tray handlers use these objects without checking for
    // null.
    cCalc = std::make_unique<Calc>();
    cTray = std::make_unique<TrayIcon>();
    cTray->OnIcon = [this](int16_t code) { kit::invoke(this, [&] { cTray_OnIcon(code); }); };
}

void LineCalculatorWindow::Form_Unload(int&)
{
    // Nothing may stay behind in the notification area for a window that is gone.
    if (cTray) cTray->Delete();
    // Released only after Delete() has taken the icon away. The check above covers an unload for
    // which no tray object exists.
    cTray.reset();
}

void LineCalculatorWindow::cTray_OnIcon(int16_t code)
{
    // Code 1 alone brings the window back; other codes are ignored. The icon goes once the window
    // is shown, so the next hide adds it anew.
    if (code != 1) return;
    Show();
    cTray->Delete();
}

void LineCalculatorWindow::Form_MouseMove(int button, int, double, double)
{
    // A move that reaches the form itself means the pointer is on no button, so lit and pressed
    // pictures go back to normal.
    Кнопки();
    fMove(button);
}

// Drags the borderless window with the left button: the window follows the
// pointer so that the pointer keeps its place on it. The pointer is read
// from the cursor, which stays right while the window system catches up
// with the moves already asked of it.
void LineCalculatorWindow::fMove(int button)
{
    // A move without the left button ends the drag, so the next one takes a fresh offset.
    if (button != 1) {
        Moving = false;
        return;
    }
    const QPoint pointer = QCursor::pos();
    if (!Moving) {
        Moving = true;
        // The offset is taken once per drag. With the pointer at (500, 300) and the window at
        // (400, 250) it is (100, 50); when the pointer reaches (520, 310), the window goes to
        // (420, 260).
        MoveX = int16_t(pointer.x() - pos().x());
        MoveY = int16_t(pointer.y() - pos().y());
    }
    move(pointer.x() - MoveX, pointer.y() - MoveY);
}

// A pointer passing over the window must not take the keyboard from the
// program the user is typing in.
void LineCalculatorWindow::focusExpression()
{
    if (isActiveWindow()) Текст1.SetFocus();
}

void LineCalculatorWindow::Кнопки()
{
    show(кн_1_1, QStringLiteral("кн_1_0"));
    // This button and the next have two normal pictures each, so the right one is found from the
    // picture now on show. A button already in a normal picture matches neither test and is left
    // alone.
    if (shows(кн_2, QStringLiteral("кн_2_2в")) || shows(кн_2, QStringLiteral("кн_2_3в")))
        show(кн_2, QStringLiteral("кн_2_1в"));
    else if (shows(кн_2, QStringLiteral("кн_2_2о")) || shows(кн_2, QStringLiteral("кн_2_3о")))
        show(кн_2, QStringLiteral("кн_2_1о"));
    if (shows(кн_3, QStringLiteral("кн_3_2м")) || shows(кн_3, QStringLiteral("кн_3_3м")))
        show(кн_3, QStringLiteral("кн_3_1м"));
    else if (shows(кн_3, QStringLiteral("кн_3_2н")) || shows(кн_3, QStringLiteral("кн_3_3н")))
        show(кн_3, QStringLiteral("кн_3_1н"));
    show(кн_4, QStringLiteral("кн_4_1"));
    show(кн_5, QStringLiteral("кн_5_1"));
    show(кн_6, QStringLiteral("кн_6_1"));
    show(кн_7, QStringLiteral("кн_7_1"));
    show(кн_8, QStringLiteral("кн_8_1"));
}

void LineCalculatorWindow::setCompact(bool compact)
{
    // The box holds 1 for normal size, the opposite sense of the parameter.
    Проверка2.setValue(compact ? 0 : 1);
    setHeight(compact ? kCompactHeight : kNormalHeight);
    const int y = compact ? kBottomCompact : kBottomNormal;
    // The lower edge line moves with the height; left at the normal position it would fall outside
    // the compact window.
    Строка2.setEnds(0, y, 4200, y);
}

QString LineCalculatorWindow::StrRep(const QString& text, const QString& find, const QString& replacement)
{
    // An empty search text would be found at the same place for ever, and the loop would never
    // end.
    if (find.isEmpty()) return text;
    QString out;
    int from = 0;
    for (;;) {
        const int at = int(text.indexOf(find, from, Qt::CaseSensitive));
        if (at < 0) break;
        out += text.mid(from, at - from) + replacement;
        // The search goes on behind the match in the original text, so inserted text is never
        // searched again. With "ПИ" replaced by "3", "2*ПИ+ПИ" is matched at 2 and 5 and gives
        // "2*3+3".
        from = at + int(find.size());
    }
    return out + text.mid(from);
}

void LineCalculatorWindow::Равно()
{
    try {
        const QString typed = Текст1.Text();
        if (!typed.isEmpty()) {
            const QChar last = typed.back();
            // Stops before the history and the evaluator, and leaves the text in place to be
            // finished. A trailing ^ or % is not in this list: it goes on to the evaluator, which
            // fails it for the missing operand.
            if (QStringLiteral("-+/*(").contains(last)) {
                Текст2.setText(QString());
                kit::MsgBox(QStringLiteral("необходимо закончить вводимое выражение!"), kit::vbInformation, kSorry);
                return;
            }
        }
        // Enter on an empty line does nothing, and the previous result stays on show.
        if (typed.isEmpty()) return;
        Список2.AddItem(typed);
        // The newest expression stays in sight, however long the history.
        Список2.scrollToBottom();
        // Upper case lets "пи", "Pi" and the like match the two replacements below. Function names
        // survive it, because Calc turns each token back to lower case.
        Текст1.setText(typed.toUpper());

        // Either decimal sign becomes the locale's; pi, typed in Cyrillic or
        // Latin letters, becomes the program's fifteen-digit constant.
        const QString pi = kit::formatNumber(Модуль1::Пи);
        QString text = kit::toLocaleSign(Текст1.Text());
        text = StrRep(text, QStringLiteral("ПИ"), pi);
        text = StrRep(text, QStringLiteral("PI"), pi);
        Текст3.setText(text);

        // The evaluator's box, if any, stands beside no result; after it there
        // is none to show or copy.
        Текст2.setText(QString());
        // This call already converts the text to postfix, and Evaluate() works on that, so the
        // order is fixed. On failure Evaluate() shows its own message and returns no value, so
        // none is added here.
        cCalc->setExpression(Текст3.Text());
        const std::optional<double> value = cCalc->Evaluate();
        // A Calc serves one expression, so a new one is made ready for the next Enter.
        cCalc = std::make_unique<Calc>();
        // The unrounded result goes in first and stays unless a valid number of decimals replaces
        // it below.
        if (value) Текст2.setText(kit::formatNumber(*value));

        if (value && !Комбо1.Text().isEmpty()) {
            const double decimals = kit::parseNumber(Комбо1.Text());
            // Anything but a whole number from 0 to 6 leaves the full result. With 2 chosen, 2/3
            // shows two decimals, 67 hundredths; with 3 chosen, 5/2 comes to 2.500 and loses its
            // two trailing zeros.
            if (decimals >= 0 && decimals <= 6 && decimals == std::trunc(decimals))
                Текст2.setText(formatDecimals(kit::parseNumber(Текст2.Text()), int(decimals)));
        }
        // Reached after a failed evaluation too: the entry is emptied, but the expression can be
        // fetched back from the history by a double click.
        Текст1.setText(QString());
        Текст1.SetFocus();
    } catch (const kit::RuntimeError&) {
        // Reached by run-time errors raised in this method, such as a number of decimals that
        // cannot be read. The result is cleared so that no value stands beside the message, and
        // the entry keeps its text.
        Текст2.setText(QString());
        kit::MsgBox(QStringLiteral("Уточните вводимое выражение!"), kit::vbInformation, kSorry);
    }
}

KIT_FORM(LineCalculatorWindow, "Форма46")

}  // namespace shell

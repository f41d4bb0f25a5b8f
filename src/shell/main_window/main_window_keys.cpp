// The keys of the main calculator: digit entry, operations, rounding,
// keyboard, functions, inverse trigonometric keys and memories. The state is
// the texts of the window's registers and fields, read and written anew by
// every key; the numbers are worked in calculator_math.
#include "kit/keys.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/main_window/calculator_math.h"
#include "shell/main_window/main_window.h"
#include "shell/shared/angle_text.h"
#include "shell/shared/module1.h"

#include <QApplication>
#include <QCursor>
#include <QScopedValueRollback>

using калькулятор::Операция;
using калькулятор::Пи;
using калькулятор::Функция;

namespace {

const QString Извините = QStringLiteral("Извините, но ...");
const QString УточнитеЧисло = QStringLiteral("уточните число!");
const QString БольшоеЧисло = QStringLiteral("ну уж очень большое число!");
const QString ДелениеНаНоль = QStringLiteral("деление на \"0\" невозможно!");
const QString Зашкалило = QStringLiteral("зашкалило!");

// Registers hold text and no number is kept beside them, so each key parses on reading and formats
// on writing. Digits that the formatted text leaves out are gone for the next key.
double число(const kit::TextBox& t) { return kit::parseNumber(t.Text()); }
void записать(kit::TextBox& t, double v) { t.setText(kit::formatNumber(v)); }

void делениеНаНоль()
{
    kit::Beep();
    kit::MsgBox(ДелениеНаНоль, kit::vbInformation, Извините);
}

}  // namespace

// ---------------------------------------------------------------- helpers

void MainWindow::ошибка(const QString& текст) { kit::MsgBox(текст, kit::vbInformation, Извините); }

void MainWindow::фокус() { X_Y.SetFocus(); }

// Only kit::RuntimeError is caught, and nothing is rolled back: what the action wrote before it
// raised stays in the registers. The focus returns on both paths.
void MainWindow::клавиша(const QString& сообщение, const std::function<void()>& действие)
{
    try {
        действие();
    } catch (const kit::RuntimeError&) {
        ошибка(сообщение);
    }
    фокус();
}

// The angle labels sit in the same place as the exponent fields, so the two are not meant to be
// seen together.
void MainWindow::спрятатьГМС()
{
    ГМС.hide();
    ГМС1.hide();
}

// The switch checked means Y (Поле2), unchecked X (Поле1). Functions and memory recalls go by it;
// digit entry does not, see цельВвода.
kit::TextBox& MainWindow::активныйРегистр() { return X_Y.Value() == 1 ? Поле2 : Поле1; }

// 6 in Поле44 means that an exponent is being typed; the switch then picks whose. Otherwise typing
// goes to X even while the switch shows Y, because Y is filled only by operations, functions and
// recalls.
kit::TextBox& MainWindow::цельВвода()
{
    if (число(Поле44) == 6) return X_Y.Value() == 1 ? Степень1 : Степень;
    return Поле1;
}

// An empty sign beside a nonzero Y marks a finished result. After 2 + 3 = there is 5 in Y and no
// sign, so typing 7 first sets Y and the code in Поле4 to 0, and 7 starts a new calculation. With
// a sign present Y is the left operand and must stay.
void MainWindow::Заново()
{
    // While the exponent of Y is being typed, Y is the base of that power and must not be cleared
    // by its digits.
    if (Степень1.Visible()) return;
    if (Поле2.Text().isEmpty()) Поле2.setText(QStringLiteral("0"));
    if (число(Поле2) != 0 && Поле_знак.Text().isEmpty()) {
        Поле2.setText(QStringLiteral("0"));
        Поле4.setText(QStringLiteral("0"));
    }
}

// The rounded value replaces Y, so later operations go on from it: with 2 decimals 10 : 3 is kept
// as 3.33, and multiplied by 3 it gives 9.99. The entry " П" leaves Y as it is; X is not rounded
// here.
void MainWindow::Округление()
{
    if (Знак.Text() == QStringLiteral(" П")) return;
    const double k = kit::parseNumber(Знак.Text());
    const double y = число(Поле2);
    записать(Поле2, Модуль1::ОкруглитьДо(y, k));
}

// ---------------------------------------------------------------- digit entry

void MainWindow::цифра(int d)
{
    kit::TextBox& t = цельВвода();
    // A number grown into exponent form takes no more digits: appended, the
    // digit would go into the exponent (1E+16 would become 1E+169).
    if (kit::hasExponent(t.Text())) {
        kit::Beep();
        return;
    }
    // A zero does not clear a finished result; the first nonzero digit or the decimal sign does.
    if (d != 0) Заново();
    QString s = t.Text() + QChar(u'0' + d);
    // A zero is appended as typed, so that zeros after the decimal sign stay;
    // after a lone minus (a sent "-") it makes no negative zero.
    double v = 1;
    if (d == 0 && s.startsWith(QLatin1Char('-')) && kit::tryParseNumber(s, &v) && v == 0) s.remove(0, 1);
    // A small number keeps its typed form (0,00000015, not 1,5E-07), so
    // that the exponent form's refusal does not stop it.
    t.setText(d == 0 ? s : kit::enteredNumberText(s));
    // Digits of an exponent are not an entry into X, so they leave the flag alone.
    if (&t == &Поле1) m_введено = true;
}

void MainWindow::десятичныйЗнак()
{
    Заново();
    // Zeros typed one after another, such as 000, shrink to a single 0 before the sign is added,
    // which gives "0" and the sign.
    if (число(Поле1) == 0) Поле1.setText(QStringLiteral("0"));
    kit::TextBox& t = цельВвода();
    // A number in exponent form has its sign in the mantissa or needs none.
    if (!t.Text().contains(kit::decimalSign()) && !kit::hasExponent(t.Text())) t.setText(t.Text() + kit::decimalSign());
    if (&t == &Поле1) m_введено = true;
}

void MainWindow::К_Click(int d)
{
    спрятатьГМС();
    клавиша(УточнитеЧисло, [this, d] { цифра(d); });
}

void MainWindow::Комманда8_Click()
{
    клавиша(УточнитеЧисло, [this] { десятичныйЗнак(); });
}

void MainWindow::KX_Click()
{
    // The flag m_введено needs no change: a nonzero X counts as an operand without it, and
    // negating a zero enters nothing.
    клавиша(УточнитеЧисло, [this] { записать(Поле1, -число(Поле1)); });
}

void MainWindow::KY_Click()
{
    клавиша(УточнитеЧисло, [this] { записать(Поле2, -число(Поле2)); });
}

void MainWindow::Кнопка_степень_Click()
{
    клавиша(УточнитеЧисло, [this] { записать(Степень, -число(Степень)); });
}

void MainWindow::Кнопка_степень1_Click()
{
    клавиша(УточнитеЧисло, [this] { записать(Степень1, -число(Степень1)); });
}

// The constant goes straight into X, even while an exponent is being typed. Заново runs first so
// that a finished result does not stay in Y as if it belonged to the new calculation.
void MainWindow::Комманда2_Click()
{
    клавиша(УточнитеЧисло, [this] {
        Заново();
        записать(Поле1, Пи);
        m_введено = true;
    });
}

void MainWindow::К_25_Click()
{
    клавиша(УточнитеЧисло, [this] {
        Заново();
        записать(Поле1, калькулятор::Дюйм);
        m_введено = true;
    });
}

// ---------------------------------------------------------------- operations

void MainWindow::закрытьСтепени()
{
    // Both exponents go back to 1, the value with which шагСтепени leaves a register unchanged.
    // Hiding the fields also lets Заново clear Y again.
    Поле44.setText(QStringLiteral("0"));
    Степень.setText(QStringLiteral("1"));
    Степень1.setText(QStringLiteral("1"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{&Степень, &П_х, &Кнопка_степень, &Степень1, &П_х1, &Кнопка_степень1})
        w->hide();
}

// Carries out the power whose exponent has been typed; the keys that finish an operand call it
// before X is read. Both registers are raised, the one without a typed exponent to the power 1: X
// = 2 with exponent 3 and Y = 5 give X = 8 and Y = 5. If Pow raises, закрытьСтепени is not reached
// and the exponent entry stays open.
void MainWindow::шагСтепени()
{
    if (число(Поле44) != 6) return;
    записать(Поле1, kit::Pow(число(Поле1), число(Степень)));
    записать(Поле2, kit::Pow(число(Поле2), число(Степень1)));
    закрытьСтепени();
}

// Поле4 gets 1 to 4 from the operation keys, 5 from a finished result, 7 from the per cent key and
// 0 on clearing. The 6 of an exponent entry is kept apart, in Поле44, so that the operation
// waiting is not lost meanwhile.
Операция MainWindow::ожидающая() { return Операция(int(число(Поле4))); }

// The value is worked out before Y is written, so a failure leaves Y untouched. A division by zero
// ends here and the caller carries on: 8 : 0 + shows the message, keeps 8 in Y and leaves +
// waiting. Other errors go up to the key, which then stops with X and the waiting code still in
// place.
void MainWindow::записатьY(const std::function<double()>& y)
{
    try {
        записать(Поле2, y());
    } catch (const kit::RuntimeError& e) {
        if (e.number() != kit::ErrDivByZero) throw;
        делениеНаНоль();
    }
}

void MainWindow::выполнитьОжидающую()
{
    const double x = число(Поле1);
    const Операция о = ожидающая();
    if (!калькулятор::меняетY(о)) return;
    // Y is parsed only for an operation that reads it, so a text there that is no number cannot
    // stop one that merely overwrites it.
    const double y = калькулятор::читаетY(о) ? число(Поле2) : 0;
    записатьY([&] { return калькулятор::выполнить(о, y, x); });
}

// Operations run in the order typed, without precedence: in 2 + 3 х 4 the х key first puts 5 into
// Y, and = then gives 20. The replacing branch also serves a finished result: its code 5 is above
// zero, so after 2 + 3 = the х key only changes code and sign, and 5 stays in Y as the left
// operand.
void MainWindow::операция(int код, const QString& знак)
{
    // An operation key right after another one replaces it.
    if (число(Поле1) == 0 && !m_введено && число(Поле4) > 0) {
        Поле4.setText(QString::number(код));
        Поле_знак.setText(знак);
        return;
    }
    // The order matters: the power must be in X before the waiting operation reads it, and the new
    // code may replace the old one only after выполнитьОжидающую has used it.
    шагСтепени();
    выполнитьОжидающую();
    Округление();
    Поле1.setText(QStringLiteral("0"));
    Поле4.setText(QString::number(код));
    Поле_знак.setText(знак);
    m_введено = false;
}

void MainWindow::итог()
{
    // A per cent waiting takes X as it stands: an exponent being typed is
    // not applied.
    if (ожидающая() != Операция::процент) шагСтепени();
    выполнитьОжидающую();
    Округление();
    Поле1.setText(QStringLiteral("0"));
    // Code 5 with an empty sign is the mark of a finished result: an operation key goes on with Y,
    // while Заново clears Y when a new number is begun.
    Поле4.setText(QStringLiteral("5"));
    Поле_знак.setText(QString());
    m_введено = false;
}

// What the key does depends on the operation waiting. With one of the four arithmetic operations
// it completes the calculation and leaves the same state as итог; with none, or after a result, it
// only sets per cent waiting for the next number.
void MainWindow::процент()
{
    шагСтепени();
    const double x = число(Поле1);
    switch (const Операция о = ожидающая()) {
    case Операция::нет:
        // With nothing waiting, X becomes the base: 15 % puts 15 into Y, unrounded, and clears X.
        // The number typed next is taken as X when = carries out code 7.
        записать(Поле2, x);
        Поле4.setText(QStringLiteral("7"));
        Поле1.setText(QStringLiteral("0"));
        Поле_знак.setText(QStringLiteral("%"));
        m_введено = false;
        return;
    case Операция::плюс:
    case Операция::минус:
    case Операция::делить:
    case Операция::умножить: {
        const double y = число(Поле2);
        записатьY([&] { return калькулятор::процент(о, y, x); });
        break;
    }
    case Операция::итог:
        // X per cent of the result, with the X the next key finds.
        Поле_знак.setText(QStringLiteral("%"));
        Поле4.setText(QStringLiteral("7"));
        return;
    case Операция::процент: ошибка(QStringLiteral("что-то Вы не то делаете!")); return;
    default: break;
    }
    Округление();
    Поле1.setText(QStringLiteral("0"));
    Поле4.setText(QStringLiteral("5"));
    Поле_знак.setText(QString());
    m_введено = false;
}

void MainWindow::операцияКлик(int код, const QString& знак)
{
    спрятатьГМС();
    try {
        // This must be worked out before операция runs: afterwards X is 0, the flag is cleared and
        // the code is above zero, so the test would hold after every successful press.
        const bool толькоЗамена = число(Поле1) == 0 && !m_введено && число(Поле4) > 0;
        операция(код, знак);
        if (толькоЗамена) return;  // the focus stays where it was
    } catch (const kit::RuntimeError&) {
        ошибка(БольшоеЧисло);
    }
    фокус();
}

// The code selects the operation; the sign is for display, and Заново asks only whether it is
// empty. Form_KeyPress passes the same pairs, so a change here belongs there too.
void MainWindow::Кнопка25_Click() { операцияКлик(1, QStringLiteral("+")); }
void MainWindow::К_минус_Click() { операцияКлик(2, QStringLiteral("-")); }
void MainWindow::К_делить_Click() { операцияКлик(3, QStringLiteral(":")); }
void MainWindow::К_умножить_Click() { операцияКлик(4, QStringLiteral("х")); }

void MainWindow::К_равно_Click()
{
    спрятатьГМС();
    клавиша(БольшоеЧисло, [this] { итог(); });
}

void MainWindow::К_процент_Click()
{
    спрятатьГМС();
    клавиша(БольшоеЧисло, [this] { процент(); });
}

// The text never ends up empty: 12 becomes 1, then 0. With the flag cleared at that point, an
// operation key replaces the waiting operation instead of applying it to 0. During exponent entry
// the exponent is shortened and X is left alone.
void MainWindow::удалитьЗнак()
{
    kit::TextBox& t = цельВвода();
    QString s = t.Text();
    if (s.isEmpty()) kit::raise(kit::ErrInvalidCall);
    s.chop(1);
    if (s.isEmpty()) {
        s = QStringLiteral("0");
        // The whole entry is gone: a zero left now is no operand.
        if (&t == &Поле1) m_введено = false;
    }
    t.setText(s);
}

void MainWindow::Возврат_Click()
{
    клавиша(УточнитеЧисло, [this] { удалитьЗнак(); });
}

// Clears X alone: Y, the operation waiting and an open exponent entry stay. With the flag cleared,
// the next operation key replaces the one waiting.
void MainWindow::Кнопка_Cx_Click()
{
    Поле1.setText(QStringLiteral("0"));
    ГМС.hide();
    m_введено = false;
    фокус();
}

// The memories П4 and Список1 are left alone; КнопкаСП clears those.
void MainWindow::очиститьВсё()
{
    Поле1.setText(QStringLiteral("0"));
    Поле2.setText(QStringLiteral("0"));
    Поле4.setText(QStringLiteral("0"));
    Поле_знак.setText(QString());
    закрытьСтепени();
    спрятатьГМС();
    m_введено = false;
}

void MainWindow::Кнопка28_Click()
{
    очиститьВсё();
    фокус();
}

// ---------------------------------------------------------------- rounding

void MainWindow::Знак_Click()
{
    try {
        Округление();
    } catch (const kit::RuntimeError& e) {
        ошибка(e.number() == kit::ErrTypeMismatch ? УточнитеЧисло : БольшоеЧисло);
    }
}

void MainWindow::Знак_Change() { фокус(); }

// ---------------------------------------------------------------- keyboard

void MainWindow::Form_KeyPress(int& keyAscii)
{
    спрятатьГМС();
    const int k = keyAscii;
    // Set before the action because the catch below needs it; the branches for * and + change it
    // first.
    QString сообщение = УточнитеЧисло;
    try {
        if (k == 27) {
            очиститьВсё();
        } else if (k == 8) {
            удалитьЗнак();
            фокус();
        } else if (k == '%') {
            процент();
        } else if (k == '*') {
            сообщение = БольшоеЧисло;
            операция(4, QStringLiteral("х"));
        } else if (k == '+') {
            сообщение = БольшоеЧисло;
            операция(1, QStringLiteral("+"));
        } else if (k == ',' || k == '.') {
            десятичныйЗнак();
            фокус();
        } else if (k == '-') {
            // The minus is always the operation and does not begin a negative number; the sign of
            // X is changed by KX.
            операция(2, QStringLiteral("-"));
        } else if (k == '/') {
            операция(3, QStringLiteral(":"));
        } else if (k >= '0' && k <= '9') {
            цифра(k - '0');
        } else if (k == '=' || k == 13) {
            итог();
        } else {
            // Leaves before kit::keyHandled, which is reached only by the keys listed above, also
            // when their action failed.
            return;
        }
    } catch (const kit::RuntimeError&) {
        ошибка(сообщение);
    }
    kit::keyHandled();
}

// ---------------------------------------------------------------- functions

void MainWindow::функция(Функция f)
{
    спрятатьГМС();
    kit::TextBox& r = активныйРегистр();
    const bool логарифм = f == Функция::Ln || f == Функция::Lg;
    try {
        // The box градусы checked stands for radians: its caption then reads "радианы".
        записать(r, калькулятор::функция(f, число(r), градусы.Value() == 1));
        // A result of zero, such as the sine of 0, still counts as an operand for the next
        // operation key.
        if (&r == &Поле1) m_введено = true;
        // Rounds Y even when the function worked on X, whose result keeps all its digits. An error
        // here lands in the same catch, with the result already written.
        Округление();
    } catch (const kit::RuntimeError& e) {
        // The narrow cases come first. For logarithms every error gives the message about a
        // positive argument, and for the square even a type mismatch is reported as out of range.
        if (f == Функция::Обратная && e.number() == kit::ErrDivByZero) {
            делениеНаНоль();
        } else if (f == Функция::Корень && e.number() == kit::ErrInvalidCall) {
            kit::Beep();
            ошибка(QStringLiteral("аргумент не должен быть отрицательным!"));
        } else if (f == Функция::Tg && e.number() == kit::ErrInvalidCall) {
            ошибка(QStringLiteral("недопустимый аргумент!"));  // an odd multiple of 90°
        } else if (логарифм) {
            ошибка(QStringLiteral("аргумент должен быть положителен!"));
        } else if (f == Функция::Квадрат || e.number() != kit::ErrTypeMismatch) {
            ошибка(Зашкалило);
        } else {
            ошибка(УточнитеЧисло);
        }
    }
    фокус();
}

void MainWindow::K_ln_Click() { функция(Функция::Ln); }
void MainWindow::K_log_Click() { функция(Функция::Lg); }
void MainWindow::К_1_a_Click() { функция(Функция::Обратная); }
void MainWindow::Квадрат_Click() { функция(Функция::Квадрат); }
void MainWindow::Куб_Click() { функция(Функция::Куб); }
void MainWindow::Корень_Click() { функция(Функция::Корень); }
void MainWindow::КореньКуб_Click() { функция(Функция::КореньКуб); }
void MainWindow::К_sin_Click() { функция(Функция::Sin); }
void MainWindow::К_cos_Click() { функция(Функция::Cos); }
void MainWindow::К_tg_Click() { функция(Функция::Tg); }

// Only opens the entry of an exponent; the power itself is worked by шагСтепени at a later key.
// For X = 2, this key, 3 and =, the digit goes to Степень and X becomes 8 before the waiting
// operation is done.
void MainWindow::СтепеньN_Click()
{
    спрятатьГМС();
    if (X_Y.Value() == 1) {
        Степень1.show();
        П_х1.show();
        Кнопка_степень1.show();
        Поле44.setText(QStringLiteral("6"));
        Степень1.setText(QStringLiteral("0"));
    } else {
        Степень.show();
        П_х.show();
        Кнопка_степень.show();
        Поле44.setText(QStringLiteral("6"));
        Степень.setText(QStringLiteral("0"));
        // Makes the base count as an operand even if it is 0, so the next operation key does not
        // take the short replacing path.
        m_введено = true;
    }
    фокус();
}

// Works on X whatever the register switch shows. Unlike the other keys, a failure also resets X to
// 0.
void MainWindow::Комманда1_Click()
{
    try {
        записать(Поле1, калькулятор::изГГММСС(число(Поле1)));
        m_введено = true;
    } catch (const kit::RuntimeError&) {
        ошибка(QStringLiteral("Уточните значение угла!"));
        Поле1.setText(QStringLiteral("0"));
    }
    фокус();
}

void MainWindow::градусы_Click()
{
    // The caption names the unit in force, not the one a click would bring.
    градусы.setCaption(градусы.Value() == 1 ? QStringLiteral("радианы") : QStringLiteral("градусы"));
    фокус();
}

// ---------------------------------------------------------------- inverse trigonometric keys

void MainWindow::обратная(калькулятор::Обратная f)
{
    const bool поY = X_Y.Value() == 1;
    kit::TextBox& R = поY ? Поле2 : Поле1;
    kit::Label& L = поY ? ГМС1 : ГМС;
    const bool радианы = градусы.Value() == 1;
    // Has to be set before the register is written, or the change of its text would hide the
    // label. The old value comes back on leaving the method, whichever way that happens.
    const QScopedValueRollback<const kit::Label*> угол(m_пишемУгол, &L);
    try {
        записать(R, калькулятор::обратная(f, число(R), радианы));
        if (&R == &Поле1) m_введено = true;
        L.show();
        // The label takes the place of the exponent fields of the same register, so these are
        // hidden.
        if (поY) {
            Степень1.hide();
            П_х1.hide();
            Кнопка_степень1.hide();
        } else {
            Степень.hide();
            П_х.hide();
            Кнопка_степень.hide();
        }
        // The label shows the angle as the register reads back.
        const shared::ЧастиУгла ч = shared::разобратьУгол(калькулятор::вГрадусах(число(R), радианы));
        L.setCaption(shared::текстГМС(ч));
        if (!ч.целый) {
            ПолеА.setText(kit::formatNumber(ч.градусы));
            ПолеБ.setText(kit::formatNumber(ч.минуты));
            ПолеВ.setText(kit::formatNumber(ч.секунды));
            // Comes after the caption is set, so the label keeps the angle as it was before Y is
            // rounded.
            Округление();
        }
    } catch (const kit::RuntimeError&) {
        ошибка(QStringLiteral("недопустимый аргумент!"));
    }
    фокус();
}

void MainWindow::Кнопка22_Click() { обратная(калькулятор::Обратная::Asin); }
void MainWindow::Кнопка23_Click() { обратная(калькулятор::Обратная::Acos); }
void MainWindow::Кнопка24_Click() { обратная(калькулятор::Обратная::Atg); }

// ---------------------------------------------------------------- register switch and memories

void MainWindow::подписиРегистра(bool y)
{
    const QString r = y ? QStringLiteral("Y") : QStringLiteral("X");
    X_Y.setCaption(r);
    X_Y.setForeColor(y ? kit::RGB(128, 0, 0) : kit::RGB(0, 0, 0));
    К_sin.setCaption(QStringLiteral("sin(%1)").arg(r));
    К_cos.setCaption(QStringLiteral("cos(%1)").arg(r));
    К_tg.setCaption(QStringLiteral("tg(%1)").arg(r));
    K_ln.setCaption(QStringLiteral("ln(%1)").arg(r));
    K_log.setCaption(QStringLiteral("lg(%1)").arg(r));
    Кнопка22.setCaption(QStringLiteral("asin(%1)").arg(r));
    Кнопка23.setCaption(QStringLiteral("acos(%1)").arg(r));
    Кнопка24.setCaption(QStringLiteral("atg(%1)").arg(r));
    К_1_a.setCaption(QStringLiteral("1/%1").arg(r));
    // The keys of these two lists lie in pairs on the same spot, one for each register. A key
    // added to one list needs its partner in the other, or both would show at once or neither.
    for (QWidget* w : std::initializer_list<QWidget*>{&Р_2_y, &P_3_y, &Р_y, &P_2y, &P_3y}) w->setVisible(y);
    for (QWidget* w : std::initializer_list<QWidget*>{&Р_2_x, &P_3_x, &Р_х, &P_2x, &P_3x}) w->setVisible(!y);
    // The X of "ПX1" is Latin, the Х of "ПХ2" and "ХП2" Cyrillic.
    ПХ2.setCaption(y ? QStringLiteral("ПY2") : QStringLiteral("ПХ2"));
    ПХ4.setCaption(y ? QStringLiteral("ПY1") : QStringLiteral("ПX1"));
    ХП2.setCaption(y ? QStringLiteral("YП2") : QStringLiteral("ХП2"));
}

void MainWindow::X_Y_Click() { подписиРегистра(X_Y.Value() == 1); }

// Adds to the memory instead of replacing it: 10 in П4 and 5 in Y give 15. It takes Y whatever the
// switch shows, which is why подписиРегистра leaves its caption alone.
void MainWindow::ХП4_Click()
{
    клавиша(УточнитеЧисло, [this] {
        if (П4.Text().isEmpty()) П4.setText(QStringLiteral("0"));
        if (Поле2.Text().isEmpty()) Поле2.setText(QStringLiteral("0"));
        записать(П4, число(П4) + число(Поле2));
    });
}

void MainWindow::ПХ4_Click()
{
    kit::TextBox& r = активныйРегистр();
    // The text is copied without parsing, so the register shows exactly what the memory shows.
    r.setText(П4.Text());
    if (&r == &Поле1) m_введено = true;
    фокус();
}

void MainWindow::ХП2_Click()
{
    // Parsed and formatted again before it is stored, so a text that is no number brings the
    // message and not a list entry.
    клавиша(УточнитеЧисло, [this] { Список1.AddItem(kit::formatNumber(число(активныйРегистр()))); });
}

void MainWindow::ПХ2_Click()
{
    // An empty text is taken as nothing selected; the register then stays as it is.
    if (Список1.Text().isEmpty()) {
        kit::MsgBox(QStringLiteral("какое число вывести из памяти?"), kit::vbInformation,
                    QStringLiteral("Уточните ..."));
    } else {
        kit::TextBox& r = активныйРегистр();
        r.setText(Список1.Text());
        if (&r == &Поле1) m_введено = true;
    }
    фокус();
}

void MainWindow::КнопкаСП_Click()
{
    П4.setText(QStringLiteral("0"));
    Список1.Clear();
    фокус();
}

void MainWindow::Список1_DblClick()
{
    kit::TextBox& r = активныйРегистр();
    r.setText(Список1.Text());
    if (&r == &Поле1) m_введено = true;
    фокус();
}

// Any button pressed on memory 2 drags it; released over register X it
// drops the selected number there.
void MainWindow::Список1_MouseDown(int, int, double, double)
{
    // A second button pressed during a drag is ignored. Qt stacks override cursors, so each drag
    // must set just one for the single restore in Список1_MouseUp.
    if (m_тянемСписок) return;
    m_тянемСписок = true;
    QApplication::setOverrideCursor(QCursor(picDocument.picture().pixmap(), 0, 0));
}

void MainWindow::Список1_MouseUp(int, int, double x, double y)
{
    if (!m_тянемСписок) return;
    m_тянемСписок = false;
    QApplication::restoreOverrideCursor();
    // The list keeps the mouse from press to release, so the position is relative to the list even
    // over X. It goes through screen coordinates to be tested against the rectangle of X.
    const QPoint где = Список1.viewport()->mapToGlobal(QPoint(kit::px(x), kit::px(y)));
    if (Поле1.isVisible() && Поле1.rect().contains(Поле1.mapFromGlobal(где))) Поле1_DragDrop(&Список1);
}

void MainWindow::Поле1_DragDrop(kit::Control* source)
{
    if (source != &Список1) return;
    // With nothing selected there is nothing to drop: X stays as it is.
    if (Список1.ListIndex() < 0) return;
    Поле1.setText(Список1.Text());
    m_введено = true;
}

/*
 * Runs the calculation routine registered for a figure and turns its outcome into rows, messages
 * and focus for the window. ИТОГО looks the routine up and hands it a Расчет, through which it
 * reads inputs and writes values and rows. Reads are recorded on the way, so a failure can be
 * traced to an unreadable box or to inputs that do not fit together. Failed checks and run-time
 * errors leave the routine as exceptions, which ИТОГО converts into fields of Исход. Registration
 * has to come before the lookup.
 */
#include "geometry/figure_calc.h"

#include "geometry/figure_table.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace figury {

namespace {
std::map<int, Процедура>& процедуры()
{
    // A function-local static is built on first use, so registrations made by static objects in
    // other source files find the map ready whatever the initialization order.
    static std::map<int, Процедура> m;
    return m;
}
}  // namespace

// Registering a figure number again replaces its earlier routine.
void регистрироватьРасчет(int фигура, Процедура процедура) { процедуры()[фигура] = процедура; }

Процедура процедураФигуры(int фигура)
{
    const auto it = процедуры().find(фигура);
    return it == процедуры().end() ? nullptr : it->second;
}

Расчет::Расчет(const Данные& данные, ЗначенияРезультатов& значения, int последнийРезультат)
    : m_д(данные), m_значения(значения), m_входы(данные.входы), m_последний(последнийРезультат)
{
}

double Расчет::вход(int i)
{
    const auto& x = m_входы.at(size_t(i));
    // Marked before the test, so a box that fails to read also counts as read; at() throws for an
    // index outside 0 to 3.
    m_прочитаны.at(size_t(i)) = true;
    if (!x) {
        m_нечитаемый = i;
        kit::raise(kit::ErrTypeMismatch);
    }
    return *x;
}

double Расчет::N() const
{
    m_прочитанN = true;
    if (!m_д.N) {
        m_списокНеЧитается = true;
        kit::raise(kit::ErrTypeMismatch);
    }
    return *m_д.N;
}

double Расчет::m() const
{
    m_прочитанm = true;
    if (!m_д.m) {
        m_списокНеЧитается = true;
        kit::raise(kit::ErrTypeMismatch);
    }
    return *m_д.m;
}

double Расчет::знаков() const
{
    if (!m_д.знаков) {
        m_списокНеЧитается = true;
        kit::raise(kit::ErrTypeMismatch);
    }
    return *m_д.знаков;
}

std::pair<double, double> Расчет::упорядочить(int i, bool большеПервым)
{
    // Both boxes are read before either is rewritten, so an unreadable one leaves the pair as it
    // was. The new order goes to m_входы for later вход calls and to новыеВходы for the window: 3
    // and 5 with the larger first become 5 and 3.
    const double x = вход(i), y = вход(i + 1);
    const double первый = большеПервым ? std::max(x, y) : std::min(x, y);
    const double второй = большеПервым ? std::min(x, y) : std::max(x, y);
    m_входы[size_t(i)] = m_исход.новыеВходы[size_t(i)] = первый;
    m_входы[size_t(i + 1)] = m_исход.новыеВходы[size_t(i + 1)] = второй;
    return {первый, второй};
}

void Расчет::длина(int k, double x)
{
    // Stored before the row is made, so the value remains even if showing it raises an error.
    значение(k, x);
    показатьДлину(k, x);
}

void Расчет::угол(int k, double радианы)
{
    значение(k, радианы);
    показатьУгол(k, радианы);
}

void Расчет::показатьДлину(int k, double x)
{
    // The text is made now: a value that cannot be shown is a run-time error.
    Модуль1::ОкруглитьДо(kit::checked(x), знаков());
    // The unrounded x is kept, which lets проверитьИтог tell a true zero from a small value
    // rounded to 0.
    m_исход.строки[size_t(k)] = {Строка::Длина, x};
}

void Расчет::показатьУгол(int k, double радианы) { m_исход.строки[size_t(k)] = {Строка::Угол, радианы}; }

void Расчет::отказ(std::string_view сообщение, int фокус) { throw Отказ{std::string(сообщение), фокус}; }

void Расчет::отказ(std::string_view сообщение, double число, std::string_view после, int фокус)
{
    throw Отказ{std::string(сообщение), фокус, число, std::string(после)};
}

double округлить(double x, double k) { return Модуль1::ОкруглитьДо(kit::checked(x), k); }

double уголКакПоказан(double радианы, double k, int единица)
{
    const double v = единица == Радианы ? радианы : радианы * 180 / Пи;
    return округлить(v, k);
}

std::string текстЧисла(double x) { return kit::formatNumber(kit::checked(x)).toStdString(); }

void Расчет::отказНоль(int k)
{
    Отказ о{std::string(ошибкаДанных), 0};
    // The row index separates this case from a general data error with the same text, so ИТОГО
    // does not blame the inputs.
    о.строкаНоль = k;
    throw о;
}

void Расчет::проверитьИтог(int последний)
{
    if (последний < 0) последний = m_последний;
    // A row left Пусто within the range keeps shown at 0 and fails too. With 3 decimals, 0.0004
    // shows as 0 and goes to отказНоль, while 0.0006 shows as 0.001 and passes. Writing !(shown >
    // 0) also rejects NaN.
    for (int k = 0; k <= последний; ++k) {
        const Строка& s = m_исход.строки[size_t(k)];
        double shown = 0;
        if (s.вид == Строка::Длина) shown = округлить(s.x, знаков());
        else if (s.вид == Строка::Угол) shown = уголКакПоказан(s.x, знаков(), единица() == Радианы ? Радианы : Градусы);
        // Computed above 0 and shown as 0: the decimals are too few.
        if (!(shown > 0) && s.x > 0 && std::isfinite(s.x)) отказНоль(k);
        if (!(shown > 0)) отказ(ошибкаДанных);
    }
}

namespace {
// The inputs a routine read, as those that cannot stand together.
void несовместны(const Расчет& р, Исход& и)
{
    for (int i = 0; i < 4; ++i)
        if (р.прочитаны()[size_t(i)]) и.несовместны.push_back(i);
    и.сN = р.прочитанN();
    и.сm = р.прочитанm();
}
}  // namespace

Исход ИТОГО(const Данные& данные, bool первыйВходПуст, ЗначенияРезультатов& значения)
{
    const Процедура p = процедураФигуры(данные.фигура);
    if (первыйВходПуст || !p) return {};
    // The table's row count gives the last index to check; a figure number outside the table falls
    // back to rows 0 and 1.
    const int последний =
        данные.фигура >= 0 && данные.фигура < числоФигур ? таблицаФигур[size_t(данные.фигура)].результатов - 1 : 1;
    Расчет р(данные, значения, последний);
    Исход& и = р.исход();
    и.выполнен = true;
    try {
        p(р);
        return и;
    } catch (const Отказ& о) {
        и.сообщение = о.сообщение;
        и.фокус = о.фокус;
        и.число = о.число;
        и.послеЧисла = о.послеЧисла;
        и.строкаНоль = о.строкаНоль;
        // Only the general message blames the inputs that were read; a routine's specific message
        // already says what is wrong.
        if (о.сообщение == ошибкаДанных && о.строкаНоль < 0) несовместны(р, и);
    } catch (const kit::RuntimeError&) {  // a figure tells a run-time error with its own data-error message
        и.сообщение = std::string(ошибкаДанных);
        // The box that did not read, else the first: the data start there.
        и.фокус = std::max(р.нечитаемый(), 0);
        // Numbers that all read and yet make no figure (a root of a
        // negative, a division by 0): the inputs read cannot stand together.
        if (р.нечитаемый() < 0 && !р.списокНеЧитается()) несовместны(р, и);
    }
    // Reached only after a failure, since success returns inside the try; it drops rows written
    // before the stop, while новыеВходы stays filled.
    и.строки = {};
    return и;
}

}  // namespace figury

#include "blanks/blank_rules.h"

#include "shell/shared/whole_count.h"

#include <algorithm>
#include <cmath>

namespace blanks {

namespace {

template <class Band, std::size_t N>
const Band* byText(const std::array<Band, N>& bands, std::string_view text)
{
    for (const Band& b : bands)
        if (b.текст == text) return &b;
    return nullptr;
}

// The by-hand row of a blank thickness; the first row also takes its lower edge 4.
const ПолосаТолщины* rowOf(double t)
{
    if (!(t >= 4)) return nullptr;
    for (const ПолосаТолщины& b : полосыТолщины)
        if (t <= b.верх) return &b;
    return nullptr;
}

// How many parts of size w stand in a row within X, a cut between
// neighbours, n at the most. A hair of rounding in the sums is no reason to
// refuse a blank typed to the millimetre.
double вРяд(double X, double w, double рез, int n)
{
    const double допуск = 1e-9 * std::max(1.0, std::fabs(X));
    const auto длинаРяда = [&](double k) { return k * w + (k - 1) * рез; };
    if (!(w <= X + допуск)) return 0;
    if (!(w + рез > 0)) return n;
    double k = std::min(std::floor((X + рез) / (w + рез)), double(n));
    while (k > 1 && длинаРяда(k) > X + допуск) --k;
    while (k < n && длинаРяда(k + 1) <= X + допуск) ++k;
    return std::max(k, 1.0);
}

}  // namespace

bool деталиВПлане(double B, double L, double w, double l, int n, double рез)
{
    // Columns along B and rows along L: every grid that fits is one of these
    // counts or fewer.
    return вРяд(B, w, рез, n) * вРяд(L, l, рез, n) >= n || вРяд(B, l, рез, n) * вРяд(L, w, рез, n) >= n;
}

std::optional<ПрипускиРезки> припускиРезки(std::string_view сталь, bool вручную, std::string_view толщина,
                                           std::string_view размер)
{
    const ПолосаТолщины* row = byText(полосыТолщины, толщина);
    const ПолосаРазмера* column = byText(полосыРазмера, размер);
    // A steel text shortened by Backspace names neither steel.
    if (!row || !column || (сталь != низкоуглеродистая && сталь != среднеуглеродистая)) return std::nullopt;
    const std::size_t j = std::size_t(column - полосыРазмера.data());
    const double e = сталь == низкоуглеродистая ? 0 : row->добавкаСредней;
    // The machine column is empty for the thinnest band: it takes the 1.5 of its neighbours.
    double k = вручную ? row->полуширинаВручную : row->полуширинаНаМашине;
    if (k == нетПолуширины) k = row->полуширинаВручную;
    const ПрипускИОтклонение cell = вручную ? row->вручную[j] : row->наМашине[j];
    return ПрипускиРезки{e + cell.припуск, cell.отклонение, e + cell.припуск + k};
}

double ОкруглитьТолщину(double толщина)
{
    double t = std::trunc(толщина + 0.9999);
    const auto multipleOf = [](double x, double n) { return x / n == std::trunc(x / n); };
    if (t > 10 && !multipleOf(t, 5) && !multipleOf(t, 2)) t += 1;
    return t;
}

double ПолуширинаРеза(double t)
{
    const ПолосаТолщины* row = rowOf(t);
    return row ? row->полуширинаВручную : 0;
}

double ПрипускНаСторону(double t, double S)
{
    const ПолосаТолщины* row = rowOf(t);
    if (!row) return 0;
    std::size_t j = полосыРазмера.size() - 1;  // over 2000 and below 20
    if (S >= 20)
        for (std::size_t i = 0; i + 1 < полосыРазмера.size(); ++i)
            if (S <= полосыРазмера[i].верх) {
                j = i;
                break;
            }
    return row->вручную[j].припуск;
}

ПорядокРазмеров упорядочить(double x0, double x1, double x2)
{
    if (x0 >= x1 && x1 >= x2) return {0, 1, 2};
    if (x0 >= x2 && x2 >= x1) return {0, 2, 1};
    if (x1 >= x0 && x0 >= x2) return {1, 0, 2};
    if (x1 >= x2 && x2 >= x0) return {1, 2, 0};
    if (x2 >= x0 && x0 >= x1) return {2, 0, 1};
    return {2, 1, 0};
}

Количество количествоДеталей(double n)
{
    if (std::isfinite(n) && !shared::целоеКоличество(n)) return {НеверноеКоличество::дробное, 0};
    if (!(n >= 1 && n <= наибольшееКоличество)) return {НеверноеКоличество::вне, 0};
    return {НеверноеКоличество::нет, int(n)};
}

double тончайшийЛист(double ho) { return std::min(ho, ОкруглитьТолщину(ho)); }

ЛистДляДеталей листДляДеталей(double t, double B, double L, double ho, double Bo, double Lo, int n, Раскладка р)
{
    const double рез = 2 * ПолуширинаРеза(t);
    double поперёк = Bo, вдоль = Lo;  // the row's width and length
    if (n > 1) {
        поперёк = р == Раскладка::поШирине ? Lo : Bo;
        const double шаг = р == Раскладка::поШирине ? Bo : Lo;
        вдоль = n * шаг + (n - 1) * рез;
    }
    ЛистДляДеталей л{МалыйРазмер::нет, тончайшийЛист(ho), std::min(поперёк, вдоль), std::max(поперёк, вдоль)};
    const bool уже = B <= L;  // the narrower plan size takes the row's width
    if (t < л.толщина) л.размер = МалыйРазмер::толщина;
    else if (деталиВПлане(B, L, Bo, Lo, n, рез)) л.размер = МалыйРазмер::нет;
    else if ((уже ? B : L) < л.ширина) л.размер = уже ? МалыйРазмер::ширина : МалыйРазмер::длина;
    else if ((уже ? L : B) < л.длина) л.размер = уже ? МалыйРазмер::длина : МалыйРазмер::ширина;
    return л;
}

МалыйРазмер кругМалДляДетали(bool кольцо, double t, double Db, double db, double h, double D, double d)
{
    if (t < тончайшийЛист(h)) return МалыйРазмер::толщина;
    if (Db < D) return МалыйРазмер::диаметр;
    if (кольцо && db > d) return МалыйРазмер::отверстие;
    return МалыйРазмер::нет;
}

МалыйРазмер стенкаКольца(double Db, double db) { return Db > db ? МалыйРазмер::нет : МалыйРазмер::отверстие; }

int знаковМассыЗаготовки(double масса)
{
    if (масса > 1000) return 0;
    if (масса > 100) return 1;
    if (масса > 10) return 2;
    return 3;
}

}  // namespace blanks

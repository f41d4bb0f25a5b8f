#include "blanks/blank_rules.h"

#include "shell/shared/whole_count.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
// neighbours, n at the most. A size that misses the row by the tolerance of
// a limit still holds it.
double вРяд(double X, double w, double рез, int n)
{
    const double запас = допуск(X);
    if (!(w <= X + запас)) return 0;
    if (!(w + рез > 0)) return n;
    double k = std::min(std::floor((X + рез) / (w + рез)), double(n));
    while (k > 1 && длинаРяда(k, w, рез) > X + запас) --k;
    while (k < n && длинаРяда(k + 1, w, рез) <= X + запас) ++k;
    return std::max(k, 1.0);
}

// The ways a part may lie in a block: the part's size along each of the
// block's three, every turn with the faces parallel; a sheet's part keeps
// its thickness along the sheet's.
std::vector<Размеры3> повороты(const Размеры3& д, bool лист)
{
    if (лист) return {{д[0], д[1], д[2]}, {д[0], д[2], д[1]}};
    return {{д[0], д[1], д[2]}, {д[0], д[2], д[1]}, {д[1], д[0], д[2]},
            {д[1], д[2], д[0]}, {д[2], д[0], д[1]}, {д[2], д[1], д[0]}};
}

}  // namespace

bool деталиВБлоке(const Размеры3& блок, const Размеры3& деталь, int n, double рез, bool лист)
{
    // Rows, columns and layers along the block's sizes: every grid that fits
    // is one of these counts or fewer. A sheet holds one layer.
    for (const Размеры3& п : повороты(деталь, лист)) {
        double штук = лист ? 1 : вРяд(блок[0], п[0], рез, n);
        for (int i = 1; i < 3 && штук > 0; ++i) штук *= вРяд(блок[i], п[i], рез, n);
        if (штук >= n) return true;
    }
    return false;
}

namespace {

// The least of the block's size i that holds the parts, the other two as
// given: a row of k parts of one of their sizes, the cuts between, for
// the least k that holds them (more room never holds fewer).
std::optional<double> наименьшийДляДеталей(Размеры3 блок, int i, const Размеры3& деталь, int n, double рез, bool лист)
{
    const auto держит = [&](double x) {
        блок[std::size_t(i)] = x;
        return деталиВБлоке(блок, деталь, n, рез, лист);
    };
    std::optional<double> least;
    for (int j = лист ? 1 : 0; j < 3; ++j) {
        const double p = деталь[std::size_t(j)];
        const auto ряд = [&](int k) { return длинаРяда(k, p, рез); };
        if (!держит(ряд(n))) continue;
        int lo = 1, hi = n;  // the least k that holds is in lo..hi
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (держит(ряд(mid))) hi = mid;
            else lo = mid + 1;
        }
        if (!least || ряд(lo) < *least) least = ряд(lo);
    }
    if (!least) return std::nullopt;
    return наименьшаяСотая(держит, *least);
}

}  // namespace

Нехватка чтоМало(const Размеры3& блок, const Размеры3& деталь, int n, double рез, bool лист)
{
    Нехватка н;
    for (int i = лист ? 1 : 0; i < 3; ++i) {
        const std::optional<double> least = наименьшийДляДеталей(блок, i, деталь, n, рез, лист);
        if (!least || *least <= блок[std::size_t(i)]) continue;
        if (н.размер < 0 || *least - блок[std::size_t(i)] < н.неМенее - блок[std::size_t(н.размер)]) {
            н.размер = i;
            н.неМенее = *least;
        }
    }
    return н;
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

double вверхПоРяду(double размер, double запас)
{
    double t = std::trunc(размер + (1 - запас));
    const auto multipleOf = [](double x, double n) { return x / n == std::trunc(x / n); };
    if (t > 10 && !multipleOf(t, 5) && !multipleOf(t, 2)) t += 1;
    return t;
}

double ОкруглитьТолщину(double толщина) { return вверхПоРяду(толщина, 0.0001); }

namespace {
// Hundredths counted whole, so that a step never drifts.
double сотые(long long h) { return double(h) / 100; }
}  // namespace

double наименьшаяСотая(const std::function<bool(double)>& годится, double примерно)
{
    long long h = (long long)std::ceil(примерно * 100 - 1e-6);
    for (int i = 0; i < 100000 && !годится(сотые(h)); ++i) ++h;
    for (int i = 0; i < 100000 && h > 0 && годится(сотые(h - 1)); ++i) --h;
    return сотые(h);
}

double наибольшаяСотая(const std::function<bool(double)>& годится, double примерно)
{
    long long h = (long long)std::floor(примерно * 100 + 1e-6);
    for (int i = 0; i < 100000 && h > 0 && !годится(сотые(h)); ++i) --h;
    for (int i = 0; i < 100000 && годится(сотые(h + 1)); ++i) ++h;
    return сотые(h);
}

БлижайшаяСотая ближайшаяСотая(const std::function<bool(double)>& годится, double x, double до)
{
    const long long шагов = (long long)std::ceil(до * 10) + 1;
    const long long от = (long long)std::floor(x * 10);
    БлижайшаяСотая б;
    for (long long k = от + 1; k <= шагов && !б.выше; ++k)
        if (годится(double(k) / 10)) б.выше = наименьшаяСотая(годится, double(k - 1) / 10 + 0.01);
    if (!б.выше)
        for (long long k = std::min(от, шагов); k >= 1 && !б.ниже; --k)
            if (k / 10.0 < x && годится(double(k) / 10))
                б.ниже = наибольшаяСотая(годится, std::min(double(k + 1) / 10 - 0.01, x));
    return б;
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
        вдоль = длинаРяда(n, шаг, рез);
    }
    ЛистДляДеталей л{МалыйРазмер::нет, 0, false, тончайшийЛист(ho), std::min(поперёк, вдоль),
                     std::max(поперёк, вдоль)};
    if (!неМенее(t, л.толщина)) {
        л.размер = МалыйРазмер::толщина;
        л.неМенее = л.толщина;
        return л;
    }
    const Размеры3 лист{t, B, L}, деталь{ho, Bo, Lo};
    if (деталиВБлоке(лист, деталь, n, рез, true)) return л;
    const Нехватка н = чтоМало(лист, деталь, n, рез, true);
    if (н.размер > 0) {
        л.размер = н.размер == 1 ? МалыйРазмер::ширина : МалыйРазмер::длина;
        л.неМенее = н.неМенее;
        return л;
    }
    // Neither alone: the row named, against the plan size short of it (the
    // narrower plan size takes the row's width).
    л.одинНеВместит = true;
    const bool уже = B <= L;
    if (!неМенее(уже ? B : L, л.ширина)) л.размер = уже ? МалыйРазмер::ширина : МалыйРазмер::длина;
    else л.размер = уже ? МалыйРазмер::длина : МалыйРазмер::ширина;
    return л;
}

МалыйРазмер кругМалДляДетали(bool кольцо, double t, double Db, double db, double h, double D, double d)
{
    if (!неМенее(t, тончайшийЛист(h))) return МалыйРазмер::толщина;
    if (!неМенее(Db, D)) return МалыйРазмер::диаметр;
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

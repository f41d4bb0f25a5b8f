#include "machining/cutting_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "machining/cutting_ranges.h"
#include "shell/shared/constants.h"
#include "shell/shared/limits.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

using namespace Модуль1;
namespace cutting = machining::cutting;
using cutting::Quantity;
using cutting::Units;
using namespace cutting::ranges;

namespace {

// Four significant digits at least, three decimals from 1 up.
const ЛестницаОкругления лестница{{{1e-6, 12}, {1e-5, 9}, {1e-4, 8}, {1e-3, 7}, {0.01, 6}, {0.1, 5}, {1, 4}}, 3, false};

// Below the ladder's least step, four significant digits: no figure is
// shown as nought. With at most `значащих` significant digits where its box
// holds no more: x rounded once either way.
QString число(double x, int значащих = 15)
{
    x = kit::checked(x);
    if (x != 0 && std::fabs(x) < 1e-6) return kit::formatNumber(ОкруглитьДоЗначащих(x, std::min(4, значащих)));
    const int знаков = лестница.знаковДля(x);
    return kit::formatNumber(
        ОкруглитьДоБуквально(x, x == 0 ? знаков : std::min(знаков, ЗнаковДляЗначащих(x, значащих))));
}

// A result's figure with n significant digits at most, for a box to fit.
std::function<QString(int)> цифры(double x)
{
    return [x](int n) { return число(x, n); };
}

// A time in minutes as minutes and seconds, to a tenth of a second or to
// whole ones, rounded once, the fraction carried into them.
QString минутыИСекунды(double T, bool десятые)
{
    const double вМинуте = десятые ? 600 : 60;
    const double доли = ОкруглитьДо(T * вМинуте, 0);
    const double минуты = std::floor(доли / вМинуте);
    return kit::formatPicture(минуты, QStringLiteral("0")) + u':'
        + kit::formatPicture((доли - минуты * вМинуте) / (вМинуте / 60),
                             десятые ? QStringLiteral("00.0") : QStringLiteral("00"));
}

// ---------------------------------------------------------------- what each box means

// A unit as the captions name it in millimetres and in inches.
struct Единица {
    QStringView мм, дюймы;
};
constexpr Единица длина{u"мм", u"дюйм"}, скорость{u"м/мин", u"фут/мин"}, наОборот{u"мм/об", u"дюйм/об"},
    наЗуб{u"мм/зуб", u"дюйм/зуб"}, минутная{u"мм/мин", u"дюйм/мин"}, съём{u"куб. см/мин", u"куб. дюйм/мин"},
    обороты{u"об/мин", u"об/мин"}, сила{u"Н/кв. мм", u"Н/кв. мм"}, микроны{u"мкм", u"мкм"}, градусы{u"°", u"°"},
    киловатты{u"кВт", u"кВт"}, лс{u"hp", u"hp"}, ньютонМетры{u"Н•м", u"фунт-сила•фут"}, минуты{u"мин", u"мин"},
    безЕдиницы{};

// What a box is given: a length (a feed is one a turn, a tooth or a
// minute), a cutting speed, a thread's pitch (in mm, or as threads per
// inch), a volume or a torque (computed only), or a figure the units leave
// alone.
enum class Мера { Длина, Скорость, Шаг, Объём, Момент, Нет };

// When a box is used besides its operations: always, in inches, or while a
// thread is given by its threads per inch.
enum class Когда { Всегда, Дюймы, Нитки };

enum { точение, сверление, фрезерование, резьба };
// The operations that use a box, one bit each.
constexpr unsigned бит(int операция) { return 1u << операция; }
constexpr unsigned всеОперации = 0xF, сМощностью = бит(точение) | бит(сверление) | бит(фрезерование);

// Where a box stands: down the middle or down the right of the window, or
// in a block's left or right column, at which row; its label to its left.
enum class Столбец { Слева, Справа, БлокA, БлокB };
struct Место {
    Столбец столбец;
    int ряд;
};

// When a box that can be computed is computed, as the options say: never
// (a box always typed, and a result, which is computed always), while n is
// given (v), while v is given (n), while the feed is not given by the
// finish (Ra) or by the feed rate (vf), or while it is given by anything
// but its own figure (the feed).
enum class Вычисляется { Нет, ПриОборотах, ПриСкорости, КромеПоRa, КромеПоVf, КромеНабранной };

// What a box means to an operation: its caption and unit, what it
// measures, and the beginning of its refusal.
struct Смысл {
    QStringView подпись;
    Единица единица;
    Мера мера;
    QStringView отказ;
};

// A box: its label and place; its caption and unit, what it measures, and
// for a typed box its range and the beginning of its refusal, which the
// range's figure completes; the operations that use it (and whether only in
// inches), and when it is computed. A box that means another thing to each
// operation (the feed) takes its caption, unit, measure and refusal from
// `поОперациям`.
struct Поле {
    kit::TextBox CuttingWindow::*поле;
    kit::Label CuttingWindow::*метка;
    Место место;
    QStringView подпись = {};
    Единица единица;
    Мера мера = Мера::Нет;
    const Предел* предел = nullptr;
    QStringView отказ = {};
    unsigned операции = всеОперации;
    Когда когда = Когда::Всегда;
    Вычисляется вычисляется = Вычисляется::Нет;
    const std::array<Смысл, 4>* поОперациям = nullptr;
};
using W = CuttingWindow;
using enum Столбец;
constexpr Место слева(int ряд) { return {Слева, ряд}; }
constexpr Место справа(int ряд) { return {Справа, ряд}; }
constexpr Место блокA(int ряд) { return {БлокA, ряд}; }
constexpr Место блокB(int ряд) { return {БлокB, ряд}; }

// The feed for each operation: a turn's, a tooth's, a thread's pitch.
constexpr std::array<Смысл, 4> смыслыПодачи{{
    {u"Подача f", наОборот, Мера::Длина, u"Уточните подачу f, она должна быть"},
    {u"Подача f", наОборот, Мера::Длина, u"Уточните подачу f, она должна быть"},
    {u"Подача на зуб fz", наЗуб, Мера::Длина, u"Уточните подачу на зуб fz, она должна быть"},
    {u"Шаг резьбы P", длина, Мера::Шаг, u"Уточните шаг резьбы P, он должен быть"},
}};

// Every box, one row each, the typed ones first; the diameter's caption is
// the operation's.
const std::array<Поле, 36> поля{{
    {&W::Диаметр, &W::МеткаДиаметра, слева(0), u"", длина, Мера::Длина, &диаметры,
     u"Уточните диаметр D, он должен быть"},
    {&W::Скорость, &W::МеткаСкорости, слева(1), u"Скорость резания v", скорость, Мера::Скорость, &скоростиРезания,
     u"Уточните скорость резания v, она должна быть", всеОперации, Когда::Всегда, Вычисляется::ПриОборотах},
    {&W::Обороты, &W::МеткаОборотов, слева(2), u"Частота вращения n", обороты, Мера::Нет, &частоты,
     u"Уточните частоту вращения n, она должна быть", всеОперации, Когда::Всегда, Вычисляется::ПриСкорости},
    {&W::Подача, &W::МеткаПодачи, слева(3), u"", безЕдиницы, Мера::Нет, &подачиИШаги, u"", всеОперации, Когда::Всегда,
     Вычисляется::КромеНабранной, &смыслыПодачи},
    {&W::Зубья, &W::МеткаЗубьев, слева(4), u"Число зубьев фрезы z", безЕдиницы, Мера::Нет, &зубья,
     u"Уточните число зубьев z: оно должно быть целым,", бит(фрезерование)},
    {&W::Глубина, &W::МеткаГлубины, слева(5), u"Глубина резания ap", длина, Мера::Длина, &глубины,
     u"Уточните глубину резания ap, она должна быть", бит(точение) | бит(фрезерование)},
    {&W::Ширина, &W::МеткаШирины, слева(6), u"Ширина фрезерования ae", длина, Мера::Длина, &глубины,
     u"Уточните ширину фрезерования ae, она должна быть", бит(фрезерование)},
    {&W::Длина, &W::МеткаДлины, слева(7), u"Длина резания L", длина, Мера::Длина, &длины,
     u"Уточните длину резания L, она должна быть"},
    {&W::Проходы, &W::МеткаПроходов, слева(8), u"Число проходов i", безЕдиницы, Мера::Нет, &проходы,
     u"Уточните число проходов i: оно должно быть целым,"},
    {&W::Nmax, &W::МеткаNmax, слева(9), u"Предел станка nmax", обороты, Мера::Нет, &пределы,
     u"Уточните предел станка nmax, он должен быть"},
    {&W::Kc, &W::МеткаKc, слева(10), u"Удельная сила резания kc", сила, Мера::Нет, &силы,
     u"Уточните удельную силу резания kc, она должна быть", сМощностью},
    {&W::Кпд, &W::МеткаКпд, слева(11), u"КПД станка η", безЕдиницы, Мера::Нет, &кпд, u"Уточните КПД η: он должен быть",
     сМощностью},
    {&W::МинутнаяПодача, &W::МеткаМинутнойПодачи, справа(0), u"Минутная подача vf", минутная, Мера::Длина, &минутные,
     u"Уточните минутную подачу vf, она должна быть", всеОперации, Когда::Всегда, Вычисляется::КромеПоVf},
    {&W::РадиусВершины, &W::МеткаРадиусаВершины, блокA(0), u"Радиус при вершине rε", длина, Мера::Длина, &глубины,
     u"Уточните радиус при вершине rε, он должен быть"},
    {&W::Ra, &W::МеткаRa, блокB(0), u"Шероховатость Ra", микроны, Мера::Нет, &шероховатости,
     u"Уточните шероховатость Ra, она должна быть", всеОперации, Когда::Всегда, Вычисляется::КромеПоRa},
    {&W::ТолщинаСтружки, &W::МеткаТолщиныСтружки, блокA(0), u"Нужная толщина стружки hex", длина, Мера::Длина,
     &подачиИШаги, u"Уточните толщину стружки hex, она должна быть"},
    {&W::ШагСтрок, &W::МеткаШагаСтрок, блокA(1), u"Шаг строк s", длина, Мера::Длина, &глубины,
     u"Уточните шаг строк s, он должен быть"},
    {&W::УголСверла, &W::МеткаУглаСверла, блокA(0), u"Угол при вершине σ", градусы, Мера::Нет, &углы,
     u"Уточните угол при вершине σ, он должен быть"},
    {&W::Зенковка, &W::МеткаЗенковки, блокA(1), u"Диаметр зенковки Dк", длина, Мера::Длина, &диаметры,
     u"Уточните диаметр зенковки Dк, он должен быть"},
    {&W::УголЗенковки, &W::МеткаУглаЗенковки, блокA(2), u"Угол зенковки β", градусы, Мера::Нет, &углы,
     u"Уточните угол зенковки β, он должен быть"},
    {&W::Tpi, &W::МеткаTpi, блокA(0), u"Ниток на дюйм", безЕдиницы, Мера::Шаг, &нитки,
     u"Уточните число ниток на дюйм, оно должно быть", всеОперации, Когда::Нитки},
    // the results
    {&W::Время, &W::МеткаВремени, справа(1), u"Время резания T", минуты},
    {&W::ВремяМинС, &W::МеткаВремениМинС, справа(2), u"Время резания", {u"мин:с", u"мин:с"}},
    {&W::Съём, &W::МеткаСъёма, справа(3), u"Съём металла Q", съём, Мера::Объём, &съёмы, u"", сМощностью},
    {&W::Мощность, &W::МеткаМощности, справа(4), u"Мощность резания Pc", киловатты, Мера::Нет, &мощности, u"",
     сМощностью},
    {&W::МощностьHp, &W::МеткаМощностиHp, справа(5), u"Мощность резания Pc", лс, Мера::Нет, nullptr, u"", сМощностью,
     Когда::Дюймы},
    {&W::МощностьДвигателя, &W::МеткаМощностиДвигателя, справа(6), u"Мощность двигателя Pc/η", киловатты, Мера::Нет,
     &мощности, u"", сМощностью},
    {&W::МощностьДвигателяHp, &W::МеткаМощностиДвигателяHp, справа(7), u"Мощность двигателя Pc/η", лс, Мера::Нет,
     nullptr, u"", сМощностью, Когда::Дюймы},
    {&W::Момент, &W::МеткаМомента, справа(8), u"Крутящий момент M", ньютонМетры, Мера::Момент, &моменты, u"",
     сМощностью},
    {&W::Rz, &W::МеткаRz, блокB(1), u"Высота неровностей Rz", микроны},
    {&W::ДлинаКонуса, &W::МеткаДлиныКонуса, блокB(0), u"Длина конуса l", длина},
    {&W::ГлубинаЗенковки, &W::МеткаГлубиныЗенковки, блокB(1), u"Глубина от кромки", длина},
    {&W::ГлубинаОтВершины, &W::МеткаГлубиныОтВершины, блокB(2), u"Глубина от вершины", длина},
    {&W::Утонение, &W::МеткаУтонения, блокB(0), u"Толщина стружки hex при fz", длина},
    {&W::ПодачаНаЗуб, &W::МеткаПодачиНаЗуб, блокB(1), u"fz для нужной hex", наЗуб},
    {&W::Гребешок, &W::МеткаГребешка, блокB(2), u"Высота гребешка h", длина},
}};

// The row as it stands for the operation: a box that means another thing
// to each takes the operation's.
Поле дляОперации(Поле п, int операция)
{
    if (п.поОперациям) {
        const Смысл& с = (*п.поОперациям)[size_t(операция)];
        п.подпись = с.подпись;
        п.единица = с.единица;
        п.мера = с.мера;
        п.отказ = с.отказ;
    }
    return п;
}

bool вводится(const Поле& п) { return !дляОперации(п, точение).отказ.isEmpty(); }

// Each operation: its option's caption, its picture, its block of boxes
// and what its diameter is.
struct Операция {
    QStringView название;
    QStringView рисунок;
    kit::Frame CuttingWindow::*блок;
    QStringView диаметр;
};
const std::array<Операция, 4> операции{{
    {u"точение", u"cutting-turning", &W::РамкаШероховатости, u"Диаметр детали D"},
    {u"сверление", u"cutting-drilling", &W::РамкаСверла, u"Диаметр сверла D"},
    {u"фрезерование", u"cutting-milling", &W::РамкаСтружки, u"Диаметр фрезы D"},
    {u"нарезание резьбы", u"cutting-threading", &W::РамкаРезьбы, u"Диаметр резьбы D"},
}};

Quantity величина(Мера мера)
{
    return мера == Мера::Скорость ? Quantity::Speed : мера == Мера::Шаг ? Quantity::Pitch : Quantity::Length;
}

// The units' figure of a metric size, speed or volume.
double вЕдиницах(double metric, Мера мера, Units u)
{
    if (мера == Мера::Объём) {
        const double дюйм = cutting::factor(cutting::Factor::InchInMm) / 10;  // cm
        return u == Units::Metric ? metric : metric / (дюйм * дюйм * дюйм);
    }
    if (мера == Мера::Момент) return u == Units::Metric ? metric : cutting::poundForceFeet(metric);
    return мера == Мера::Нет ? metric : cutting::ranges::вЕдиницах(metric, величина(мера), u);
}

// A limit as a refusal names it: to four significant digits, a count
// whole, on the side that works. Every limit named is above nought: the
// ranges' ends are, and so is each figure a refusal computes from the
// figures they let through.
double названо(double предел, shared::Сторона сторона, bool целое)
{
    // Every limit worked out from figures in their ranges is above nought;
    // the guard keeps the logarithm defined should one ever not be.
    const int знаков = целое ? 0 : предел > 0 ? std::max(0, ЗнаковДляЗначащих(предел, 4)) : 3;  // LCOV_EXCL_BR_LINE: a defence
    return shared::граница(предел, сторона, знаков);
}

// The row of a box, and as it stands for the operation.
const Поле& строкаПоля(const CuttingWindow& w, const kit::TextBox& box)
{
    return *std::find_if(поля.begin(), поля.end(), [&](const Поле& п) { return &(w.*п.поле) == &box; });
}
Поле входПоля(const CuttingWindow& w, const kit::TextBox& box, int операция)
{
    return дляОперации(строкаПоля(w, box), операция);
}

// A refusal of a box's figure that names the least (up) or the most (down)
// figure that works, in the units shown; `после` says what else the limit
// follows. It follows from that box (a limit other boxes keep with it,
// from them too).
kit::Failed отказ(const Поле& в, kit::TextBox& box, Units u, shared::Сторона сторона, double граница,
                  QStringView после = u"!")
{
    const QStringView единица = u == Units::Inch ? в.единица.дюймы : в.единица.мм;
    kit::Failed f{в.отказ.toString()
                      + (сторона == shared::вверх ? QStringLiteral(" не менее ") : QStringLiteral(" не более "))
                      + kit::formatNumber(названо(граница, сторона, в.предел->целое))
                      + (единица.isEmpty() ? QString() : u' ' + единица.toString()) + после.toString(),
                  &box};
    f.reads = std::vector<kit::Control*>{&box};
    return f;
}

// Twips of the rows: the boxes down the middle and down the right, and the
// two columns of a block.
constexpr int строка(int i) { return 120 + 375 * i; }
constexpr int рядБлока(int i) { return 270 + 375 * i; }
constexpr kit::Tw меткаСлева(int i) { return {3000, строка(i) + 30, 2940, 255}; }
constexpr kit::Tw полеСлева(int i) { return {6000, строка(i), 2040, 315}; }
constexpr kit::Tw меткаСправа(int i) { return {8160, строка(i) + 30, 2760, 255}; }
constexpr kit::Tw полеСправа(int i) { return {10980, строка(i), 1500, 315}; }
// A block: its typed boxes and options in the left column, wide enough for
// a figure converted to its 15 digits, its results in the right one.
constexpr kit::Tw меткаБлокаA(int i) { return {120, рядБлока(i) + 30, 2400, 255}; }
constexpr kit::Tw полеБлокаA(int i) { return {2580, рядБлока(i), 2040, 315}; }
constexpr kit::Tw меткаБлокаB(int i) { return {4860, рядБлока(i) + 30, 2760, 255}; }
constexpr kit::Tw полеБлокаB(int i) { return {7680, рядБлока(i), 1140, 315}; }
constexpr kit::Tw флажокБлока(int i) { return {120, рядБлока(i) + 30, 4500, 255}; }
constexpr kit::Tw блок{120, 5760, 12360, 1830};
constexpr kit::Tw рисунокБлока{9120, 210, 3120, 1500};

// Where its row places a box, and its label.
const Поле& строкаПоля(kit::TextBox CuttingWindow::*поле)
{
    return *std::find_if(поля.begin(), поля.end(), [&](const Поле& п) { return п.поле == поле; });
}
// The columns' places in the order of Столбец.
constexpr kit::Tw (*поляСтолбцов[])(int) = {полеСлева, полеСправа, полеБлокаA, полеБлокаB};
constexpr kit::Tw (*меткиСтолбцов[])(int) = {меткаСлева, меткаСправа, меткаБлокаA, меткаБлокаB};
static_assert(std::size(поляСтолбцов) == size_t(БлокB) + 1 && std::size(меткиСтолбцов) == size_t(БлокB) + 1);
kit::Tw место(kit::TextBox CuttingWindow::*поле)
{
    const Место м = строкаПоля(поле).место;
    return поляСтолбцов[size_t(м.столбец)](м.ряд);
}
kit::Tw место(kit::Label CuttingWindow::*метка)
{
    const Место м = std::find_if(поля.begin(), поля.end(), [&](const Поле& п) { return п.метка == метка; })->место;
    return меткиСтолбцов[size_t(м.столбец)](м.ряд);
}

}  // namespace

CuttingWindow::CuttingWindow()
    : kit::Form(QStringLiteral("Резание")),
      РамкаОперации(this, QStringLiteral("РамкаОперации"), {120, 120, 2760, 1440}, QStringLiteral("Операция")),
      Точение(&РамкаОперации, QStringLiteral("Точение"), {180, 270, 2460, 255}, операции[точение].название.toString()),
      Сверление(&РамкаОперации, QStringLiteral("Сверление"), {180, 540, 2460, 255},
                операции[сверление].название.toString()),
      Фрезерование(&РамкаОперации, QStringLiteral("Фрезерование"), {180, 810, 2460, 255},
                   операции[фрезерование].название.toString()),
      Резьба(&РамкаОперации, QStringLiteral("Резьба"), {180, 1080, 2460, 255}, операции[резьба].название.toString()),
      РамкаСкорости(this, QStringLiteral("РамкаСкорости"), {120, 1680, 2760, 900},
                    QStringLiteral("Скорость или обороты")),
      ЗаданаСкорость(&РамкаСкорости, QStringLiteral("ЗаданаСкорость"), {180, 270, 2460, 255},
                     QStringLiteral("задана скорость")),
      ЗаданыОбороты(&РамкаСкорости, QStringLiteral("ЗаданыОбороты"), {180, 540, 2460, 255},
                    QStringLiteral("заданы обороты")),
      РамкаЕдиниц(this, QStringLiteral("РамкаЕдиниц"), {120, 2700, 2760, 630}, QStringLiteral("Единицы")),
      Мм(&РамкаЕдиниц, QStringLiteral("Мм"), {180, 270, 1080, 255}, QStringLiteral("мм")),
      Дюймы(&РамкаЕдиниц, QStringLiteral("Дюймы"), {1380, 270, 1260, 255}, QStringLiteral("дюймы")),
      МеткаДиаметра(this, QStringLiteral("МеткаДиаметра"), место(&W::МеткаДиаметра)),
      Диаметр(this, QStringLiteral("Диаметр"), место(&W::Диаметр)),
      МеткаСкорости(this, QStringLiteral("МеткаСкорости"), место(&W::МеткаСкорости)),
      Скорость(this, QStringLiteral("Скорость"), место(&W::Скорость)),
      МеткаОборотов(this, QStringLiteral("МеткаОборотов"), место(&W::МеткаОборотов)),
      Обороты(this, QStringLiteral("Обороты"), место(&W::Обороты)),
      МеткаПодачи(this, QStringLiteral("МеткаПодачи"), место(&W::МеткаПодачи)),
      Подача(this, QStringLiteral("Подача"), место(&W::Подача)),
      МеткаЗубьев(this, QStringLiteral("МеткаЗубьев"), место(&W::МеткаЗубьев)),
      Зубья(this, QStringLiteral("Зубья"), место(&W::Зубья)),
      МеткаГлубины(this, QStringLiteral("МеткаГлубины"), место(&W::МеткаГлубины)),
      Глубина(this, QStringLiteral("Глубина"), место(&W::Глубина)),
      МеткаШирины(this, QStringLiteral("МеткаШирины"), место(&W::МеткаШирины)),
      Ширина(this, QStringLiteral("Ширина"), место(&W::Ширина)),
      МеткаДлины(this, QStringLiteral("МеткаДлины"), место(&W::МеткаДлины)),
      Длина(this, QStringLiteral("Длина"), место(&W::Длина)),
      МеткаПроходов(this, QStringLiteral("МеткаПроходов"), место(&W::МеткаПроходов)),
      Проходы(this, QStringLiteral("Проходы"), место(&W::Проходы), QStringLiteral("1")),
      МеткаNmax(this, QStringLiteral("МеткаNmax"), место(&W::МеткаNmax)),
      Nmax(this, QStringLiteral("Nmax"), место(&W::Nmax)),
      МеткаKc(this, QStringLiteral("МеткаKc"), место(&W::МеткаKc)),
      Kc(this, QStringLiteral("Kc"), место(&W::Kc)),
      МеткаКпд(this, QStringLiteral("МеткаКпд"), место(&W::МеткаКпд)),
      // in the user's own writing of numbers, as if typed
      Кпд(this, QStringLiteral("Кпд"), место(&W::Кпд), kit::formatNumber(0.8)),
      МеткаМинутнойПодачи(this, QStringLiteral("МеткаМинутнойПодачи"), место(&W::МеткаМинутнойПодачи)),
      МинутнаяПодача(this, QStringLiteral("МинутнаяПодача"), место(&W::МинутнаяПодача)),
      МеткаВремени(this, QStringLiteral("МеткаВремени"), место(&W::МеткаВремени)),
      Время(this, QStringLiteral("Время"), место(&W::Время)),
      МеткаВремениМинС(this, QStringLiteral("МеткаВремениМинС"), место(&W::МеткаВремениМинС)),
      ВремяМинС(this, QStringLiteral("ВремяМинС"), место(&W::ВремяМинС)),
      МеткаСъёма(this, QStringLiteral("МеткаСъёма"), место(&W::МеткаСъёма)),
      Съём(this, QStringLiteral("Съём"), место(&W::Съём)),
      МеткаМощности(this, QStringLiteral("МеткаМощности"), место(&W::МеткаМощности)),
      Мощность(this, QStringLiteral("Мощность"), место(&W::Мощность)),
      МеткаМощностиHp(this, QStringLiteral("МеткаМощностиHp"), место(&W::МеткаМощностиHp)),
      МощностьHp(this, QStringLiteral("МощностьHp"), место(&W::МощностьHp)),
      МеткаМощностиДвигателя(this, QStringLiteral("МеткаМощностиДвигателя"), место(&W::МеткаМощностиДвигателя)),
      МощностьДвигателя(this, QStringLiteral("МощностьДвигателя"), место(&W::МощностьДвигателя)),
      МеткаМощностиДвигателяHp(this, QStringLiteral("МеткаМощностиДвигателяHp"), место(&W::МеткаМощностиДвигателяHp)),
      МощностьДвигателяHp(this, QStringLiteral("МощностьДвигателяHp"), место(&W::МощностьДвигателяHp)),
      МеткаМомента(this, QStringLiteral("МеткаМомента"), место(&W::МеткаМомента)),
      Момент(this, QStringLiteral("Момент"), место(&W::Момент)),
      Ограничено(this, QStringLiteral("Ограничено"), {3000, строка(12) + 30, 5040, 255}),
      Рисунок(this, QStringLiteral("Рисунок"), {8520, 3480, 3960, 2160}),
      РамкаШероховатости(this, QStringLiteral("РамкаШероховатости"), блок,
                         QStringLiteral("Шероховатость после точения (расчётная)")),
      МеткаРадиусаВершины(&РамкаШероховатости, QStringLiteral("МеткаРадиусаВершины"), место(&W::МеткаРадиусаВершины)),
      РадиусВершины(&РамкаШероховатости, QStringLiteral("РадиусВершины"), место(&W::РадиусВершины)),
      ЗаданаШероховатость(&РамкаШероховатости, QStringLiteral("ЗаданаШероховатость"), флажокБлока(1),
                          QStringLiteral("задана Ra: подача по ней")),
      МеткаRa(&РамкаШероховатости, QStringLiteral("МеткаRa"), место(&W::МеткаRa)),
      Ra(&РамкаШероховатости, QStringLiteral("Ra"), место(&W::Ra)),
      МеткаRz(&РамкаШероховатости, QStringLiteral("МеткаRz"), место(&W::МеткаRz)),
      Rz(&РамкаШероховатости, QStringLiteral("Rz"), место(&W::Rz)),
      РисунокШероховатости(&РамкаШероховатости, QStringLiteral("РисунокШероховатости"), рисунокБлока),
      РамкаСверла(this, QStringLiteral("РамкаСверла"), блок, QStringLiteral("Конус сверла и зенковка")),
      МеткаУглаСверла(&РамкаСверла, QStringLiteral("МеткаУглаСверла"), место(&W::МеткаУглаСверла)),
      УголСверла(&РамкаСверла, QStringLiteral("УголСверла"), место(&W::УголСверла), QStringLiteral("118")),
      МеткаДлиныКонуса(&РамкаСверла, QStringLiteral("МеткаДлиныКонуса"), место(&W::МеткаДлиныКонуса)),
      ДлинаКонуса(&РамкаСверла, QStringLiteral("ДлинаКонуса"), место(&W::ДлинаКонуса)),
      СКонусом(&РамкаСверла, QStringLiteral("СКонусом"), флажокБлока(3), QStringLiteral("время на L + l")),
      МеткаЗенковки(&РамкаСверла, QStringLiteral("МеткаЗенковки"), место(&W::МеткаЗенковки)),
      Зенковка(&РамкаСверла, QStringLiteral("Зенковка"), место(&W::Зенковка)),
      МеткаУглаЗенковки(&РамкаСверла, QStringLiteral("МеткаУглаЗенковки"), место(&W::МеткаУглаЗенковки)),
      УголЗенковки(&РамкаСверла, QStringLiteral("УголЗенковки"), место(&W::УголЗенковки), QStringLiteral("90")),
      МеткаГлубиныЗенковки(&РамкаСверла, QStringLiteral("МеткаГлубиныЗенковки"), место(&W::МеткаГлубиныЗенковки)),
      ГлубинаЗенковки(&РамкаСверла, QStringLiteral("ГлубинаЗенковки"), место(&W::ГлубинаЗенковки)),
      МеткаГлубиныОтВершины(&РамкаСверла, QStringLiteral("МеткаГлубиныОтВершины"), место(&W::МеткаГлубиныОтВершины)),
      ГлубинаОтВершины(&РамкаСверла, QStringLiteral("ГлубинаОтВершины"), место(&W::ГлубинаОтВершины)),
      РисунокСверла(&РамкаСверла, QStringLiteral("РисунокСверла"), рисунокБлока),
      РамкаСтружки(this, QStringLiteral("РамкаСтружки"), блок, QStringLiteral("Стружка и гребешок")),
      ЗаданаМинутная(&РамкаСтружки, QStringLiteral("ЗаданаМинутная"), флажокБлока(2),
                     QStringLiteral("задана vf: подача на зуб по ней")),
      МеткаУтонения(&РамкаСтружки, QStringLiteral("МеткаУтонения"), место(&W::МеткаУтонения)),
      Утонение(&РамкаСтружки, QStringLiteral("Утонение"), место(&W::Утонение)),
      МеткаТолщиныСтружки(&РамкаСтружки, QStringLiteral("МеткаТолщиныСтружки"), место(&W::МеткаТолщиныСтружки)),
      ТолщинаСтружки(&РамкаСтружки, QStringLiteral("ТолщинаСтружки"), место(&W::ТолщинаСтружки)),
      МеткаПодачиНаЗуб(&РамкаСтружки, QStringLiteral("МеткаПодачиНаЗуб"), место(&W::МеткаПодачиНаЗуб)),
      ПодачаНаЗуб(&РамкаСтружки, QStringLiteral("ПодачаНаЗуб"), место(&W::ПодачаНаЗуб)),
      МеткаШагаСтрок(&РамкаСтружки, QStringLiteral("МеткаШагаСтрок"), место(&W::МеткаШагаСтрок)),
      ШагСтрок(&РамкаСтружки, QStringLiteral("ШагСтрок"), место(&W::ШагСтрок)),
      МеткаГребешка(&РамкаСтружки, QStringLiteral("МеткаГребешка"), место(&W::МеткаГребешка)),
      Гребешок(&РамкаСтружки, QStringLiteral("Гребешок"), место(&W::Гребешок)),
      РисунокСтружки(&РамкаСтружки, QStringLiteral("РисунокСтружки"), рисунокБлока),
      РамкаРезьбы(this, QStringLiteral("РамкаРезьбы"), {блок.left, блок.top, блок.width, 750},
                  QStringLiteral("Шаг резьбы в нитках на дюйм")),
      МеткаTpi(&РамкаРезьбы, QStringLiteral("МеткаTpi"), место(&W::МеткаTpi)),
      Tpi(&РамкаРезьбы, QStringLiteral("Tpi"), место(&W::Tpi)),
      ЗаданШаг(&РамкаРезьбы, QStringLiteral("ЗаданШаг"), {4860, рядБлока(0) + 30, 1500, 255},
               QStringLiteral("шаг, мм")),
      ЗаданыНитки(&РамкаРезьбы, QStringLiteral("ЗаданыНитки"), {6480, рядБлока(0) + 30, 2400, 255},
                  QStringLiteral("ниток на дюйм")),
      Выход(this, QStringLiteral("Выход"), {11280, 7680, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Режимы резания"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(12600, 8175);

    Точение.setValue(true);
    ЗаданаСкорость.setValue(true);
    Мм.setValue(true);
    ЗаданШаг.setValue(true);
    for (const Поле& п : поля) (this->*п.метка).setTransparent(true);
    Ограничено.setTransparent(true);
    Ограничено.setForeColor(QColor(255, 0, 0));
    Nmax.setToolTipText(QStringLiteral("Пусто: без ограничения"));
    Kc.setToolTipText(QStringLiteral("Пусто: мощность не считается"));

    // The typed boxes take numbers; a box that is typed or computed as the
    // options say takes them while it is typed. Results take no key,
    // Backspace included, which the filter lets through.
    const auto typed = [this](kit::TextBox& box) {
        box.setAlignment(kit::AlignRight);
        box.KeyPress = [this, &box](int& key) { key = ФильтрКлавиш(key, вычисляется(box) ? НаборПусто : НаборЧисло); };
        box.Change = [this, &box] {
            // A computed box is locked: only the program writes it.
            if (m_пишу) return;
            m_набранное.typed(данное(box), box.Text().toStdString(), единицыПоказа(box));
            m_изменения.изменён(box);
            пересчитать();
        };
        box.DblClick = [this, &box] {
            if (вычисляется(box)) ВКалькулятор(целиком(box));
        };
    };
    for (const Поле& п : поля)
        if (вводится(п)) typed(this->*п.поле);
    for (kit::Control* c : результаты.controls()) {
        auto* t = dynamic_cast<kit::TextBox*>(c);
        if (!t) continue;
        t->setAlignment(kit::AlignRight);
        shared::filterKeys(*t, НаборПусто);
        t->setLocked(true);
        if (t != &ВремяМинС) t->DblClick = [this, t] { ВКалькулятор(целиком(*t)); };
    }
    Ограничено.DblClick = [this] {
        if (!m_ограничение.isEmpty()) ВКалькулятор(m_ограничение);
    };

    for (kit::OptionButton* o : {&Точение, &Сверление, &Фрезерование, &Резьба})
        o->Click = [this] {
            // The boxes the operation computes start afresh; v and n keep
            // what they hold.
            for (const kit::TextBox* b : {&Подача, &Ra, &МинутнаяПодача}) m_набранное.restart(b);
            подписи();
            пересчитать();
        };
    for (kit::OptionButton* o : {&Мм, &Дюймы})
        o->Click = [this] {
            // In inches a thread is given by its threads per inch; in mm as
            // the user chose. (A click fires as the units change only.)
            const bool пишу = std::exchange(m_пишу, true);
            if (единицы() == Units::Inch) {
                m_ниткиВМм = ЗаданыНитки.Value();
                ЗаданыНитки.setValue(true);
            } else {
                (m_ниткиВМм ? ЗаданыНитки : ЗаданШаг).setValue(true);
            }
            m_пишу = пишу;
            подписи();
            пересчитать();
        };
    // A thread given by its pitch or by its threads per inch: both show the
    // one figure given.
    for (kit::OptionButton* o : {&ЗаданШаг, &ЗаданыНитки})
        o->Click = [this] {
            if (m_пишу) return;
            подписи();
            пересчитать();
        };
    // A switch between a typed figure and a computed one: the box that
    // becomes typed keeps the figure computed last, unrounded, or shows the
    // one it was given; the one that becomes computed keeps its figure
    // until it can be computed.
    const auto переключить = [this](kit::TextBox& typed, kit::TextBox& computed) {
        m_набранное.becomeTyped(&typed, данное(typed), typed.Text().toStdString(), единицы());
        m_набранное.becomeComputed(&computed, !computed.Text().trimmed().isEmpty());
        подписи();
        пересчитать();
    };
    ЗаданаСкорость.Click = [this, переключить] { переключить(Скорость, Обороты); };
    ЗаданыОбороты.Click = [this, переключить] { переключить(Обороты, Скорость); };
    ЗаданаШероховатость.Click = [this, переключить] {
        if (ЗаданаШероховатость.Value()) переключить(Ra, Подача);
        else переключить(Подача, Ra);
    };
    ЗаданаМинутная.Click = [this, переключить] {
        if (ЗаданаМинутная.Value()) переключить(МинутнаяПодача, Подача);
        else переключить(Подача, МинутнаяПодача);
    };
    СКонусом.Click = [this] { пересчитать(); };
    Выход.Click = [this] { Unload(); };
}

void CuttingWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    const QColor зелёный = kit::RGB(220, 240, 220);
    for (kit::Frame* f : {&РамкаОперации, &РамкаСкорости, &РамкаЕдиниц}) f->setBackColor(зелёный);
    for (kit::OptionButton* o :
         {&Точение, &Сверление, &Фрезерование, &Резьба, &ЗаданаСкорость, &ЗаданыОбороты, &Мм, &Дюймы})
        o->setBackColor(зелёный);
    for (kit::CheckBox* c : {&ЗаданаШероховатость, &СКонусом, &ЗаданаМинутная})
        c->setBackColor(kit::RGB(240, 240, 240));
    for (kit::OptionButton* o : {&ЗаданШаг, &ЗаданыНитки}) o->setBackColor(kit::RGB(240, 240, 240));
    for (kit::PictureBox* p : {&Рисунок, &РисунокШероховатости, &РисунокСверла, &РисунокСтружки})
        p->setBackColor(Qt::white);
    РисунокШероховатости.setPicture(kit::picture(QStringLiteral("cutting-roughness")));
    РисунокСверла.setPicture(kit::picture(QStringLiteral("cutting-drill-point")));
    РисунокСтружки.setPicture(kit::picture(QStringLiteral("cutting-chip")));
    // What the boxes hold as the window opens counts as typed in mm.
    for (const Поле& п : поля) {
        const kit::TextBox& box = this->*п.поле;
        if (вводится(п)) m_набранное.typed(данное(box), box.Text().toStdString(), Units::Metric);
    }
    подписи();
    пересчитать();
}

int CuttingWindow::операция() const
{
    // One of the four is always chosen: a click never clears the chosen one.
    return Точение.Value() ? точение : Сверление.Value() ? сверление : Фрезерование.Value() ? фрезерование : резьба;
}

Units CuttingWindow::единицы() const { return Дюймы.Value() ? Units::Inch : Units::Metric; }

CuttingWindow::ИсточникПодачи CuttingWindow::источникПодачи() const
{
    const int о = операция();
    if (о == точение && ЗаданаШероховатость.Value()) return ИсточникПодачи::ПоRa;
    if (о == фрезерование && ЗаданаМинутная.Value()) return ИсточникПодачи::ПоVf;
    if (о == резьба && ЗаданыНитки.Value()) return ИсточникПодачи::ПоНиткам;
    return ИсточникПодачи::Набрана;
}

bool CuttingWindow::вычисляется(const kit::TextBox& box) const
{
    const ИсточникПодачи подача = источникПодачи();
    // Whether each kind of box is computed now, in the order of Вычисляется.
    const bool вычислен[] = {
        false,                              // Нет
        ЗаданыОбороты.Value(),              // ПриОборотах
        ЗаданаСкорость.Value(),             // ПриСкорости
        подача != ИсточникПодачи::ПоRa,     // КромеПоRa
        подача != ИсточникПодачи::ПоVf,     // КромеПоVf
        подача != ИсточникПодачи::Набрана,  // КромеНабранной
    };
    static_assert(sizeof вычислен / sizeof *вычислен == size_t(Вычисляется::КромеНабранной) + 1);
    return вычислен[size_t(строкаПоля(*this, box).вычисляется)];
}

std::vector<kit::TextBox*> CuttingWindow::вычисляемые()
{
    std::vector<kit::TextBox*> boxes;
    for (const Поле& п : поля)
        if (п.вычисляется != Вычисляется::Нет) boxes.push_back(&(this->*п.поле));
    return boxes;
}

Units CuttingWindow::единицыПоказа(const kit::TextBox& box) const { return &box == &Tpi ? Units::Inch : единицы(); }

cutting::KeptFigures::Slot CuttingWindow::данное(const kit::TextBox& box) const
{
    if (&box == &Tpi) return {&Подача, резьба};
    return {&box, &box == &Подача ? операция() : 0};
}

std::optional<kit::Rational> CuttingWindow::какДано(const cutting::Given& н)
{
    double x = 0;
    const QString текст = QString::fromStdString(н.text);
    if (!kit::tryParseNumber(текст, &x)) return std::nullopt;
    return н.exact ? *н.exact : kit::parseExactNumber(текст);
}

std::optional<kit::Rational> CuttingWindow::точно(const kit::TextBox& box)
{
    const cutting::Given& н = m_набранное.given(данное(box));
    const std::optional<kit::Rational> x = какДано(н);
    const Мера мера = входПоля(*this, box, операция()).мера;
    if (!x || мера == Мера::Нет) return x;
    return cutting::convert(*x, величина(мера), н.units, единицыПоказа(box));
}

QString CuttingWindow::показ(const kit::TextBox& box)
{
    const cutting::Given& н = m_набранное.given(данное(box));
    const QString текст = QString::fromStdString(н.text);
    if (н.units == единицыПоказа(box) || входПоля(*this, box, операция()).мера == Мера::Нет) return текст;
    // A figure past a double's range in the other units stays as typed: it
    // is refused by its range as it is read.
    const std::optional<kit::Rational> x = точно(box);
    if (!x || !std::isfinite(kit::toDouble(*x))) return текст;
    // Converted, with as many of its digits as the box shows whole.
    return box.fitting([&](int n) { return kit::formatExact(*x, n); });
}

void CuttingWindow::показатьНабранное()
{
    const bool пишу = std::exchange(m_пишу, true);
    for (const Поле& п : поля) {
        kit::TextBox& box = this->*п.поле;
        if (!вводится(п) || &box == &Tpi) continue;
        if (!вычисляется(box) || m_набранное.waits(&box)) box.setText(показ(box));
    }
    Tpi.setText(источникПодачи() == ИсточникПодачи::ПоНиткам ? показ(Tpi) : QString());
    m_пишу = пишу;
}

void CuttingWindow::подписи()
{
    const Units u = единицы();
    const bool дюймы = u == Units::Inch;
    const int о = операция();
    const Операция& оп = операции[size_t(о)];
    const auto подпись = [дюймы](QStringView текст, const Единица& е) {
        const QStringView единица = дюймы ? е.дюймы : е.мм;
        return единица.isEmpty() ? текст.toString() : текст.toString() + QStringLiteral(", ") + единица.toString();
    };
    for (const Поле& строка : поля) {
        const Поле п = дляОперации(строка, о);
        (this->*п.метка).setCaption(подпись(п.подпись, п.единица));
    }
    МеткаДиаметра.setCaption(подпись(оп.диаметр, длина));

    // What the operation does not use stands greyed; its own block shows.
    for (const Поле& п : поля) {
        const bool когда = п.когда == Когда::Всегда || (п.когда == Когда::Дюймы && дюймы)
            || (п.когда == Когда::Нитки && ЗаданыНитки.Value());
        const bool используется = (п.операции & бит(о)) && когда;
        (this->*п.поле).setEnabled(используется);
        (this->*п.метка).setEnabled(используется);
    }
    for (kit::Frame CuttingWindow::*б : {&CuttingWindow::РамкаШероховатости, &CuttingWindow::РамкаСверла,
                                         &CuttingWindow::РамкаСтружки, &CuttingWindow::РамкаРезьбы})
        (this->*б).setVisible(б == оп.блок);
    ЗаданШаг.setEnabled(!дюймы);
    ЗаданыНитки.setEnabled(!дюймы);
    Рисунок.setPicture(kit::picture(оп.рисунок.toString()));

    for (kit::TextBox* t : вычисляемые()) t->setLocked(вычисляется(*t));
    показатьНабранное();
}

double CuttingWindow::прочитать(kit::TextBox& box)
{
    try {
        return прочитатьСтрого(box);
    } catch (const kit::Failed& отказ) {
        отказать(box, отказ);
        return 0;
    }
}

void CuttingWindow::отказать(const kit::TextBox& box, const kit::Failed& отказ, std::optional<Предел> предел)
{
    m_отказаны.push_back(&box);
    m_отказы.push_back({отказ, предел});
}

const kit::Failed& CuttingWindow::сказать() const
{
    const kit::Control* box = m_отказы.front().failed.focus;
    for (const Отказ& о : m_отказы)
        if (m_изменения.давность(о.failed.focus) > m_изменения.давность(box)) box = о.failed.focus;
    // Of that box, a limit named before a result past its range; of two
    // limits on one side, the one the other's figure passes too.
    const auto строже = [](const Предел& a, const Предел& b) {
        return a.сторона == b.сторона && (a.сторона == shared::вверх ? a.фигура > b.фигура : a.фигура < b.фигура);
    };
    const Отказ* выбран = nullptr;
    for (const Отказ& о : m_отказы) {
        if (о.failed.focus != box) continue;
        if (!выбран || (о.предел && !выбран->предел) || (о.предел && строже(*о.предел, *выбран->предел))) выбран = &о;
    }
    return выбран->failed;
}

bool CuttingWindow::отказан(const kit::TextBox& box) const
{
    return std::find(m_отказаны.begin(), m_отказаны.end(), &box) != m_отказаны.end();
}

double CuttingWindow::прочитатьСтрого(kit::TextBox& box)
{
    if (box.Text().trimmed().isEmpty()) return 0;
    double x = kit::typedNumber(box);
    const Units u = единицы();
    const Поле в = входПоля(*this, box, операция());
    const Мера мера = в.мера;

    // The figure given, not its rounding: the exact conversion of the one
    // typed in the other units, or the one computed before it was given
    // (a text shown as the given's reads, as the box's own did above).
    const std::optional<kit::Rational> t = box.Text() == показ(box) ? точно(box) : std::nullopt;
    if (t) x = kit::toDouble(*t);

    // A figure that hits its range's end to the last digits typed is on it.
    const double наименьшее = вЕдиницах(в.предел->наименьшее, мера, u);
    const double наибольшее = вЕдиницах(в.предел->наибольшее, мера, u);
    if (выше(x, наибольшее)) throw отказ(в, box, u, shared::вниз, наибольшее);
    if (ниже(x, наименьшее) || (в.предел->целое && !shared::целоеКоличество(x)))
        throw отказ(в, box, u, shared::вверх, наименьшее);
    return x;
}

void CuttingWindow::вПоле(kit::TextBox& box, const std::function<QString(int)>& figure)
{
    const QString shown = box.fitting(figure);
    box.setText(shown);
    m_целиком[&box] = {shown, figure(15)};
}

QString CuttingWindow::целиком(const kit::TextBox& box) const
{
    const auto it = m_целиком.find(&box);
    return it != m_целиком.end() && it->second.first == box.Text() ? it->second.second : box.Text();
}

void CuttingWindow::записатьВычисленное(kit::TextBox& box, const kit::Rational& value,
                                        const std::function<QString(int)>& figure)
{
    вПоле(box, figure);
    m_набранное.computed(&box, box.Text().toStdString(), value);
}

void CuttingWindow::записатьВычисленное(kit::TextBox& box, double value)
{
    записатьВычисленное(box, kit::Rational(value), цифры(value));
}

void CuttingWindow::записать(kit::TextBox& box, double x) { вПоле(box, цифры(x)); }

void CuttingWindow::неВычислено(kit::TextBox& box)
{
    if (m_набранное.notComputed(&box)) box.setText(QString());
}

bool CuttingWindow::вПределах(kit::TextBox& box, double x)
{
    const Units u = единицы();
    const Поле п = входПоля(*this, box, операция());
    const double наименьшее = вЕдиницах(п.предел->наименьшее, п.мера, u);
    const double наибольшее = вЕдиницах(п.предел->наибольшее, п.мера, u);
    if (вПределе(x, *п.предел, наименьшее, наибольшее)) return true;
    const bool больше = выше(x, наибольшее);
    const QStringView единица = u == Units::Inch ? п.единица.дюймы : п.единица.мм;
    const double граница = больше ? наибольшее : наименьшее;
    const shared::Сторона сторона = больше ? shared::вниз : shared::вверх;
    const QString текст = п.подпись.toString()
        + (больше ? QStringLiteral(" получается более ") : QStringLiteral(" получается менее "))
        + kit::formatNumber(названо(граница, сторона, false)) + u' ' + единица.toString()
        + QStringLiteral(": уточните исходные данные!");
    отказать(box, kit::Failed{текст, m_изменения.последний()});
    return false;
}

bool CuttingWindow::годится(const Вариант& в)
{
    // A figure no change of the box reaches is given as NaN.
    if (!std::isfinite(в.граница)) return false;
    const Units u = единицы();
    const Поле п = входПоля(*this, *в.box, операция());
    const double x = названо(в.граница, в.сторона, п.предел->целое);
    return в.сторона == shared::вверх ? !выше(x, вЕдиницах(п.предел->наибольшее, п.мера, u))
                                      : !ниже(x, вЕдиницах(п.предел->наименьшее, п.мера, u));
}

void CuttingWindow::отказатьВместе(const std::vector<Вариант>& варианты, std::vector<kit::Control*> читает)
{
    std::vector<std::pair<const kit::Control*, bool>> кандидаты;
    for (const Вариант& в : варианты) {
        читает.push_back(в.box);
        кандидаты.emplace_back(в.box, годится(в));
    }
    const Вариант* выбран = &варианты[m_изменения.выбор(кандидаты)];
    const Поле п = входПоля(*this, *выбран->box, операция());
    kit::Failed f = отказ(п, *выбран->box, единицы(), выбран->сторона, выбран->граница, выбран->почему);
    f.reads = std::move(читает);
    отказать(*выбран->box, f, Предел{выбран->сторона, названо(выбран->граница, выбран->сторона, п.предел->целое)});
}

std::vector<CuttingWindow::Вариант> CuttingWindow::вариантыОборотов(double D, shared::Сторона сторона, double обороты,
                                                                    QStringView приN, QStringView приV,
                                                                    QStringView приD)
{
    const Units u = единицы();
    const bool поСкорости = ЗаданаСкорость.Value();
    const double задано = прочитать(поСкорости ? Скорость : Обороты);
    const double n = поСкорости ? cutting::spindleSpeed(задано, D, u) : задано;
    // Only speeds computed with nmax read well come here.
    const double nmax = прочитать(Nmax);
    const double нет = std::numeric_limits<double>::quiet_NaN();
    std::vector<Вариант> в;
    if (сторона == shared::вверх) {
        // Faster than nmax the spindle does not turn: only a limit at
        // least as high lets the speed typed (or v's) reach it.
        const bool можно = !(nmax > 0) || !ниже(nmax, обороты);
        if (поСкорости) {
            в.push_back({&Скорость, shared::вверх, можно ? cutting::cuttingSpeed(обороты, D, u) : нет, приV});
            в.push_back({&Диаметр, shared::вниз, можно ? cutting::diameterAt(задано, обороты, u) : нет, приD});
        } else {
            в.push_back({&Обороты, shared::вверх, можно ? обороты : нет, приN});
        }
        if (nmax > 0) в.push_back({&Nmax, shared::вверх, !ниже(n, обороты) ? обороты : нет, приN});
    } else {
        if (поСкорости) {
            в.push_back({&Скорость, shared::вниз, cutting::cuttingSpeed(обороты, D, u), приV});
            в.push_back({&Диаметр, shared::вверх, cutting::diameterAt(задано, обороты, u), приD});
        } else {
            в.push_back({&Обороты, shared::вниз, обороты, приN});
        }
        if (nmax > 0) в.push_back({&Nmax, shared::вниз, обороты, приN});
    }
    return в;
}

std::optional<cutting::Speeds> CuttingWindow::скорости(double D)
{
    const Units u = единицы();
    const bool поСкорости = ЗаданаСкорость.Value();
    kit::TextBox& данная = поСкорости ? Скорость : Обороты;
    const double задано = прочитать(данная);
    const double nmax = прочитать(Nmax);
    // A limit refused is no want of one.
    if (!(D > 0 && задано > 0) || отказан(Nmax)) return std::nullopt;
    const auto предел = nmax > 0 ? std::optional<double>(nmax) : std::nullopt;
    const cutting::Speeds с =
        поСкорости ? cutting::fromCuttingSpeed(задано, D, предел, u) : cutting::fromSpindleSpeed(задано, D, предел, u);
    // The computed one of v and n within its own range: the typed one, D
    // or nmax refused by the figure that gives its end.
    const QStringView приD = u" при этом диаметре D!";
    if (поСкорости) {
        // The spindle speed of v at D, held back by no limit.
        const double n = cutting::spindleSpeed(задано, D, u);
        const QStringView приV = u" при этой скорости резания v!";
        if (!предел && выше(n, частоты.наибольшее)) {
            отказатьВместе({{&Скорость, shared::вниз, cutting::cuttingSpeed(частоты.наибольшее, D, u), приD},
                            {&Диаметр, shared::вверх, cutting::diameterAt(задано, частоты.наибольшее, u), приV}},
                           {&Nmax});
            return std::nullopt;
        }
        if (ниже(n, частоты.наименьшее)) {
            отказатьВместе({{&Скорость, shared::вверх, cutting::cuttingSpeed(частоты.наименьшее, D, u), приD},
                            {&Диаметр, shared::вниз, cutting::diameterAt(задано, частоты.наименьшее, u), приV}});
            return std::nullopt;
        }
    } else {
        // v at the spindle speed turned: n, or nmax where it holds n back.
        const double наибольшая = вЕдиницах(скоростиРезания.наибольшее, Мера::Скорость, u);
        const double наименьшая = вЕдиницах(скоростиРезания.наименьшее, Мера::Скорость, u);
        const QStringView приN =
            с.limited ? QStringView(u" при этом пределе станка nmax!") : QStringView(u" при этой частоте вращения n!");
        const double нет = std::numeric_limits<double>::quiet_NaN();
        if (выше(с.v, наибольшая)) {
            const double n = cutting::spindleSpeed(наибольшая, D, u);
            std::vector<Вариант> в{{&Обороты, shared::вниз, n, приD},
                                   {&Диаметр, shared::вниз, cutting::diameterAt(наибольшая, с.n, u), приN}};
            if (предел) в.push_back({&Nmax, shared::вниз, n, приD});
            отказатьВместе(в, {&Nmax});
            return std::nullopt;
        }
        if (ниже(с.v, наименьшая)) {
            // A spindle speed over nmax is held back to it: raised, n mends
            // nothing, nor a limit over a spindle speed too low itself.
            const double n = cutting::spindleSpeed(наименьшая, D, u);
            std::vector<Вариант> в{{&Обороты, shared::вверх, !предел || !ниже(*предел, n) ? n : нет, приD},
                                   {&Диаметр, shared::вверх, cutting::diameterAt(наименьшая, с.n, u), приN}};
            if (предел) в.push_back({&Nmax, shared::вверх, !ниже(задано, n) ? n : нет, приD});
            отказатьВместе(в, {&Nmax});
            return std::nullopt;
        }
    }
    const double x = поСкорости ? с.n : с.v;
    записатьВычисленное(поСкорости ? Обороты : Скорость, x);
    if (с.limited) {
        // The figure that takes the place of the one typed.
        m_ограничение = число(поСкорости ? с.v : с.n);
        const QStringView ед = u == Units::Inch ? скорость.дюймы : скорость.мм;
        Ограничено.setCaption(поСкорости
                                  ? QStringLiteral("ограничено nmax: v = %1 %2").arg(m_ограничение, ед.toString())
                                  : QStringLiteral("ограничено nmax: n = %1 об/мин").arg(m_ограничение));
    }
    return с;
}

CuttingWindow::Подачи CuttingWindow::подачи(double D, const std::optional<cutting::Speeds>& с)
{
    const Units u = единицы();
    const int о = операция();
    const double наименьшая = вЕдиницах(подачиИШаги.наименьшее, Мера::Длина, u);
    const double наибольшая = вЕдиницах(подачиИШаги.наибольшее, Мера::Длина, u);
    Подачи п;
    const ИсточникПодачи источник = источникПодачи();
    if (источник == ИсточникПодачи::ПоRa) {
        // The feed that leaves the finish typed; the nose takes a feed up
        // to its width.
        п.rε = прочитать(РадиусВершины);
        const double Ra_ = прочитать(Ra);
        if (п.rε > 0 && Ra_ > 0) {
            // The least feed leaves less than the least Ra: only the widest
            // holds a finish back.
            const double широчайшая = std::min(наибольшая, 2 * п.rε);
            if (выше(Ra_, cutting::roughnessRa(широчайшая, п.rε, u))) {
                // The radii that leave it lie between the one whose feed is
                // its width and the one whose feed is the widest (Ra's
                // range leaves them a span): a nose that holds the feed
                // back is too narrow, else too wide.
                const bool узкий = 2 * п.rε < наибольшая;
                отказатьВместе(
                    {{&Ra, shared::вниз, cutting::roughnessRa(широчайшая, п.rε, u), u" при этом радиусе rε!"},
                     {&РадиусВершины, узкий ? shared::вверх : shared::вниз,
                      узкий ? cutting::narrowestRadiusForRoughness(Ra_, u)
                            : cutting::radiusForRoughness(Ra_, наибольшая, u),
                      u" при этой шероховатости Ra!"}});
            } else {
                п.f = cutting::feedForRoughness(Ra_, п.rε, u);
                записатьВычисленное(Подача, п.f);
            }
        }
    } else if (источник == ИсточникПодачи::ПоVf) {
        // The feed per tooth of the feed rate typed.
        п.z = прочитать(Зубья);
        const double vf = прочитать(МинутнаяПодача);
        if (с && п.z > 0 && vf > 0) {
            // A feed per tooth within its range: vf, z, or the speeds named.
            const auto отказатьПодаче = [&](shared::Сторона сторона, double fz) {
                const shared::Сторона обратно = сторона == shared::вверх ? shared::вниз : shared::вверх;
                std::vector<Вариант> в{
                    {&МинутнаяПодача, сторона, cutting::millingFeedRate(fz, п.z, с->n), u" при этих z и n!"},
                    {&Зубья, обратно, cutting::teethForChipLoad(vf, fz, с->n), u" при этих vf и n!"}};
                for (const Вариант& о :
                     вариантыОборотов(D, обратно, cutting::spindleSpeedForChipLoad(vf, fz, п.z), u" при этих vf и z!",
                                      u" при этих vf, z и D!", u" при этих vf, z и v!"))
                    в.push_back(о);
                отказатьВместе(в, {&Nmax});
            };
            if (выше(vf, cutting::millingFeedRate(наибольшая, п.z, с->n))) {
                отказатьПодаче(shared::вниз, наибольшая);
                return п;
            }
            if (ниже(vf, cutting::millingFeedRate(наименьшая, п.z, с->n))) {
                отказатьПодаче(shared::вверх, наименьшая);
                return п;
            }
            п.vf = vf;
            п.f = cutting::chipLoad(vf, п.z, с->n);
            записатьВычисленное(Подача, п.f);
        }
        return п;
    } else if (источник == ИсточникПодачи::ПоНиткам) {
        // The pitch as the threads per inch give it, exactly: a pitch given
        // in mm as it is, threads per inch typed as 25,4 mm over them. A
        // pitch in mm shows in the box as its threads, which read, and the
        // box's typing makes them the threads given.
        const double tpi = прочитать(Tpi);
        if (tpi > 0) {
            const cutting::Given& н = m_набранное.given(данное(Tpi));
            const std::optional<kit::Rational> мм = н.units == Units::Metric ? какДано(н) : std::nullopt;
            const kit::Rational шаг = мм
                ? *мм
                : cutting::convert(kit::parseExactNumber(Tpi.Text()), Quantity::Pitch, Units::Inch, Units::Metric);
            const kit::Rational P = cutting::convert(шаг, Quantity::Length, Units::Metric, u);
            п.f = kit::toDouble(P);
            записатьВычисленное(Подача, P, [P](int n) { return kit::formatExact(P, n); });
        }
    } else {
        п.f = прочитать(Подача);
    }
    if (о == фрезерование) п.z = прочитать(Зубья);
    if (с && п.f > 0 && п.z > 0) {
        const double vf =
            kit::checked(о == фрезерование ? cutting::millingFeedRate(п.f, п.z, с->n) : cutting::feedRate(п.f, с->n));
        if (вПределах(МинутнаяПодача, vf)) {
            п.vf = vf;
            записатьВычисленное(МинутнаяПодача, п.vf);
        }
    }
    return п;
}

void CuttingWindow::пересчитать()
{
    m_ограничение.clear();
    const bool пишу = std::exchange(m_пишу, true);
    результаты.run([this] {
        // A box refused is said once all else is written: the results that
        // do not read it stand beside its message.
        m_отказы.clear();
        m_отказаны.clear();
        // The computed boxes are emptied first, but for one that still
        // shows the figure it was given.
        for (kit::TextBox* t : вычисляемые())
            if (вычисляется(*t)) неВычислено(*t);
        const Units u = единицы();
        const int о = операция();
        const bool сверло = о == сверление, фреза = о == фрезерование;

        // Each box is read, and refused, in its turn; a result is written as
        // soon as its boxes are given (0: a box left empty or refused).
        const double D = прочитать(Диаметр);
        const std::optional<cutting::Speeds> с = скорости(D);
        const Подачи п = подачи(D, с);
        const double f = п.f, vf = п.vf;

        // Turning: the finish the nose leaves at that feed.
        if (о == точение) {
            const bool поШероховатости = источникПодачи() == ИсточникПодачи::ПоRa;
            const double rε = поШероховатости ? п.rε : прочитать(РадиусВершины);
            if (f > 0 && rε > 0 && !поШероховатости && выше(f, 2 * rε)) {
                отказатьВместе({{&РадиусВершины, shared::вверх, f / 2, u" при этой подаче f!"},
                                {&Подача, shared::вниз, 2 * rε, u" при этом радиусе rε!"}});
            } else if (f > 0 && rε > 0) {
                записать(Rz, cutting::roughnessRz(f, rε, u));
                if (!поШероховатости) {
                    const double Ra_ = cutting::roughnessRa(f, rε, u);
                    записатьВычисленное(Ra, Ra_);
                }
            }
        }

        const double L = прочитать(Длина);
        const double i = прочитать(Проходы);
        // Drilling: the point's length, in the time when asked.
        double l = 0;
        if (сверло) {
            const double σ = прочитать(УголСверла);
            if (D > 0 && σ > 0) {
                l = cutting::drillPointLength(D, σ);
                записать(ДлинаКонуса, l);
            }
        }
        const double доля = сверло && СКонусом.Value() ? l : 0;
        const bool безКонуса = сверло && СКонусом.Value() && отказан(УголСверла);
        if (vf > 0 && L > 0 && i > 0 && !безКонуса) {
            const double T = kit::checked(cutting::cuttingTime(L + доля, i, vf));
            // Held a hair below, so that no time shown rounds up to it: the
            // length, the passes or a typed feed rate named. A feed rate of
            // its least, a drill's longest point and the most passes leave
            // a length: the length is named for any other box changed.
            if (T >= kДольшеНельзя * (1 - 1e-9)) {
                const double Tmax = kДольшеНельзя * (1 - 2e-9);
                std::vector<Вариант> в{
                    {&Длина, shared::вниз, cutting::lengthForTime(Tmax, i, vf) - доля,
                     u" при этой минутной подаче vf!"},
                    {&Проходы, shared::вниз, cutting::passesForTime(Tmax, L + доля, vf), u" при этих L и vf!"}};
                if (источникПодачи() == ИсточникПодачи::ПоVf)
                    в.push_back({&МинутнаяПодача, shared::вверх, cutting::feedRateForTime(Tmax, L + доля, i),
                                 u" при этих L и i!"});
                std::vector<kit::Control*> читает{&МинутнаяПодача};
                if (доля > 0) читает.insert(читает.end(), {&УголСверла, &Диаметр, &СКонусом});
                отказатьВместе(в, читает);
            } else {
                записать(Время, T);
                // Minutes and seconds to a tenth, or whole where the tenths
                // do not fit.
                ВремяМинС.setText(ВремяМинС.fitting([T](int n) { return минутыИСекунды(T, n > 1); }, 2));
            }
        }

        // Drilling: a countersink at the mouth, from the hole's edge and
        // from its own point.
        if (сверло) {
            const double Dк = прочитать(Зенковка);
            const double β = прочитать(УголЗенковки);
            if (Dк > 0 && β > 0 && D > 0 && ниже(Dк, D)) {
                отказатьВместе({{&Зенковка, shared::вверх, D, u", диаметра сверла D!"},
                                {&Диаметр, shared::вниз, Dк, u", диаметра зенковки Dк!"}});
            } else if (Dк > 0 && β > 0) {
                if (D > 0) записать(ГлубинаЗенковки, cutting::countersinkDepth(Dк, D, β));
                записать(ГлубинаОтВершины, cutting::countersinkDepth(Dк, 0, β));
            }
        }

        if (сМощностью & бит(о)) {
            double ap = сверло ? 0 : прочитать(Глубина);
            // Turning: a cut no deeper than the part's radius.
            if (о == точение && ap > 0 && D > 0 && выше(ap, D / 2)) {
                отказатьВместе({{&Глубина, shared::вниз, D / 2, u", половины диаметра детали D!"},
                                {&Диаметр, shared::вверх, 2 * ap, u", удвоенной глубины резания ap!"}});
                ap = 0;
            }
            double ae = фреза ? прочитать(Ширина) : 0;
            if (ae > 0 && D > 0 && выше(ae, D)) {
                отказатьВместе({{&Ширина, shared::вниз, D, u", диаметра фрезы D!"},
                                {&Диаметр, shared::вверх, ae, u", ширины фрезерования ae!"}});
                ae = 0;
            }
            double Q = 0;
            if (сверло && vf > 0) Q = cutting::drillingRemoval(D, vf, u);
            if (фреза && vf > 0 && ap > 0 && ae > 0) Q = cutting::millingRemoval(ae, ap, vf, u);
            if (о == точение && с && f > 0 && ap > 0) Q = cutting::turningRemoval(с->v, ap, f, u);
            if (Q > 0 && !вПределах(Съём, Q)) Q = 0;
            if (Q > 0) записать(Съём, Q);

            const double kc = прочитать(Kc);
            const double η = прочитать(Кпд);
            // The powers and the torque of a cut no machine has are none.
            const double Pc = Q > 0 && kc > 0 ? kit::checked(cutting::cuttingPower(Q, kc, u)) : 0;
            if (Pc > 0 && вПределах(Мощность, Pc)) {
                записать(Мощность, Pc);
                if (u == Units::Inch) записать(МощностьHp, cutting::horsepower(Pc));
                const double Pη = η > 0 ? cutting::motorPower(Pc, η) : 0;
                if (Pη > 0 && вПределах(МощностьДвигателя, Pη)) {
                    записать(МощностьДвигателя, Pη);
                    if (u == Units::Inch) записать(МощностьДвигателяHp, cutting::horsepower(Pη));
                }
                // In inches the torque in pound-force feet.
                const double Нм = cutting::spindleTorque(Pc, с->n);
                const double M = u == Units::Inch ? cutting::poundForceFeet(Нм) : Нм;
                if (вПределах(Момент, M)) записать(Момент, M);
            }

            // Milling: the chip of a narrow cut, and the scallop.
            if (фреза) {
                if (f > 0 && ae > 0 && D > 0) записать(Утонение, cutting::thinnedChip(f, ae, D));
                const double hex = прочитать(ТолщинаСтружки);
                if (hex > 0 && ae > 0 && D > 0) {
                    // The chip of the widest feed per tooth.
                    const double fz = вЕдиницах(подачиИШаги.наибольшее, Мера::Длина, u);
                    const double наибольшая = cutting::thinnedChip(fz, ae, D);
                    if (выше(hex, наибольшая))
                        отказатьВместе(
                            {{&ТолщинаСтружки, shared::вниз, наибольшая, u" при этих ae и D!"},
                             {&Ширина, shared::вверх, cutting::widthForChip(hex, fz, D), u" при этих hex и D!"},
                             {&Диаметр, shared::вниз, cutting::diameterForChip(hex, fz, ae), u" при этих hex и ae!"}});
                    else записать(ПодачаНаЗуб, cutting::feedForChip(hex, ae, D));
                }
                const double s = прочитать(ШагСтрок);
                if (s > 0 && D > 0 && выше(s, D))
                    отказатьВместе({{&ШагСтрок, shared::вниз, D, u", диаметра фрезы D!"},
                                    {&Диаметр, shared::вверх, s, u", шага строк s!"}});
                else if (s > 0 && D > 0) записать(Гребешок, cutting::scallopHeight(D, s));
            }
        }
        if (!m_отказы.empty()) throw сказать();
        // Nothing is computed before the diameter and the speed are given.
        if (!с) throw kit::Incomplete{};
    });
    m_пишу = пишу;
}

KIT_FORM(CuttingWindow, "Резание")

#include "machining/cutting_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

using namespace Модуль1;
namespace cutting = machining::cutting;
using cutting::Units;

namespace {

// Four significant digits at least, three decimals from 1 up.
const ЛестницаОкругления лестница{{{1e-6, 12}, {1e-5, 9}, {1e-4, 8}, {1e-3, 7}, {0.01, 6}, {0.1, 5}, {1, 4}}, 3, false};

// A unit as the captions name it in millimetres and in inches.
struct Единица {
    QStringView мм, дюймы;
};
constexpr Единица длина{u"мм", u"дюйм"}, скорость{u"м/мин", u"фут/мин"}, наОборот{u"мм/об", u"дюйм/об"},
    наЗуб{u"мм/зуб", u"дюйм/зуб"}, минутная{u"мм/мин", u"дюйм/мин"}, съём{u"куб. см/мин", u"куб. дюйм/мин"};

// A box whose meaning follows the operation: its caption, unit and the
// refusal of a figure it cannot take.
struct Поле {
    QStringView подпись;
    Единица единица;
    QStringView отказ;
};

// Each operation: its option's caption, its picture, what its diameter and
// its feed box are, and which of the teeth, the depth and width of cut and
// the power it uses.
struct Операция {
    QStringView название;
    QStringView рисунок;
    QStringView диаметр;
    Поле подача;
    bool зубья, глубина, ширина, мощность;
};
constexpr std::array<Операция, 4> операции{{
    {u"точение",
     u"cutting-turning",
     u"Диаметр детали D",
     {u"Подача f", наОборот, u"Уточните подачу f, она должна быть более 0!"},
     false,
     true,
     false,
     true},
    {u"сверление",
     u"cutting-drilling",
     u"Диаметр сверла D",
     {u"Подача f", наОборот, u"Уточните подачу f, она должна быть более 0!"},
     false,
     false,
     false,
     true},
    {u"фрезерование",
     u"cutting-milling",
     u"Диаметр фрезы D",
     {u"Подача на зуб fz", наЗуб, u"Уточните подачу на зуб fz, она должна быть более 0!"},
     true,
     true,
     true,
     true},
    {u"нарезание резьбы",
     u"cutting-threading",
     u"Диаметр резьбы D",
     {u"Шаг резьбы P", длина, u"Уточните шаг резьбы P, он должен быть более 0!"},
     false,
     false,
     false,
     false},
}};
enum { точение, сверление, фрезерование, резьба };

QString число(double x) { return kit::formatNumber(ОкруглитьПоВеличине(kit::checked(x), лестница)); }

// A box the cut may do without: 0 while it is empty; a number not above 0
// is refused by the box's name.
double большеНуля(kit::TextBox& box, const QString& refusal)
{
    if (box.Text().trimmed().isEmpty()) return 0;
    const double x = kit::typedNumber(box);
    if (!(x > 0)) throw kit::Failed{refusal, &box};
    return x;
}

// The same for a count: whole, 1 or more.
double целоеОтОдного(kit::TextBox& box, const QString& refusal)
{
    if (box.Text().trimmed().isEmpty()) return 0;
    const double x = kit::typedNumber(box);
    if (!shared::целоеКоличество(x) || x < 1) throw kit::Failed{refusal, &box};
    return x;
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
      МеткаДиаметра(this, QStringLiteral("МеткаДиаметра"), {3000, 150, 3060, 255}),
      Диаметр(this, QStringLiteral("Диаметр"), {6120, 120, 1140, 315}),
      МеткаСкорости(this, QStringLiteral("МеткаСкорости"), {3000, 525, 3060, 255}),
      Скорость(this, QStringLiteral("Скорость"), {6120, 495, 1140, 315}),
      МеткаОборотов(this, QStringLiteral("МеткаОборотов"), {3000, 900, 3060, 255},
                    QStringLiteral("Частота вращения n, об/мин")),
      Обороты(this, QStringLiteral("Обороты"), {6120, 870, 1140, 315}),
      МеткаПодачи(this, QStringLiteral("МеткаПодачи"), {3000, 1275, 3060, 255}),
      Подача(this, QStringLiteral("Подача"), {6120, 1245, 1140, 315}),
      МеткаЗубьев(this, QStringLiteral("МеткаЗубьев"), {3000, 1650, 3060, 255}, QStringLiteral("Число зубьев фрезы z")),
      Зубья(this, QStringLiteral("Зубья"), {6120, 1620, 1140, 315}),
      МеткаГлубины(this, QStringLiteral("МеткаГлубины"), {3000, 2025, 3060, 255}),
      Глубина(this, QStringLiteral("Глубина"), {6120, 1995, 1140, 315}),
      МеткаШирины(this, QStringLiteral("МеткаШирины"), {3000, 2400, 3060, 255}),
      Ширина(this, QStringLiteral("Ширина"), {6120, 2370, 1140, 315}),
      МеткаДлины(this, QStringLiteral("МеткаДлины"), {3000, 2775, 3060, 255}),
      Длина(this, QStringLiteral("Длина"), {6120, 2745, 1140, 315}),
      МеткаПроходов(this, QStringLiteral("МеткаПроходов"), {3000, 3150, 3060, 255}, QStringLiteral("Число проходов i")),
      Проходы(this, QStringLiteral("Проходы"), {6120, 3120, 1140, 315}, QStringLiteral("1")),
      МеткаNmax(this, QStringLiteral("МеткаNmax"), {3000, 3525, 3060, 255},
                QStringLiteral("Предел станка nmax, об/мин")),
      Nmax(this, QStringLiteral("Nmax"), {6120, 3495, 1140, 315}),
      МеткаKc(this, QStringLiteral("МеткаKc"), {3000, 3900, 3060, 255},
              QStringLiteral("Удельная сила резания kc, Н/кв. мм")),
      Kc(this, QStringLiteral("Kc"), {6120, 3870, 1140, 315}),
      МеткаКпд(this, QStringLiteral("МеткаКпд"), {3000, 4275, 3060, 255}, QStringLiteral("КПД станка η")),
      // in the user's own writing of numbers, as if typed
      Кпд(this, QStringLiteral("Кпд"), {6120, 4245, 1140, 315}, kit::formatNumber(0.8)),
      МеткаМинутнойПодачи(this, QStringLiteral("МеткаМинутнойПодачи"), {7500, 150, 2760, 255}),
      МинутнаяПодача(this, QStringLiteral("МинутнаяПодача"), {10320, 120, 1140, 315}),
      МеткаВремени(this, QStringLiteral("МеткаВремени"), {7500, 525, 2760, 255},
                   QStringLiteral("Время резания T, мин")),
      Время(this, QStringLiteral("Время"), {10320, 495, 1140, 315}),
      МеткаВремениМинС(this, QStringLiteral("МеткаВремениМинС"), {7500, 900, 2760, 255},
                       QStringLiteral("Время резания, мин:с")),
      ВремяМинС(this, QStringLiteral("ВремяМинС"), {10320, 870, 1140, 315}),
      МеткаСъёма(this, QStringLiteral("МеткаСъёма"), {7500, 1275, 2760, 255}),
      Съём(this, QStringLiteral("Съём"), {10320, 1245, 1140, 315}),
      МеткаМощности(this, QStringLiteral("МеткаМощности"), {7500, 1650, 2760, 255},
                    QStringLiteral("Мощность резания Pc, кВт")),
      Мощность(this, QStringLiteral("Мощность"), {10320, 1620, 1140, 315}),
      МеткаМощностиДвигателя(this, QStringLiteral("МеткаМощностиДвигателя"), {7500, 2025, 2760, 255},
                             QStringLiteral("Мощность двигателя Pc/η, кВт")),
      МощностьДвигателя(this, QStringLiteral("МощностьДвигателя"), {10320, 1995, 1140, 315}),
      Ограничено(this, QStringLiteral("Ограничено"), {7500, 2430, 3960, 255}),
      Рисунок(this, QStringLiteral("Рисунок"), {7500, 2820, 3960, 2220}),
      Выход(this, QStringLiteral("Выход"), {10260, 5190, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Режимы резания"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(11580, 5685);

    Точение.setValue(true);
    ЗаданаСкорость.setValue(true);
    Мм.setValue(true);
    for (kit::Label* l :
         {&МеткаДиаметра, &МеткаСкорости, &МеткаОборотов, &МеткаПодачи, &МеткаЗубьев, &МеткаГлубины, &МеткаШирины,
          &МеткаДлины, &МеткаПроходов, &МеткаNmax, &МеткаKc, &МеткаКпд, &МеткаМинутнойПодачи, &МеткаВремени,
          &МеткаВремениМинС, &МеткаСъёма, &МеткаМощности, &МеткаМощностиДвигателя, &Ограничено})
        l->setTransparent(true);
    Ограничено.setForeColor(QColor(255, 0, 0));
    for (kit::TextBox* t : {&Диаметр, &Скорость, &Обороты, &Подача, &Зубья, &Глубина, &Ширина, &Длина, &Проходы, &Nmax,
                            &Kc, &Кпд, &МинутнаяПодача, &Время, &ВремяМинС, &Съём, &Мощность, &МощностьДвигателя})
        t->setAlignment(kit::AlignRight);
    Nmax.setToolTipText(QStringLiteral("Пусто: без ограничения"));
    Kc.setToolTipText(QStringLiteral("Пусто: мощность не считается"));

    for (kit::TextBox* t : {&Диаметр, &Подача, &Зубья, &Глубина, &Ширина, &Длина, &Проходы, &Nmax, &Kc, &Кпд})
        shared::filterKeys(*t, НаборЧисло);
    // Of v and n the one given takes numbers; the other is a result.
    Скорость.KeyPress = [this](int& key) { key = ФильтрКлавиш(key, ЗаданаСкорость.Value() ? НаборЧисло : НаборПусто); };
    Обороты.KeyPress = [this](int& key) { key = ФильтрКлавиш(key, ЗаданыОбороты.Value() ? НаборЧисло : НаборПусто); };
    // Results take no key, Backspace included, which the filter lets through.
    for (kit::TextBox* t : {&МинутнаяПодача, &Время, &ВремяМинС, &Съём, &Мощность, &МощностьДвигателя}) {
        shared::filterKeys(*t, НаборПусто);
        t->setLocked(true);
    }

    const auto aa = [this] { пересчитать(); };
    for (kit::TextBox* t : {&Диаметр, &Подача, &Зубья, &Глубина, &Ширина, &Длина, &Проходы, &Nmax, &Kc, &Кпд})
        t->Change = aa;
    // The computed one of the two changes as AA writes it.
    Скорость.Change = [this] {
        if (ЗаданаСкорость.Value()) пересчитать();
    };
    Обороты.Change = [this] {
        if (ЗаданыОбороты.Value()) пересчитать();
    };
    for (kit::OptionButton* o : {&Точение, &Сверление, &Фрезерование, &Резьба, &Мм, &Дюймы})
        o->Click = [this] {
            подписи();
            пересчитать();
        };
    for (kit::OptionButton* o : {&ЗаданаСкорость, &ЗаданыОбороты})
        o->Click = [this] {
            режимСкорости();
            пересчитать();
        };

    for (kit::TextBox* t : {&Скорость, &Обороты})
        t->DblClick = [this, t] {
            if (t == &вычисленная()) ВКалькулятор(t->Text());
        };
    for (kit::TextBox* t : {&МинутнаяПодача, &Время, &Съём, &Мощность, &МощностьДвигателя})
        t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Ограничено.DblClick = [this] {
        if (!m_ограничение.isEmpty()) ВКалькулятор(m_ограничение);
    };
    Выход.Click = [this] { Unload(); };
}

void CuttingWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    for (kit::Frame* f : {&РамкаОперации, &РамкаСкорости, &РамкаЕдиниц}) f->setBackColor(kit::RGB(220, 240, 220));
    for (kit::OptionButton* o :
         {&Точение, &Сверление, &Фрезерование, &Резьба, &ЗаданаСкорость, &ЗаданыОбороты, &Мм, &Дюймы})
        o->setBackColor(kit::RGB(220, 240, 220));
    Рисунок.setBackColor(Qt::white);
    подписи();
    режимСкорости();
    пересчитать();
}

Units CuttingWindow::единицы() const { return Дюймы.Value() ? Units::Inch : Units::Metric; }

kit::TextBox& CuttingWindow::вычисленная() { return ЗаданаСкорость.Value() ? Обороты : Скорость; }

int CuttingWindow::операция() const
{
    const kit::OptionButton* выбор[] = {&Точение, &Сверление, &Фрезерование, &Резьба};
    for (int i = 0; i < 4; ++i)
        if (выбор[i]->Value()) return i;
    return 0;
}

void CuttingWindow::подписи()
{
    const bool дюймы = единицы() == Units::Inch;
    const Операция& оп = операции[операция()];
    const auto подпись = [дюймы](QStringView текст, const Единица& е) {
        return текст.toString() + QStringLiteral(", ") + (дюймы ? е.дюймы : е.мм).toString();
    };
    МеткаДиаметра.setCaption(подпись(оп.диаметр, длина));
    МеткаСкорости.setCaption(подпись(u"Скорость резания v", скорость));
    МеткаПодачи.setCaption(подпись(оп.подача.подпись, оп.подача.единица));
    МеткаГлубины.setCaption(подпись(u"Глубина резания ap", длина));
    МеткаШирины.setCaption(подпись(u"Ширина фрезерования ae", длина));
    МеткаДлины.setCaption(подпись(u"Длина резания L", длина));
    МеткаМинутнойПодачи.setCaption(подпись(u"Минутная подача vf", минутная));
    МеткаСъёма.setCaption(подпись(u"Съём металла Q", съём));

    // What the operation does not use stands greyed.
    const auto используется = [](bool on, std::initializer_list<QWidget*> controls) {
        for (QWidget* w : controls) w->setEnabled(on);
    };
    используется(оп.зубья, {&МеткаЗубьев, &Зубья});
    используется(оп.ширина, {&МеткаШирины, &Ширина});
    используется(оп.глубина, {&МеткаГлубины, &Глубина});
    используется(оп.мощность,
                 {&МеткаKc, &Kc, &МеткаКпд, &Кпд, &МеткаСъёма, &Съём, &МеткаМощности, &Мощность,
                  &МеткаМощностиДвигателя, &МощностьДвигателя});
    Рисунок.setPicture(kit::picture(оп.рисунок.toString()));
}

void CuttingWindow::режимСкорости()
{
    Скорость.setLocked(!ЗаданаСкорость.Value());
    Обороты.setLocked(!ЗаданыОбороты.Value());
}

void CuttingWindow::пересчитать()
{
    m_ограничение.clear();
    результаты.run([this] {
        // A switch of the options keeps the cut: the figure computed last,
        // now given, counts unrounded while its box shows it unchanged.
        const Вычислено прежнее = std::exchange(m_вычислено, {});
        вычисленная().setText(QString());
        const Units u = единицы();
        const bool поСкорости = ЗаданаСкорость.Value();
        const int о = операция();
        const Операция& оп = операции[о];
        const bool сверло = о == сверление, фреза = о == фрезерование;

        // Each box is read, and refused, in its turn; a result is written as
        // soon as its boxes are given (0: a box left empty).
        const double D = большеНуля(Диаметр, QStringLiteral("Уточните диаметр D, он должен быть более 0!"));
        kit::TextBox& данная = поСкорости ? Скорость : Обороты;
        double задано =
            большеНуля(данная,
                       поСкорости ? QStringLiteral("Уточните скорость резания v, она должна быть более 0!")
                                  : QStringLiteral("Уточните частоту вращения n, она должна быть более 0!"));
        if (задано > 0 && прежнее.box == &данная && данная.Text() == прежнее.text) задано = прежнее.value;
        const double nmax = большеНуля(Nmax, QStringLiteral("Уточните предел станка nmax, он должен быть более 0!"));
        std::optional<cutting::Speeds> с;
        if (D > 0 && задано > 0) {
            const auto предел = nmax > 0 ? std::optional<double>(nmax) : std::nullopt;
            с = поСкорости ? cutting::fromCuttingSpeed(задано, D, предел, u)
                           : cutting::fromSpindleSpeed(задано, D, предел, u);
            const double x = поСкорости ? с->n : с->v;
            вычисленная().setText(число(x));
            m_вычислено = {&вычисленная(), вычисленная().Text(), x};
            if (с->limited) {
                // The figure that takes the place of the one typed.
                m_ограничение = число(поСкорости ? с->v : с->n);
                Ограничено.setCaption(
                    поСкорости ? QStringLiteral("ограничено nmax: v = %1 %2")
                                     .arg(m_ограничение,
                                          u == Units::Inch ? QStringLiteral("фут/мин") : QStringLiteral("м/мин"))
                               : QStringLiteral("ограничено nmax: n = %1 об/мин").arg(m_ограничение));
            }
        }

        const double f = большеНуля(Подача, оп.подача.отказ.toString());
        const double z = фреза
            ? целоеОтОдного(Зубья, QStringLiteral("Уточните число зубьев z: оно должно быть целым, не менее 1!"))
            : 1;
        double vf = 0;
        if (с && f > 0 && z > 0) {
            vf = kit::checked(фреза ? cutting::millingFeedRate(f, z, с->n) : cutting::feedRate(f, с->n));
            МинутнаяПодача.setText(число(vf));
        }

        const double L = большеНуля(Длина, QStringLiteral("Уточните длину резания L, она должна быть более 0!"));
        const double i =
            целоеОтОдного(Проходы, QStringLiteral("Уточните число проходов i: оно должно быть целым, не менее 1!"));
        if (vf > 0 && L > 0 && i > 0) {
            const double T = kit::checked(cutting::cuttingTime(L, i, vf));
            Время.setText(число(T));
            // Minutes and seconds to a tenth, the tenths carried into them.
            const double десятые = ОкруглитьДо(T * 600, 0);
            const double минуты = std::floor(десятые / 600);
            ВремяМинС.setText(kit::formatPicture(минуты, QStringLiteral("0")) + u':'
                              + kit::formatPicture((десятые - минуты * 600) / 10, QStringLiteral("00.0")));
        }

        if (оп.мощность) {
            const double ap = сверло
                ? 0
                : большеНуля(Глубина, QStringLiteral("Уточните глубину резания ap, она должна быть более 0!"));
            const QString шире = QStringLiteral("Уточните ширину фрезерования ae: она должна быть более 0 и не более "
                                                "диаметра фрезы D!");
            const double ae = фреза ? большеНуля(Ширина, шире) : 0;
            if (ae > 0 && D > 0 && ae > D)
                throw kit::Failed{шире, &Ширина, QStringLiteral("Извините, но ..."), kit::vbInformation, {&Диаметр}};
            double Q = 0;
            if (сверло && vf > 0) Q = cutting::drillingRemoval(D, vf, u);
            if (фреза && vf > 0 && ap > 0 && ae > 0) Q = cutting::millingRemoval(ae, ap, vf, u);
            if (о == точение && с && f > 0 && ap > 0) Q = cutting::turningRemoval(с->v, ap, f, u);
            if (Q > 0) Съём.setText(число(Q));

            const double kc =
                большеНуля(Kc, QStringLiteral("Уточните удельную силу резания kc, она должна быть более 0!"));
            const QString кпд = QStringLiteral("Уточните КПД η: он должен быть более 0 и не более 1!");
            const double η = большеНуля(Кпд, кпд);
            if (η > 1) throw kit::Failed{кпд, &Кпд};
            if (Q > 0 && kc > 0) {
                const double Pc = kit::checked(cutting::cuttingPower(Q, kc, u));
                Мощность.setText(число(Pc));
                if (η > 0) МощностьДвигателя.setText(число(cutting::motorPower(Pc, η)));
            }
        }
        // Nothing is computed before the diameter and the speed are given.
        if (!с) throw kit::Incomplete{};
    });
}

KIT_FORM(CuttingWindow, "Резание")

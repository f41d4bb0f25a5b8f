/*
 * Builds the common body of an I-beam window and fills it from one table row. The constructor lays
 * out the mass block, the number list and the drawing with its labels, all shifted down by the
 * same offset, and binds both the list and the block to AA. AA finds the row of the text in the
 * list, cuts the dimensions out of its packed text, writes them on the drawing and hands the
 * section area to the block. A derived window calls оформить at the end of its constructor and
 * начатьЗагрузку at the start of its Form_Load.
 */
#include "sections/ibeam_window_base.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/ibeam_pictures.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace sections {

namespace {

// The left column, from the top of the arrangement.
НастройкаБлокаМассы настройкаБлока(int y)
{
    // The shift y moves what stands on the window itself. The two options carry no y because their
    // places count from the corner of the frame: with y = 900 the frame starts at 960 and the
    // options move with it.
    НастройкаБлокаМассы н;
    н.местоРамки = {60, y + 60, 2460, 735};
    н.местоОпции1 = {120, 240, 2220, 225};
    н.местоОпции2 = {120, 480, 2220, 225};
    н.имяПодписиДано = QStringLiteral("Метка8");
    н.местоПодписиДано = {60, y + 960, 1275, 255};
    н.местоL = {1380, y + 930, 1140, 300};
    н.имяПодписиКоличества = QStringLiteral("Метка6");
    н.подписьКоличества = QStringLiteral("Количество");
    н.местоПодписиКоличества = {60, y + 1320, 1275, 255};
    н.местоK = {1380, y + 1290, 1140, 300};
    н.результаты = {
        {QStringLiteral("Текст1"), {1380, y + 2250, 1140, 300}, QStringLiteral("Метка9"), {60, y + 2280, 1275, 255}}};
    // AA supplies a section area, so the block must take its value as an area when it turns length
    // into mass or back.
    н.источник = Источник::Площадь;
    return н;
}

// Twips of a label standing on the drawing, from its pixel box there.
kit::Tw наРисунке(int x, int y, int w) { return {x * 15, y * 15, w * 15, 195}; }

}  // namespace

// The drawing is built before its labels because it is their parent. Метка5 and Метка11 stay null
// for parallel faces, so code that touches them has to test the pointer or наклонные first.
IBeamWindowBase::IBeamWindowBase(const НастройкаДвутавра& настройка)
    : kit::Form(настройка.имя),
      m_настройка(настройка),
      блок(this, настройкаБлока(настройка.сдвиг)),
      Метка7(this, QStringLiteral("Метка7"), {60, настройка.сдвиг + 1680, 1275, 255}, QStringLiteral("№  двутавра")),
      Комбо1(this, QStringLiteral("Комбо1"), {1380, настройка.сдвиг + 1650, 1140, 315}),
      Строка1(this, QStringLiteral("Строка1"), 60, настройка.сдвиг + 2100, 2520, настройка.сдвиг + 2100),
      Метка12(this, QStringLiteral("Метка12"), {60, настройка.сдвиг + 2670, 2460, 420},
              QStringLiteral("Площадь поперечного \r\nсечения, кв. см.")),
      Текст2(this, QStringLiteral("Текст2"), {690, настройка.сдвиг + 3120, 1140, 300}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2640, настройка.сдвиг + 60, 2910, 2700}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), наРисунке(80, 1, 40)),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), наРисунке(0, 80, 30)),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), наРисунке(108, 81, 34)),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), наРисунке(152, 111, 40)),
      Метка10(&Рисунок1, QStringLiteral("Метка10"), наРисунке(42, 49, 36)),
      Метка5(настройка.наклонные
                 ? std::make_unique<kit::Label>(&Рисунок1, QStringLiteral("Метка5"), наРисунке(162, 163, 32))
                 : nullptr),
      Метка11(настройка.наклонные
                  ? std::make_unique<kit::Label>(&Рисунок1, QStringLiteral("Метка11"), наРисунке(56, 115, 36))
                  : nullptr),
      Комманда2(this, QStringLiteral("Комманда2"), {3960, настройка.сдвиг + 2910, 1545, 375}, QStringLiteral("Выход")),
      пин(this, настройка.пинX, настройка.пинY)
{
    setCaption(настройка.заголовок);
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(настройка.ширина, настройка.высота);

    Рисунок1.setPicture(kit::picture(настройка.наклонные ? pictures::ibeamSloped : pictures::ibeamParallel));
    Рисунок1.setBorder(false);
    // A placeholder that names no beam, so AA finds no row and computes nothing until a number is
    // picked.
    Комбо1.setText(QStringLiteral("Комбо1"));
    shared::filterKeys(Комбо1, НаборПусто);
    Текст2.setAlignment(kit::AlignCenter);
    // Текст2 takes any key; a double click sends what it holds.
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };

    // The labels of the sloped faces exist only with them.
    результаты.declare({&Метка1, &Метка2, &Метка3, &Метка4, &Метка10, &Текст2, блок.Результаты[0].get()});
    if (настройка.наклонные) результаты.declare({Метка5.get(), Метка11.get()});
    // The block calls this for a changed length, count or mode. AA then runs as a whole, so the
    // labels and the area are rewritten together with the mass.
    блок.Пересчет = [this] { AA(); };
    // Backspace is the one key the list lets through: its text is looked up
    // at once, so a text that names no number shows nothing of the last one.
    Комбо1.Click = Комбо1.Change = [this] { AA(); };
    Комманда2.Click = [this] { Unload(); };
}

// Styles the controls that exist at the time of the call, so a derived constructor calls it after
// its own frame and options are built.
void IBeamWindowBase::оформить()
{
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    // Set after the font for the whole window, which would otherwise replace it.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка10, Метка5.get(), Метка11.get()}) {
        if (!l) continue;
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l :
         {&блок.ПодписьДано, &блок.ПодписьКоличества, блок.ПодписиРезультатов[0].get(), &Метка7, &Метка12}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    // The options are fitted after the font is set, since the room a caption takes depends on the
    // font.
    for (kit::OptionButton* o : {&блок.Опция1, &блок.Опция2}) shared::fitToCaption(*o);
    // A derived window creates its series frame after the pin, and in the ГОСТ 19425-74 window
    // that frame covers the pin's place, so the pin has to be brought to the front.
    пин.Рисунок.raise();
}

// Null pointers are not skipped here, so the caller passes only controls that exist.
void IBeamWindowBase::красить(std::initializer_list<kit::Control*> controls, const QColor& цвет)
{
    for (kit::Control* c : controls) c->setBackColor(цвет);
}

// The block is started last: choosing its first option already leads to AA through Пересчет.
void IBeamWindowBase::начатьЗагрузку()
{
    setBackColor(m_настройка.фон);
    красить({блок.Рамка(), &блок.Опция1, &блок.Опция2}, m_настройка.фон);
    пин.начать(true);
    блок.начать();
}

// Clearing first keeps the numbers of the previous series out of the list. The list passed in must
// not be empty, as its first entry is selected without a check.
void IBeamWindowBase::заполнить(std::span<const std::string_view> список)
{
    Комбо1.Clear();
    Комбо1.AddItems(shared::textsOf(список, shared::qs));
    Комбо1.setListIndex(0);
}

void IBeamWindowBase::AA()
{
    // Silent; the results of the previous number or count do not stay
    // beside the labels of this one.
    результаты.run([this] {
        const IBeamRow* row = findIBeam(m_настройка.таблица, Комбо1.Text().toStdString());
        // A text that names no number leaves nothing of the one shown before.
        if (!row) throw kit::Incomplete{};
        const QString текст = shared::qs(row->text);
        const IBeamLayout& п = m_настройка.поля;
        auto поле = [&](IBeamField f) { return shared::fieldNumber(текст, f.start, f.length); };
        const double h = поле(п.h), b = поле(п.b), s = поле(п.s), t = поле(п.t), r = поле(п.r);
        // A table with one radius gives R a length of 0. R then stays 0, and the parallel formula
        // does not take it.
        const double R = п.R.length ? поле(п.R) : 0;

        Метка1.setCaption(kit::formatNumber(b));
        Метка2.setCaption(kit::formatNumber(h));
        Метка3.setCaption(kit::formatNumber(s));
        Метка4.setCaption(kit::formatNumber(t));
        if (m_настройка.наклонные) {
            // The distance from the flange edge to the place where t is measured, to one decimal:
            // b = 55 and s = 4.5 give 12.625, shown as 12.6.
            Метка5->setCaption(kit::formatNumber(ОкруглитьДо((b - s) / 4, 1)));
            Метка10.setCaption(QStringLiteral("R") + kit::formatNumber(R));
            Метка11->setCaption(QStringLiteral("R") + kit::formatNumber(r));
        } else {
            // With parallel faces the label that otherwise carries R shows r, the only radius
            // there.
            Метка10.setCaption(QStringLiteral("R") + kit::formatNumber(r));
        }
        const double A =
            kit::checked(m_настройка.наклонные ? slopedIBeamArea(h, b, s, t, R, r) : parallelIBeamArea(h, b, s, t, r));

        // The area needs only the number.
        Текст2.setText(kit::formatNumber(ОкруглитьДо(A, 0) / 100));
        // Stands after the area on purpose: an empty count or length stops the run here, when
        // Текст2 has its value already.
        блок.нужныKиL();
        // The block was set up with one result box, and показать accepts exactly as many values as
        // there are boxes.
        блок.показать({A});
    });
}

}  // namespace sections

/*
 * Lets the user pick a bend shape and a material, type the sizes and read the developed length.
 * Six rows of label and box serve all the shapes: choosing a shape runs форма, which resets the
 * rows through Рисунки and then renames or hides them. Комманда1_Click reads the rows by position,
 * so its indexes must agree with the captions форма sets. The geometry and its limits come from
 * the blanks functions; the window turns a returned fault into a message tied to the box to
 * correct. The selected options are the state these steps share.
 */
#include "blanks/developed_length_window.h"

#include "blanks/developed_length_calc.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"

#include <cmath>

using namespace Модуль1;

namespace {
constexpr int кромка = 120;
constexpr int шагМиниатюр = 660;
constexpr int полеX = 3960, меткаX = 3540, строка0 = 1320, шагСтрок = 390;

// The helpers take an index from 0. A label stands 30 lower than the box of its row and is less
// tall, which brings the caption level with the typed text.
kit::Tw миниатюра(int i) { return {кромка + 30 + i * шагМиниатюр, 360, 600, 600}; }
kit::Tw метка(int i) { return {меткаX, строка0 + 30 + i * шагСтрок, 390, 255}; }
kit::Tw поле(int i) { return {полеX, строка0 + i * шагСтрок, 810, 315}; }
// At 15 units to the pixel this is 200 by 150 pixels, the size the sketches are drawn at. Рисунок9
// has its own rectangle, 3495 by 2475, for its 233 by 165 sketch.
const kit::Tw эскиз{кромка, строка0, 3000, 2250};
}  // namespace

// The shape options have Рисунок0 as their parent while the material pair sits on the form, which
// keeps the two choices apart. Метка8 to Метка13 are children of the sketches, placed where the
// drawings leave room for the thickness letter: it changes between S and D, so it cannot be part
// of the picture. The sketch of shape 8 has no such label.
DevelopedLengthWindow::DevelopedLengthWindow()
    : kit::Form(QStringLiteral("Форма22")),
      Опция6(this, QStringLiteral("Опция6"), {кромка, 60, 2280, 255}, QStringLiteral("для листов и полос")),
      Опция7(this, QStringLiteral("Опция7"), {2520, 60, 2250, 255}, QStringLiteral("для труб и прутков")),
      Рисунок01(this, QStringLiteral("Рисунок01"), миниатюра(0)),
      Рисунок02(this, QStringLiteral("Рисунок02"), миниатюра(1)),
      Рисунок03(this, QStringLiteral("Рисунок03"), миниатюра(2)),
      Рисунок04(this, QStringLiteral("Рисунок04"), миниатюра(3)),
      Рисунок05(this, QStringLiteral("Рисунок05"), миниатюра(4)),
      Рисунок6(this, QStringLiteral("Рисунок6"), миниатюра(5)),
      Рисунок7(this, QStringLiteral("Рисунок7"), миниатюра(6)),
      Рисунок0(this, QStringLiteral("Рисунок0"), {кромка, 975, 4650, 270}),
      Опция1(&Рисунок0, QStringLiteral("Опция1"), {180 + 0 * шагМиниатюр, 15, 240, 240}),
      Опция2(&Рисунок0, QStringLiteral("Опция2"), {180 + 1 * шагМиниатюр, 15, 240, 240}),
      Опция3(&Рисунок0, QStringLiteral("Опция3"), {180 + 2 * шагМиниатюр, 15, 240, 240}),
      Опция4(&Рисунок0, QStringLiteral("Опция4"), {180 + 3 * шагМиниатюр, 15, 240, 240}),
      Опция5(&Рисунок0, QStringLiteral("Опция5"), {180 + 4 * шагМиниатюр, 15, 240, 240}),
      Опция8(&Рисунок0, QStringLiteral("Опция8"), {180 + 5 * шагМиниатюр, 15, 240, 240}),
      Опция9(&Рисунок0, QStringLiteral("Опция9"), {180 + 6 * шагМиниатюр, 15, 240, 240}),
      Рисунок1(this, QStringLiteral("Рисунок1"), эскиз),
      Рисунок2(this, QStringLiteral("Рисунок2"), эскиз),
      Рисунок3(this, QStringLiteral("Рисунок3"), эскиз),
      Рисунок4(this, QStringLiteral("Рисунок4"), эскиз),
      Рисунок5(this, QStringLiteral("Рисунок5"), эскиз),
      Рисунок8(this, QStringLiteral("Рисунок8"), эскиз),
      Рисунок9(this, QStringLiteral("Рисунок9"), {60, строка0, 3495, 2475}),
      Метка8(&Рисунок1, QStringLiteral("Метка8"), {2280, 420, 255, 255}, QStringLiteral("S")),
      Метка9(&Рисунок2, QStringLiteral("Метка9"), {2280, 1500, 255, 255}, QStringLiteral("S")),
      Метка10(&Рисунок3, QStringLiteral("Метка10"), {2580, 1500, 255, 255}, QStringLiteral("S")),
      Метка11(&Рисунок4, QStringLiteral("Метка11"), {2580, 1500, 255, 255}, QStringLiteral("S")),
      Метка12(&Рисунок5, QStringLiteral("Метка12"), {2580, 1500, 255, 255}, QStringLiteral("S")),
      Метка13(&Рисунок9, QStringLiteral("Метка13"), {2850, 1500, 255, 255}, QStringLiteral("S")),
      Метка1(this, QStringLiteral("Метка1"), метка(0)),
      Метка2(this, QStringLiteral("Метка2"), метка(1)),
      Метка3(this, QStringLiteral("Метка3"), метка(2)),
      Метка4(this, QStringLiteral("Метка4"), метка(3)),
      Метка5(this, QStringLiteral("Метка5"), метка(4)),
      Метка6(this, QStringLiteral("Метка6"), метка(5)),
      Текст1(this, QStringLiteral("Текст1"), поле(0)),
      Текст2(this, QStringLiteral("Текст2"), поле(1)),
      Текст3(this, QStringLiteral("Текст3"), поле(2)),
      Текст4(this, QStringLiteral("Текст4"), поле(3)),
      Текст5(this, QStringLiteral("Текст5"), поле(4)),
      Текст6(this, QStringLiteral("Текст6"), поле(5)),
      Метка7(this, QStringLiteral("Метка7"), {кромка, 3990, 1020, 255}, QStringLiteral("Развертка")),
      Текст7(this, QStringLiteral("Текст7"), {1200, 3960, 1290, 315}),
      Комманда1(this, QStringLiteral("Комманда1"), {2640, 3930, 1035, 375}, QStringLiteral("Считать")),
      Комманда2(this, QStringLiteral("Комманда2"), {3735, 3930, 1035, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Развертка листов, труб, прутков"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(4890, 4500);
    setBackColor(kit::RGB(255, 255, 255));
    Рисунок0.setBorder(false);
    Рисунок0.setBackColor(BackColor());
    for (kit::OptionButton* o : {&Опция6, &Опция7}) o->setBackColor(BackColor());
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5, &Опция8, &Опция9})
        o->setBackColor(BackColor());

    const QColor зелёный = kit::RGB(0, 64, 0);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6}) {
        l->setTransparent(true);
        l->setForeColor(зелёный);
    }
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6}) t->setForeColor(зелёный);
    for (kit::Label* l : {&Метка8, &Метка9, &Метка10, &Метка11, &Метка12, &Метка13}) l->setTransparent(true);
    Метка7.setTransparent(true);
    Комманда1.setBackColor(kit::RGB(192, 255, 192));
    Комманда2.setBackColor(kit::RGB(255, 128, 0));

    const std::array<std::pair<kit::OptionButton*, kit::PictureBox*>, 7> формы{{{&Опция1, &Рисунок01},
                                                                                {&Опция2, &Рисунок02},
                                                                                {&Опция3, &Рисунок03},
                                                                                {&Опция4, &Рисунок04},
                                                                                {&Опция5, &Рисунок05},
                                                                                {&Опция8, &Рисунок6},
                                                                                {&Опция9, &Рисунок7}}};
    // Matched by index with the pairs above, so both lists must change together. The numbers jump
    // from 5 to 8 because Опция6 and Опция7 are the material choice; they are the same numbers the
    // switch in форма uses.
    const std::array<int, 7> номера{1, 2, 3, 4, 5, 8, 9};
    for (size_t i = 0; i < формы.size(); ++i) {
        kit::OptionButton* o = формы[i].first;
        const int n = номера[i];
        // The number is captured by value, since n is gone after this pass of the loop while the
        // handler lives on.
        o->Click = [this, n] { форма(n); };
        // Its picture chooses the option, as a click on the option does.
        формы[i].second->Click = [o] { o->setValue(true); };
    }
    Опция6.Click = Опция7.Click = [this] { материал(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда2.Click = [this] { Unload(); };
    Текст7.DblClick = [this] { ВКалькулятор(Текст7.Text()); };
}

// Fills the thumbnails and sketches from three kinds of parallel list, then makes the first
// choices. The shape comes before the material: форма(1) leaves one sketch showing, and материал
// then writes the letter for sheet on the first row and the sketches, whatever Рисунки put there
// before.
void DevelopedLengthWindow::Form_Load()
{
    const char* миниатюры[] = {"bend1_thumb", "bend2_thumb", "bend3_thumb", "bend4_thumb",
                               "bend5_thumb", "bend8_thumb", "bend9_thumb"};
    const char* эскизы[] = {"bend1", "bend2", "bend3", "bend4", "bend5", "bend8", "bend9"};
    kit::PictureBox* м[] = {&Рисунок01, &Рисунок02, &Рисунок03, &Рисунок04, &Рисунок05, &Рисунок6, &Рисунок7};
    kit::PictureBox* э[] = {&Рисунок1, &Рисунок2, &Рисунок3, &Рисунок4, &Рисунок5, &Рисунок8, &Рисунок9};
    for (int i = 0; i < 7; ++i) {
        м[i]->setPicture(kit::picture(QString::fromLatin1(миниатюры[i])));
        э[i]->setPicture(kit::picture(QString::fromLatin1(эскизы[i])));
        э[i]->setBorder(false);
    }
    Опция1.setValue(true);
    Опция6.setValue(true);
}

// Brings the rows back to a common start: no sketch, R and A° on the second and third rows, all
// six rows visible, the old result cleared. The cases in форма state just their differences from
// this, so a change here reaches every shape. The first caption is restored too, because shape 8
// replaces it. The typed text is left alone, so a figure stays in its box when the row gets
// another meaning.
void DevelopedLengthWindow::Рисунки()
{
    for (kit::PictureBox* p : {&Рисунок1, &Рисунок2, &Рисунок3, &Рисунок4, &Рисунок5, &Рисунок8, &Рисунок9})
        p->setVisible(false);
    Метка2.setCaption(QStringLiteral("R"));
    Метка3.setCaption(QStringLiteral("A°"));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка4, &Метка5, &Метка6, &Текст4, &Текст5, &Текст6})
        c->widget()->setVisible(true);
    результаты.clear();
    Метка1.setCaption(Опция6.Value() ? QStringLiteral("S") : QStringLiteral("D"));
}

// Рисунки must run first, or rows hidden and captions renamed for the former shape would remain.
// The captions are more than decoration: refusals quote them, and their order is the order in
// which Комманда1_Click reads the boxes.
void DevelopedLengthWindow::форма(int номер)
{
    Рисунки();
    const auto скрыть = [](std::initializer_list<kit::Control*> cs) {
        for (kit::Control* c : cs) c->widget()->setVisible(false);
    };
    switch (номер) {
    case 1:
        Рисунок1.setVisible(true);
        скрыть({&Метка4, &Метка5, &Метка6, &Текст4, &Текст5, &Текст6});
        break;
    case 2:
        Рисунок2.setVisible(true);
        Метка3.setCaption(QStringLiteral("h"));
        Метка4.setCaption(QStringLiteral("L1"));
        скрыть({&Метка5, &Метка6, &Текст5, &Текст6});
        break;
    case 3:
        Рисунок3.setVisible(true);
        Метка3.setCaption(QStringLiteral("h1"));
        Метка4.setCaption(QStringLiteral("h2"));
        Метка5.setCaption(QStringLiteral("L1"));
        скрыть({&Метка6, &Текст6});
        break;
    case 4:
        Рисунок4.setVisible(true);
        Метка3.setCaption(QStringLiteral("h"));
        Метка4.setCaption(QStringLiteral("L1"));
        Метка5.setCaption(QStringLiteral("L2"));
        скрыть({&Метка6, &Текст6});
        break;
    case 5:
        Рисунок5.setVisible(true);
        Метка3.setCaption(QStringLiteral("h"));
        Метка4.setCaption(QStringLiteral("L1"));
        Метка5.setCaption(QStringLiteral("L2"));
        Метка6.setCaption(QStringLiteral("L3"));
        break;
    case 8:
        Рисунок8.setVisible(true);
        // Shape 8 depends on neither thickness nor material, so its first row holds the angle and
        // the other five hold the radii and lengths.
        Метка1.setCaption(QStringLiteral("A°"));
        Метка2.setCaption(QStringLiteral("R1"));
        Метка3.setCaption(QStringLiteral("R2"));
        Метка4.setCaption(QStringLiteral("L"));
        Метка5.setCaption(QStringLiteral("L1"));
        Метка6.setCaption(QStringLiteral("L2"));
        break;
    default:
        Рисунок9.setVisible(true);
        Метка4.setCaption(QStringLiteral("L"));
        скрыть({&Метка5, &Метка6, &Текст5, &Текст6});
        break;
    }
}

void DevelopedLengthWindow::материал()
{
    // With shape 8 the first row is captioned as the angle, and the material letter must not
    // replace that.
    if (Опция8.Value()) return;
    const QString буква = Опция6.Value() ? QStringLiteral("S") : QStringLiteral("D");
    for (kit::Label* l : {&Метка1, &Метка8, &Метка9, &Метка10, &Метка11, &Метка12, &Метка13}) l->setCaption(буква);
}

// Reads the boxes, refuses negative sizes, asks the calculation for a length and shows it. A
// refusal is thrown as kit::Failed from inside результаты.run, so the line that writes Текст7 is
// reached after the checks have passed.
void DevelopedLengthWindow::Комманда1_Click()
{
    kit::TextBox* поля[6] = {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6};
    kit::Label* подписи[6] = {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6};
    const auto число = [](const kit::TextBox& t) { return kit::parseNumber(t.Text()); };
    // The least a size may be as its refusal names it, after the rule.
    const auto наименьший = [](double least) { return kit::formatNumber(НазванныйПредел(least, shared::вверх)); };
    // Takes a row index from 0 and quotes the row's present caption, so the message uses the name
    // the user sees for this shape.
    const auto размер = [&](int i, const QString& предел) {
        return kit::Failed{
            QStringLiteral("Уточните размер ''%1'', он должен быть %2!").arg(подписи[i]->Caption(), предел), поля[i]};
    };
    // The boxes have no key filter: a size typed with a minus is refused by
    // its caption.
    const auto размеры = [&](std::initializer_list<int> номера) {
        for (int i : номера)
            if (число(*поля[i]) < 0) throw размер(i, QStringLiteral("не менее 0"));
    };
    результаты.run([&] {
        blanks::Developed р;
        kit::TextBox* угол = &Текст3;
        QString пределУгла;
        kit::TextBox* ноги = &Текст3;  // where a length of nothing is corrected
        if (Опция8.Value()) {
            угол = &Текст1;
            пределУгла = QStringLiteral("больше 0° и меньше 90°");
            const double A = число(Текст1);
            // Row 0 is left out because it is the angle, whose range inclinedRunDeveloped checks
            // itself; a negative angle then gets the message about its range.
            размеры({1, 2, 3, 4, 5});
            р = blanks::inclinedRunDeveloped(A, число(Текст2), число(Текст3), число(Текст4), число(Текст5),
                                             число(Текст6));
            if (р.fault == blanks::BendFault::Span)
                throw размер(3, QStringLiteral("не менее L1 + L2 + (R1 + R2)·sin A, ") + наименьший(р.least));
            ноги = &Текст4;
        } else {
            const bool лист = Опция6.Value();
            // The number of leading rows to test for a minus. Shapes 1 and 9 stop at 2 because
            // their third row is the angle; shape 9 adds its width, row 3, below. Shape 2 has 4
            // rows, shapes 3 and 4 have 5, and shape 5 uses all 6.
            const int полей = Опция1.Value() ? 2 : Опция2.Value() ? 4 : Опция5.Value() ? 6 : Опция9.Value() ? 2 : 5;
            for (int i = 0; i < полей; ++i) размеры({i});
            if (Опция9.Value()) размеры({3});
            const double T = число(Текст1);
            const double R = число(Текст2);
            double x = 0.5;  // a pipe's or bar's neutral line is its centre line
            if (лист) {
                // Sheet needs a thickness above 0 before the factor can be looked up. With S = 2
                // and R = 6 the ratio is 3 and x is 0.46.
                const auto r = blanks::bendRatio(R, T);
                if (!r) throw размер(0, QStringLiteral("более 0"));
                x = blanks::neutralLayer(kit::checked(*r));
            }
            // The letter comes from the caption, so the rule in a refusal reads S + R for sheet
            // and D + R for pipe or bar.
            const QString гиб = Метка1.Caption() + QStringLiteral(" + R");
            if (Опция1.Value()) {
                пределУгла = QStringLiteral("больше 0° и не более 360°");
                р = blanks::arcDeveloped(R, T, x, число(Текст3));
                ноги = &Текст2;
            } else if (Опция9.Value()) {
                пределУгла = QStringLiteral("больше 0° и не более 180°");
                р = blanks::invertedVDeveloped(R, T, x, число(Текст3), число(Текст4));
                if (р.fault == blanks::BendFault::Span)
                    throw размер(3, QStringLiteral("не менее 2·(%1)·cos(A/2), %2").arg(гиб, наименьший(р.least)));
                ноги = &Текст4;
            } else {
                const int форма = Опция2.Value() ? 2 : Опция3.Value() ? 3 : Опция4.Value() ? 4 : 5;
                double прямые[4] = {};
                // Rows 0 and 1 are the thickness and the radius, so straight size i stands in row
                // i + 2. The count полей − 2 gives 2, 3, 3 and 4 sizes for shapes 2 to 5, as many
                // as bendsDeveloped reads for each.
                for (int i = 0; i < полей - 2; ++i) прямые[i] = число(*поля[i + 2]);
                р = blanks::bendsDeveloped(форма, лист, R, T, x, прямые);
                // The index of the short size is moved back by the same 2 to find its row. For
                // shape 4 with S = 2 and R = 6, h has a bend at both ends, so the rule named is
                // 2·(S + R) and the least is 16.
                if (р.fault == blanks::BendFault::Leg)
                    throw размер(2 + р.size, QStringLiteral("не менее ")
                                                 + (р.bends == 1 ? гиб : QStringLiteral("2·(%1)").arg(гиб))
                                                 + QStringLiteral(", ") + наименьший(р.least));
            }
        }
        // The angle has to be tested before the length: a fault leaves the length at 0, and the
        // next check would report it as nothing to develop. Span and Leg are thrown in their
        // branches for the same reason, and because their messages need the shape's own rule.
        if (р.fault == blanks::BendFault::Angle)
            throw kit::Failed{QStringLiteral("Уточните угол ''A'', он должен быть %1!").arg(пределУгла), угол};
        if (р.fault == blanks::BendFault::Nothing || !(kit::checked(р.length) > 0))
            throw kit::Failed{QStringLiteral("Уточните размеры, развертка должна быть более 0!"), ноги};
        // For a sheet of shape 2 with S = 2, R = 6, h = 50 and L1 = 100, the length arriving here
        // is about 144.87, before rounding.
        Текст7.setText(kit::formatNumber(ОкруглитьДоБуквально(ЧислоКакВТексте(р.length), 1)));
    });
}

KIT_FORM(DevelopedLengthWindow, "Форма22")

/*
 * Shows a form with fifteen element rows and turns the visible ones into the mass and the total
 * shaft length of a turned part. The constructor builds the rows in advance, so adding or removing
 * an element only moves последняяСтрока and shows or hides frames. Edits reach AA through handlers
 * that stay idle while загружается is set. AA reads rows 0 to последняяСтрока into elements and
 * passes them to geometry::telow::body; a fault in the returned Body goes to отказ, which words it
 * for the boxes concerned. AA sets текущаяСтрока before each call of Ugol, which reads the taper
 * of that row.
 */
#include "geometry/body_of_rotation_window.h"

#include "geometry/body_of_rotation_calc.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/limits.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace Модуль1;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");
const QColor фон(250, 250, 240);

// A size in a message: the length of a cone at a diameter carries the noise
// of its tangent.
QString размер(double x) { return kit::formatNumber(Модуль1::ОкруглитьДо(x, 3)); }

// The add and remove buttons show a plus and a minus over a small row.
QPixmap buttonPicture(bool add)
{
    return kit::Sketch::make(
        40, 26,
        [add](kit::Sketch& s) {
            s.setColor(QColor(0, 96, 0));
            if (!add) s.setColor(QColor(160, 0, 0));
            s.rect({4, 15, 32, 7}, kit::LineKind::Thin, QColor(220, 230, 250));
            s.line({13, 8}, {27, 8}, kit::LineKind::Contour);
            // Both signs share the stroke from x = 13 to 27 at y = 8. The upright from y = 2 to 14
            // crosses it at its middle, (20, 8), and makes the minus a plus.
            if (add) s.line({20, 2}, {20, 14}, kit::LineKind::Contour);
        },
        Qt::transparent);
}
// The constructor fetches both pictures by these names, so a name changed here has to change there
// too.
const kit::PictureRegistration addPicture(QStringLiteral("telow-add"), [] { return buttonPicture(true); });
const kit::PictureRegistration removePicture(QStringLiteral("telow-remove"), [] { return buttonPicture(false); });

}  // namespace

BodyOfRotationWindow::BodyOfRotationWindow()
    : kit::Form(QStringLiteral("TeloW")),
      Command1(this, QStringLiteral("Command1"), {120, 120, 735, 435}),
      Command3(this, QStringLiteral("Command3"), {945, 120, 735, 435}),
      Метка8(this, QStringLiteral("Метка8"), {120, 705, 600, 255}, QStringLiteral("К-во")),
      K(this, QStringLiteral("K"), {780, 660, 900, 285}, QStringLiteral("1")),
      Метка18(this, QStringLiteral("Метка18"), {120, 1080, 1560, 420}, QStringLiteral("Материал или\r\nего плотность")),
      Комбо2(this, QStringLiteral("Комбо2"), {120, 1530, 1560, 315}),
      Метка6(this, QStringLiteral("Метка6"), {120, 1965, 1680, 600},
             QStringLiteral("Общая длина в 1 шт.\r\nэлементов (валов)")),
      Текст4(this, QStringLiteral("Текст4"), {120, 2580, 1560, 285}),
      Метка4(this, QStringLiteral("Метка4"), {120, 2970, 1560, 255}, QStringLiteral("Масса, кг")),
      Massa(this, QStringLiteral("Massa"), {120, 3225, 1560, 285}),
      Метка9(this, QStringLiteral("Метка9"), {120, 3600, 1620, 1125},
             QStringLiteral("*Если элемент конический, то указывать наибольший диаметр")),
      Метка1(this, QStringLiteral("Метка1"), {1800, 60, 855, 495}, QStringLiteral("Тип элемента")),
      Метка2(this, QStringLiteral("Метка2"), {2700, 60, 855, 495}, QStringLiteral("Диаметр*, мм")),
      Метка3(this, QStringLiteral("Метка3"), {3600, 60, 885, 495}, QStringLiteral("Длина, мм")),
      Метка5(this, QStringLiteral("Метка5"), {4560, 60, 645, 495}, QStringLiteral("К-во в детали")),
      Метка7(this, QStringLiteral("Метка7"), {5280, 60, 1335, 495}, QStringLiteral("Конус или угол при вершине, °"))
{
    setCaption(QStringLiteral("Тело вращения"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);

    // Index i of each control array is the row number used everywhere else, so the controls have
    // to be added in ascending order. The limit 14 recurs in the handler loop, in Form_Load and in
    // both button handlers.
    for (int i = 0; i <= 14; ++i) {
        auto* f = new kit::Frame(this, QStringLiteral("Frame1"), {1800, 600 + 375 * i, 5415, 375}, {}, i);
        f->setBorder(false);
        Frame1.add(f);
        auto* вид = new kit::ComboBox(f, QStringLiteral("Комбо3"), {0, 0, 855, 315}, kit::ComboBox::DropDownList, i);
        // AA compares the chosen text with "вал" and takes anything else for a hole, so this word
        // and the one in AA have to stay the same. It stands first because Form_Load selects index
        // 0.
        вид->AddItems({QStringLiteral("вал"), QStringLiteral("отв.")});
        Комбо3.add(вид);
        Текст1.add(new kit::TextBox(f, QStringLiteral("Текст1"), {900, 0, 855, 315}, {}, i));
        Текст2.add(new kit::TextBox(f, QStringLiteral("Текст2"), {1800, 0, 885, 315}, {}, i));
        Текст3.add(new kit::TextBox(f, QStringLiteral("Текст3"), {2760, 0, 645, 315}, {}, i));
        auto* конус =
            new kit::ComboBox(f, QStringLiteral("Комбо4"), {3480, 0, 1335, 315}, kit::ComboBox::DropDownCombo, i);
        // Form_Load does not touch this box, so the starting text is set here. It is not a number,
        // so Ugol looks it up among the tapers.
        конус->setText(QStringLiteral("нет"));
        Комбо4.add(конус);
        Текст3(i).setAlignment(kit::AlignRight);
    }
    // Row 0 is visible from the start and never passes through Command1_Click, which fills the
    // lists of the other rows.
    заполнитьКонусности(0);
    for (const auto& м : МатериалыТелоВ) Комбо2.AddItem(QString::fromStdU16String(std::u16string(м.название)));

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // findChildren walks the whole tree below the client area at the moment of the call, so this
    // loop has to follow the creation of the rows; a widget made later would miss the font.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    for (kit::Label* l : {&Метка8, &Метка18, &Метка6, &Метка4, &Метка9, &Метка1, &Метка2, &Метка3, &Метка5, &Метка7})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка6, &Метка9, &Метка1, &Метка2, &Метка3, &Метка5, &Метка7}) l->setWordWrap(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка5, &Метка7}) l->setAlignment(kit::AlignCenter);
    Метка9.setForeColor(QColor(128, 0, 0));
    Command1.setToolTipText(QStringLiteral("Добавить элемент"));
    Command3.setToolTipText(QStringLiteral("Удалить элемент"));
    Command1.setPicture(kit::picture(QStringLiteral("telow-add")));
    Command3.setPicture(kit::picture(QStringLiteral("telow-remove")));

    using shared::filterKeys;
    filterKeys(K, НаборЧисло);
    filterKeys(Комбо2, НаборЧисло);
    filterKeys(Massa, НаборПусто);
    filterKeys(Текст4, НаборПусто);
    // Form_Load writes to dozens of boxes, and without this check each write that fires a handler
    // would start a computation on half-filled rows.
    const auto aa = [this] {
        if (!загружается) AA();
    };
    // The count of parts and the material bypass изменения: no limit worded in отказ is put on
    // them, so their order of change decides nothing.
    K.Change = aa;
    Комбо2.Change = Комбо2.Click = aa;
    for (int i = 0; i <= 14; ++i) {
        filterKeys(Комбо3(i), НаборПусто);
        filterKeys(Текст1(i), НаборЧисло);
        filterKeys(Текст2(i), НаборЧисло);
        filterKeys(Текст3(i), НаборЧисло);
        filterKeys(Комбо4(i), НаборЧисло);
        // A limit of a row is refused by its box the user changed last.
        const auto изменён = [this, aa](kit::Control& box) {
            // The change is noted before aa runs, because отказ, called from within AA, already
            // asks изменения which box changed last. The box is captured by reference and has to
            // outlive its handler.
            return [this, aa, &box] {
                if (!загружается) изменения.изменён(box);
                aa();
            };
        };
        Комбо3(i).Click = изменён(Комбо3(i));
        Текст1(i).Change = изменён(Текст1(i));
        Текст2(i).Change = изменён(Текст2(i));
        Текст3(i).Change = изменён(Текст3(i));
        Комбо4(i).Change = Комбо4(i).Click = изменён(Комбо4(i));
    }
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    // Both results go to the calculator as they stand, an empty one too.
    Massa.DblClick = [this] { ВКалькулятор(Massa.Text()); };
    Текст4.DblClick = [this] { ВКалькулятор(Текст4.Text()); };

    // Wide enough for the rows' last column; the height follows the rows.
    setClientSize(6735, 4800);
}

// Brings the form to its starting state of one visible row, also when rows were added before. The
// handlers do nothing meanwhile, hence the direct call of AA at the end.
void BodyOfRotationWindow::Form_Load()
{
    // Filling the rows computes nothing: the mass is computed once, at the end.
    загружается = true;
    setBackColor(фон);
    for (int i = 0; i <= 14; ++i) Frame1(i).setBackColor(фон);
    setHeight(наименьшаяВысота);
    последняяСтрока = 0;
    for (int i = 1; i <= 14; ++i) {
        // Each frame is placed one frame height below the one before it, so the loop has to run
        // upwards from row 1.
        Frame1(i).Move(Frame1(0).Left(), Frame1(i - 1).Top() + Frame1(0).Height());
        Frame1(i).setVisible(false);
    }
    for (int i = 0; i <= 14; ++i) {
        // Zero length gives an element no volume, so a row that is shown but not yet filled in
        // changes neither result. The count starts at 1 because it has to pass the whole-number
        // check in AA.
        Текст1(i).setText(QStringLiteral("0"));
        Текст2(i).setText(QStringLiteral("0"));
        Текст3(i).setText(QStringLiteral("1"));
        Комбо3(i).setListIndex(0);
    }
    Комбо2.setText(QString::fromStdU16String(std::u16string(МатериалыТелоВ[0].название)));
    Frame1(0).setVisible(true);
    загружается = false;
    AA();
}

// A row's taper list is filled when the row first shows: fourteen hidden
// lists of every taper made the window slow to open.
void BodyOfRotationWindow::заполнитьКонусности(int i)
{
    kit::ComboBox& конус = Комбо4(i);
    // A row hidden by Command3_Click and shown again still has its list; filling it once more
    // would double the items.
    if (конус.ListCount() > 0) return;
    QStringList items;
    for (const auto& t : geometry::telow::tapers) items << shared::qs(t.item);
    конус.AddItems(items);
}

void BodyOfRotationWindow::Form_Paint(QPainter& p) { p.fillRect(client()->rect(), фон); }

// Up to ten rows fit the least height: 10 · 375 + 1150 = 4900, below 5205. The eleventh is the
// first to stretch the window, to 11 · 375 + 1150 = 5275, and fifteen rows need 6775.
void BodyOfRotationWindow::setRowHeight() { setHeight(std::max(наименьшаяВысота, (последняяСтрока + 1) * 375 + 1150)); }

void BodyOfRotationWindow::Command1_Click()
{
    if (последняяСтрока == 14) {
        kit::MsgBox(QStringLiteral("программой предусмотрено только 15 элементов!"), kit::vbInformation, заголовок);
    } else {
        // The index moves first, since the list to fill and the frame to show both belong to the
        // new last row.
        ++последняяСтрока;
        заполнитьКонусности(последняяСтрока);
        Frame1(последняяСтрока).setVisible(true);
    }
    setRowHeight();
    AA();
}

void BodyOfRotationWindow::Command3_Click()
{
    if (последняяСтрока == 0) {
        kit::MsgBox(QStringLiteral("должен быть хотя бы 1 элемент!"), kit::vbInformation, заголовок);
    } else {
        // Only the index and the visibility change. The hidden row keeps its texts, and they come
        // back when Command1_Click shows it again.
        --последняяСтрока;
        for (int i = 1; i <= 14; ++i) Frame1(i).setVisible(i <= последняяСтрока);
    }
    setRowHeight();
    AA();
}

// A number is taken as the apex angle itself; any other text has to match a taper item exactly. A
// taper with a = 1 and b = 10 gives 2 · atan(0.05), about 5.72°.
double BodyOfRotationWindow::Ugol() const
{
    const QString text = Комбо4(текущаяСтрока).Text();
    double typed = 0;
    if (kit::tryParseNumber(text, &typed)) return typed;
    // The items' ratios are the program's own numbers: any other text is no taper.
    const geometry::telow::Taper* t = geometry::telow::taperItem(text.toStdString());
    // This has to leave the function, as t is dereferenced right after it.
    if (!t) kit::raise(kit::ErrTypeMismatch);
    return geometry::telow::apexAngle(t->a, t->b);
}

void BodyOfRotationWindow::AA()
{
    результаты.run([this] {
        // A part that cannot be is reported with the box to fix; a row or a
        // material still being filled in gives no result and says nothing.
        std::vector<geometry::telow::Element> элементы;
        // Hidden rows are skipped, so an element's position in элементы equals its row number.
        // отказ relies on that when it turns Body::row back into a box.
        for (int i = 0; i <= последняяСтрока; ++i) {
            текущаяСтрока = i;
            const double n = kit::parseNumber(Текст3(i).Text());
            // The count is checked before the other boxes of the row are read, so a fractional
            // count is reported ahead of an unreadable diameter or length.
            if (!shared::целоеКоличество(n)) {
                kit::Failed f{QStringLiteral("Уточните количество элементов, оно должно быть целым числом!"), &Текст3(i)};
                f.reads = std::vector<kit::Control*>{&Текст3(i)};
                throw f;
            }
            // Braces evaluate their items from left to right, so of several unreadable boxes in a
            // row the diameter is met first, then the length, then the taper.
            элементы.push_back({Комбо3(i).Text() == QStringLiteral("вал"), kit::parseNumber(Текст1(i).Text()),
                                kit::parseNumber(Текст2(i).Text()), n, Ugol()});
        }
        // body returns its fault as a value; throwing happens here, and nothing below runs for a
        // part that cannot be.
        const geometry::telow::Body тело = geometry::telow::body(элементы);
        if (тело.fault != geometry::telow::BodyFault::None) throw отказ(тело, элементы);
        const double объем = kit::checked(тело.volume);
        // The length needs no material.
        Текст4.setText(kit::formatNumber(kit::checked(тело.shaftLength)));
        const QString материал = Комбо2.Text();
        // A listed name wins over parsing, and the 0 put in ρ is replaced by the typed density
        // when the name is not listed. Text that is neither ends in Incomplete, by which time the
        // length is already in its box.
        const auto listed = плотностьИзСписка(МатериалыТелоВ, материал.toStdU16String());
        double ρ = listed.value_or(0);
        if (!listed && !kit::tryParseNumber(материал, &ρ)) throw kit::Incomplete{};
        const double k = kit::typedIfAny(K);
        if (!shared::целоеКоличество(k)) {
            kit::Failed f{QStringLiteral("Уточните количество, оно должно быть целым числом!"), &K};
            f.reads = std::vector<kit::Control*>{&K};
            throw f;
        }
        // elementVolume divides cubic millimetres by 1e6, so the volume is in cubic decimetres and
        // ρ has to be in kg/dm³ to give kilograms. A shaft of diameter 100 and length 1000 has
        // 7.854 dm³; at 7.85 that is 61.654 kg. The count k multiplies the mass only, while the
        // length stays that of one part.
        Massa.setText(kit::formatNumber(ОкруглитьДоБуквально(объем * (k * ρ), 3)));
    });
}

std::vector<kit::Control*> BodyOfRotationWindow::строки()
{
    std::vector<kit::Control*> boxes;
    for (int i = 0; i <= последняяСтрока; ++i)
        boxes.insert(boxes.end(), {&Комбо3(i), &Текст1(i), &Текст2(i), &Текст3(i), &Комбо4(i)});
    return boxes;
}

// Has to be called with a fault other than None: only then has body set a row, and that row
// indexes элементы at once.
kit::Failed BodyOfRotationWindow::отказ(const geometry::telow::Body& тело,
                                        const std::vector<geometry::telow::Element>& элементы)
{
    namespace telow = geometry::telow;
    using Fault = telow::BodyFault;
    using Вариант = shared::ПорядокИзменений::Вариант;
    const auto слово = [](const QString& text, kit::Control& box) { return kit::Failed{text, &box}; };
    const int i = тело.row;
    const telow::Element& e = элементы[size_t(i)];
    switch (тело.fault) {
    case Fault::None: break;
    case Fault::ApexAngle: {
        kit::Failed f = слово(QStringLiteral("Уточните угол при вершине, он должен быть менее 180°!"), Комбо4(i));
        f.reads = std::vector<kit::Control*>{&Комбо4(i)};
        return f;
    }
    case Fault::PastTip: {
        // The diameter, the length and the taper meet here: the one typed is named.
        const double угол = telow::steepestBeforeTip(e.D, e.L), длина = telow::longestBeforeTip(e.D, e.apexDegrees);
        // The three limits solve D = 2 · L · tan(α / 2) for one value with the other two kept. For
        // D = 20, L = 15 and 90° the cone would end at 20 − 30 = −10; the offers are an angle up
        // to 67.38°, a length up to 10 or a diameter from 30.
        return изменения.выбрать(
            {{слово(QStringLiteral("Уточните конус или угол при вершине, угол должен быть ")
                        + ПределСловами(угол, shared::вниз, false, 4)
                        + QStringLiteral("°: круче на такой длине конус сходится в точку!"),
                    Комбо4(i))},
             {слово(QStringLiteral("Уточните длину, она должна быть ") + ПределСловами(длина, shared::вниз)
                        + QStringLiteral(" мм: длиннее при этом диаметре конус сходится в точку!"),
                    Текст2(i))},
             {слово(QStringLiteral("Уточните диаметр, он должен быть ")
                        + ПределСловами(telow::narrowestBeforeTip(e.L, e.apexDegrees), shared::вверх)
                        + QStringLiteral(" мм: уже на этой длине конус сходится в точку!"),
                    Текст1(i))}},
            {&Комбо4(i), &Текст1(i), &Текст2(i)});
    }
    case Fault::HoleWider: {
        // Every hole wider than the widest shaft, every shaft.
        const double вал = telow::widestShaft(элементы), отверстие = telow::widestHole(элементы);
        const QString почему = QStringLiteral(" мм: отверстие не может быть шире наибольшего диаметра вала!");
        const kit::Failed шире = слово(
            QStringLiteral("Уточните диаметр отверстия, он должен быть ") + ПределСловами(вал, shared::вниз) + почему,
            Текст1(i));
        // The hole that body reported goes first, and the loop leaves it out. Holes may come down
        // to the widest shaft, while a shaft has to reach the widest hole: with shafts of 50 and
        // 40 and holes of 60 and 70, a hole is offered 50 and a shaft 70, which clears both holes.
        std::vector<Вариант> в{{шире}};
        for (size_t k = 0; k < элементы.size(); ++k) {
            const telow::Element& x = элементы[k];
            // The limit is the same for each hole that is too wide, so the message is copied and
            // only the focus moves to the other row.
            kit::Failed f = шире;
            f.focus = &Текст1(int(k));
            // The same test as in body, so a hole without length or count, or one within tolerance
            // of the shaft, is not offered.
            if (!x.shaft && int(k) != i && x.n * x.L > 0 && !shared::неБолее(x.D, вал)) в.push_back({f});
            if (x.shaft)
                в.push_back({слово(QStringLiteral("Уточните диаметр вала, он должен быть ")
                                       + ПределСловами(отверстие, shared::вверх) + почему,
                                   Текст1(int(k)))});
        }
        return изменения.выбрать(в, строки());
    }
    case Fault::HolesLonger: {
        // The length or the count of any row: the hole's most, the shaft's least.
        const QString почему = QStringLiteral(": вместе отверстия не могут быть длиннее валов!");
        std::vector<Вариант> в;
        const auto строка = [&](size_t k) {
            const bool вал = элементы[k].shaft;
            const shared::Сторона сторона = вал ? shared::вверх : shared::вниз;
            // Both values assume that the other rows stay as they are. With one shaft of 100 and
            // two holes of 60, the hole's length comes to 100 / 2 = 50 and its count to 100 / 60 ≈
            // 1.67, while the shaft's length comes to 120.
            const double L = telow::balancingLength(элементы, k), n = telow::balancingCount(элементы, k);
            // The second member is false when changing this box alone cannot mend the part: the
            // quotient is NaN for a divisor that is not positive, and negative when the other rows
            // already exceed the balance. With a shaft of 100 and holes of 120 and 10, the short
            // hole would need −20.
            в.push_back({слово((вал ? QStringLiteral("Уточните длину вала") : QStringLiteral("Уточните длину отверстия"))
                                   + QStringLiteral(", она должна быть ") + ПределСловами(L, сторона)
                                   + QStringLiteral(" мм") + почему,
                               Текст2(int(k))),
                         std::isfinite(L) && L >= 0});
            в.push_back({слово((вал ? QStringLiteral("Уточните количество валов")
                                    : QStringLiteral("Уточните количество отверстий"))
                                   + QStringLiteral(", оно должно быть ") + ПределСловами(n, сторона, false, 0)
                                   + почему,
                               Текст3(int(k))),
                         std::isfinite(n) && n >= 0});
        };
        // The row where the running sum first exceeded the shafts is offered ahead of the others.
        строка(size_t(i));
        for (size_t k = 0; k < элементы.size(); ++k)
            if (int(k) != i) строка(k);
        return изменения.выбрать(в, строки());
    }
    case Fault::HolesTooLong: {
        const auto [вал, отверстия] = kit::formatApart(тело.room, тело.holesLength, 3);
        // Total lengths may agree and the part still fail at one width: shafts of Ø50 and Ø30, 100
        // each, and a hole of Ø40 and length 150 give 100 against 150 at Ø40. The flag wider tells
        // whether elements exactly that wide were left out. The three-argument arg() replaces the
        // markers in one pass, so inserted text is not searched for markers again.
        kit::Failed f{(тело.wider ? QStringLiteral("Уточните длину отверстия: вал шире Ø%1 только на %2 мм, а "
                                                   "отверстия шире его вместе длиной %3 мм!")
                                  : QStringLiteral("Уточните длину отверстия: вал не уже Ø%1 только на %2 мм, а "
                                                   "отверстия такой ширины и шире вместе длиной %3 мм!"))
                          .arg(размер(тело.holeWidth), вал, отверстия),
                      &Текст2(i)};
        f.reads = строки();
        return f;
    }
    case Fault::ThroughNarrower: {
        // This fault means that the room is zero at a width the holes do have. A conical shaft
        // from Ø50 down to Ø30 reaches Ø50 only at its end face, over no length, so a cylindrical
        // hole of Ø50 ends up here although it is not wider than the shaft.
        kit::Failed f{(тело.wider ? QStringLiteral("Уточните диаметр отверстия: ни на какой длине вал не шире Ø%1!")
                                  : QStringLiteral("Уточните диаметр отверстия: ни на какой длине вал не уже Ø%1!"))
                          .arg(размер(тело.holeWidth)),
                      &Текст1(i)};
        f.reads = строки();
        return f;
    }
    case Fault::NothingLeft: {
        // The row is that of the hole with the largest volume, not of the first one. A hole equal
        // to its shaft in diameter and length passes the width checks and is caught here by the
        // volume left.
        kit::Failed f{QStringLiteral("Уточните диаметр отверстия, отверстия забирают весь материал вала!"), &Текст1(i)};
        f.reads = строки();
        return f;
    }
    }
    // Reached only through Fault::None, which AA filters out before the call.
    return kit::Failed{};
}

KIT_FORM(BodyOfRotationWindow, "TeloW")

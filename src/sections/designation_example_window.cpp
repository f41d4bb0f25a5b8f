/*
 * Explains how a rolled steel designation is built up, with coloured boxes joined by lines to
 * their explanations, and shows worked examples. The example pictures are registered as drawing
 * functions and fetched by id in the constructor. Three lists look their text up in the data
 * tables and write the matching explanation to a label; the examples list also switches between
 * five pictures lying on one spot. Handlers are connected in the constructor, and Form_Load then
 * chooses the first item of each list.
 */
#include "sections/designation_example_window.h"

#include "kit/picture.h"
#include "kit/sketch.h"
#include "sections/designation_example_data.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/window_helpers.h"

namespace {

const QString заголовок = QStringLiteral(
    "Обозначение горячекатаного сортового и фасонного проката общего и специального назначения из стали углеродистой "
    "обыкновенного качества по ГОСТ 535-88.");

// Registration and the constructor both build the id here, so they cannot drift apart: index 0
// gives "sections-designation-1".
QString картинка(int i) { return QStringLiteral("sections-designation-%1").arg(i + 1); }

// A bold serif name, then the designation as a fraction centred in the room
// the name leaves. A name that leaves too little goes on two lines; should
// that not do either, the face gets smaller.
QPixmap рисунокПримера(const sections::DesignationPicture& p)
{
    constexpr int ширина = 280, высота = 40;
    constexpr double поле = 4, просвет = 6, выступ = 2;  // the bar reaches 2 px beyond its lines
    return kit::Sketch::make(ширина, высота, [&p](kit::Sketch& s) {
        QFont f(QStringLiteral("Serif"));
        f.setStyleHint(QFont::Serif);
        f.setBold(true);
        const QString имя = shared::qs(p.name), верх = shared::qs(p.upper), низ = shared::qs(p.lower);
        // The last space is where a long name may break. Without a space this is -1, and the test
        // for > 0 below then rules out the two-line layout.
        const qsizetype пробел = имя.lastIndexOf(QLatin1Char(' '));
        QStringList строки{имя};
        double x0 = 0, w = 0;
        // Tries one line, then two, at each size from 13 px down. At 8 px it stops with the layout
        // tried last, whether or not it fits, so the loop always ends.
        for (int размер = 13;; --размер) {
            f.setPixelSize(размер);
            const QFontMetricsF fm(f);
            w = std::max(fm.horizontalAdvance(верх), fm.horizontalAdvance(низ));
            // Besides answering, this sets x0, the left edge of the room for the fraction, so the
            // last call must be for the layout that is kept. A name 150 wide with a fraction 80
            // wide gives x0 = 160 and 160 + 80 + 4 = 244, within the limit of 276; a name 190 wide
            // gives 284 and does not fit.
            const auto помещается = [&](const QStringList& имена) {
                double ш = 0;
                for (const QString& и : имена) ш = std::max(ш, fm.horizontalAdvance(и));
                x0 = поле + ш + просвет;
                return x0 + w + 2 * выступ <= ширина - поле;
            };
            // The assignment inside the call keeps строки equal to the layout just measured, so
            // after the break it is the one to draw.
            if (помещается(строки = {имя})) break;
            if (пробел > 0 && помещается(строки = {имя.left(пробел), имя.mid(пробел + 1)})) break;
            if (размер <= 8) break;
        }
        s.setFont(f);
        const double шаг = QFontMetricsF(f).lineSpacing();
        // Centres the lines around the middle of the height: a single line has offset 0, two lines
        // stand half a step above and below it.
        for (qsizetype i = 0; i < строки.size(); ++i)
            s.text({поле, высота / 2 + (i - (строки.size() - 1) / 2.0) * шаг}, строки[i], kit::Anchor::Left);
        // The middle of the room between x0 and the right margin: with x0 = 160 it is 160 + 116 /
        // 2 = 218.
        const double mid = x0 + (ширина - поле - x0) / 2;
        s.text({mid, 11}, верх, kit::Anchor::Centre);
        s.line({mid - w / 2 - выступ, 20}, {mid + w / 2 + выступ, 20}, kit::LineKind::Contour);
        s.text({mid, 30}, низ, kit::Anchor::Centre);
    });
}

KIT_PICTURES(рисункиПримеров)
{
    // The index is captured by value because the drawing function outlives the loop. The count 5
    // has to match designationPictures and the images in the window.
    for (int i = 0; i < 5; ++i)
        kit::registerPicture(картинка(i),
                             [i] { return рисунокПримера(sections::designationPictures[std::size_t(i)]); });
}

// Gives a box of the scheme and its explanation the same look; the shared colour is what ties the
// two together, as with Метка4 and Метка12.
void схема(kit::Label& l, const QColor& фон)
{
    l.setBorder(true);
    l.setAlignment(kit::AlignCenter);
    l.setBackColor(фон);
}

}  // namespace

// Builds the scheme, fills the lists and connects them. The five images occupy the same rectangle,
// so at most one should be visible; the handler of Комбо4 sees to that.
DesignationExampleWindow::DesignationExampleWindow()
    : kit::Form(QStringLiteral("Primer_o")),
      Метка1(this, QStringLiteral("Метка1"), {240, 90, 6840, 690}, заголовок),
      Метка3(this, QStringLiteral("Метка3"), {480, 2880, 855, 375}, QStringLiteral("X . . .")),
      Метка4(this, QStringLiteral("Метка4"), {1560, 2640, 495, 375}, QStringLiteral("X")),
      Метка6(this, QStringLiteral("Метка6"), {2280, 2640, 495, 375}, QStringLiteral("X")),
      Метка5(this, QStringLiteral("Метка5"), {3000, 2640, 495, 375}, QStringLiteral("X")),
      Метка7(this, QStringLiteral("Метка7"), {3720, 2640, 1095, 375}, QStringLiteral("ГОСТ ...")),
      Метка8(this, QStringLiteral("Метка8"), {1560, 3240, 495, 375}, QStringLiteral("X")),
      Метка10(this, QStringLiteral("Метка10"), {2280, 3240, 495, 375}, QStringLiteral("X")),
      Метка9(this, QStringLiteral("Метка9"), {3000, 3240, 495, 375}, QStringLiteral("X")),
      Метка11(this, QStringLiteral("Метка11"), {3720, 3240, 1575, 375}, QStringLiteral("ГОСТ 535-88")),
      Строка1(this, QStringLiteral("Строка1"), 1560, 3120, 5400, 3120),
      Комбо2(this, QStringLiteral("Комбо2"), {240, 840, 4815, 315}),
      Метка15(this, QStringLiteral("Метка15"), {5880, 840, 1575, 255}, QStringLiteral("Метка15")),
      Метка12(this, QStringLiteral("Метка12"), {1080, 1320, 1575, 495}, QStringLiteral("Размер или \r\n№ профиля\r\n")),
      Метка14(this, QStringLiteral("Метка14"), {3000, 1320, 3735, 495},
              QStringLiteral("Класс кривизны I, II (ГОСТ 2590 и др.) \r\nили серповидности 1, 2 (ГОСТ 103)\r\n")),
      Метка13(this, QStringLiteral("Метка13"), {2040, 1920, 975, 495}, QStringLiteral("Точность\r\n(А, Б, В)\r\n")),
      Метка2(this, QStringLiteral("Метка2"), {1080, 3840, 855, 495}, QStringLiteral("Марка стали")),
      Комбо1(this, QStringLiteral("Комбо1"), {720, 4440, 1095, 315}),
      Метка18(this, QStringLiteral("Метка18"), {1920, 4440, 2775, 495},
              QStringLiteral("Категория проката \r\n1, 2, 3, 4, 5 (ГОСТ 535-88)\r\n")),
      Метка17(this, QStringLiteral("Метка17"), {3000, 3840, 2415, 495},
              QStringLiteral("Группа по назначению \r\nдля сортового проката\r\n")),
      Комбо3(this, QStringLiteral("Комбо3"), {5880, 3960, 615, 315}),
      Метка16(this, QStringLiteral("Метка16"), {4800, 4440, 2655, 495}, QStringLiteral("Метка16")),
      Строка17(this, QStringLiteral("Строка17"), 120, 5160, 7440, 5160),
      Метка19(this, QStringLiteral("Метка19"), {240, 5310, 3360, 255}, QStringLiteral("Примеры условных обозначений:")),
      Комбо4(this, QStringLiteral("Комбо4"), {3720, 5280, 2895, 315}),
      Метка20(this, QStringLiteral("Метка20"), {240, 5760, 7215, 495}, QStringLiteral("Метка20")),
      Изображение1(this, QStringLiteral("Изображение1"), {1320, 6360, 4260, 660}),
      Изображение2(this, QStringLiteral("Изображение2"), {1320, 6360, 4260, 660}),
      Изображение3(this, QStringLiteral("Изображение3"), {1320, 6360, 4260, 660}),
      Изображение4(this, QStringLiteral("Изображение4"), {1320, 6360, 4260, 660}),
      Изображение5(this, QStringLiteral("Изображение5"), {1320, 6360, 4260, 660}),
      Комманда1(this, QStringLiteral("Комманда1"), {6240, 6600, 1335, 350}, QStringLiteral("Выход")),
      пин(this, 7200, 120)
{
    setCaption(заголовок);
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7665, 7125);
    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // Reaches only the widgets that exist by now. The larger font of the scheme boxes is set
    // further down, since this loop would overwrite it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);

    Метка1.setWordWrap(true);
    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setTransparent(true);
    схема(Метка3, kit::RGB(255, 255, 192));
    схема(Метка4, kit::RGB(192, 255, 192));
    схема(Метка6, kit::RGB(192, 255, 255));
    схема(Метка5, kit::RGB(255, 192, 255));
    схема(Метка7, kit::RGB(255, 255, 192));
    схема(Метка8, kit::RGB(224, 224, 224));
    схема(Метка10, kit::RGB(192, 192, 255));
    схема(Метка9, kit::RGB(255, 224, 192));
    схема(Метка11, kit::RGB(245, 245, 245));
    const QFont крупный = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (kit::Label* l : {&Метка3, &Метка4, &Метка6, &Метка5, &Метка7, &Метка8, &Метка10, &Метка9, &Метка11})
        l->setFont(крупный);
    схема(Метка15, kit::RGB(255, 255, 192));
    схема(Метка12, kit::RGB(192, 255, 192));
    схема(Метка14, kit::RGB(255, 192, 255));
    схема(Метка13, kit::RGB(192, 255, 255));
    схема(Метка2, kit::RGB(224, 224, 224));
    схема(Метка18, kit::RGB(192, 192, 255));
    схема(Метка17, kit::RGB(255, 224, 192));
    схема(Метка16, kit::RGB(255, 224, 192));
    for (kit::Label* l : {&Метка16}) l->setWordWrap(true);
    Комбо2.setBackColor(kit::RGB(255, 255, 192));
    Комбо1.setBackColor(kit::RGB(224, 224, 224));
    Комбо3.setBackColor(kit::RGB(255, 224, 192));
    Строка1.setBorderWidth(2);
    Строка17.setBorderWidth(2);
    Метка19.setForeColor(kit::RGB(128, 0, 0));
    Метка19.setTransparent(true);
    Комбо4.setForeColor(kit::RGB(128, 0, 0));
    Метка20.setTransparent(true);
    Метка20.setWordWrap(true);
    Комманда1.setBackColor(kit::RGB(255, 128, 128));

    Комбо2.AddItems(shared::textsOf(sections::productKinds, [&](const auto& k) { return shared::qs(k.item); }));
    for (std::string_view g :
         {"Ст0", "Ст3кп", "Ст3пс", "Ст3сп", "Ст4кп", "Ст4пс", "Ст4сп", "Ст5пс", "Ст5сп", "Ст6пс", "Ст6сп"})
        Комбо1.AddItem(shared::qs(g));
    Комбо3.AddItems(shared::textsOf(sections::purposeGroups, [&](const auto& g) { return shared::qs(g.item); }));
    Комбо4.AddItems(shared::textsOf(sections::designationExamples, [&](const auto& e) { return shared::qs(e.item); }));
    // The order of these images has to follow designationExamples: the same index picks the
    // drawing here and the example in the Комбо4 handler.
    const auto картинки = изображения();
    for (int i = 0; i < 5; ++i) {
        картинки[std::size_t(i)]->setPicture(kit::picture(картинка(i)));
        картинки[std::size_t(i)]->setBorder(true);
    }

    // Our own lines from each explanation (or its list) to its place.
    const int концы[][4] = {{900, 1155, 900, 2880},   {6660, 1095, 4260, 2640}, {5055, 990, 5880, 967},
                            {1800, 1815, 1800, 2640}, {3240, 1815, 3240, 2640}, {2520, 2415, 2520, 2640},
                            {1500, 3840, 1800, 3615}, {1260, 4440, 1260, 4335}, {2520, 4440, 2520, 3615},
                            {3240, 3840, 3240, 3615}, {5880, 4080, 5415, 4080}, {6180, 4275, 6180, 4440}};
    for (const auto& c : концы) {
        // The size is read before the new line is added, so the twelve lines are named Строка2 to
        // Строка13 and do not clash with the members Строка1 and Строка17.
        линии.push_back(std::make_unique<kit::Line>(this, QStringLiteral("Строка%1").arg(линии.size() + 2), c[0], c[1],
                                                    c[2], c[3]));
        // Puts the line beneath the boxes. The second one, from (6660, 1095) to (4260, 2640),
        // crosses the area of Метка14 and would otherwise be drawn over its text.
        линии.back()->lower();
    }

    // A list's text is looked up as it changes, picked, cut short with
    // Backspace or pasted: a text that names no item shows nothing of one.
    const auto описать = [](const kit::ComboBox& список, const auto& строки, kit::Label& описание) {
        // The whole text has to equal an item; the first match wins and its explanation goes to
        // the label.
        for (const auto& r : строки) {
            if (список.Text() == shared::qs(r.item)) {
                описание.setCaption(shared::qs(r.text));
                return;
            }
        }
        throw kit::Incomplete{};  // a text that names no item shows nothing
    };
    // Click and Change share one handler, so picking and typing give the same result. описать is
    // copied into it because the local would be gone once the constructor returns.
    Комбо2.Click = Комбо2.Change = [this, описать] {
        описаниеВида.run([&] { описать(Комбо2, sections::productKinds, Метка15); });
    };
    Комбо3.Click = Комбо3.Change = [this, описать] {
        описаниеГруппы.run([&] { описать(Комбо3, sections::purposeGroups, Метка16); });
    };
    Комбо4.Click = Комбо4.Change = [this, описать] {
        const auto картинки = изображения();
        описаниеПримера.run([&] { описать(Комбо4, sections::designationExamples, Метка20); });
        // Every picture is hidden before the matching one is shown, so a text that names no
        // example leaves none visible.
        for (kit::Image* i : картинки) i->setVisible(false);
        for (std::size_t i = 0; i < 5; ++i)
            if (Комбо4.Text() == shared::qs(sections::designationExamples[i].item)) картинки[i]->setVisible(true);
    };
    Комманда1.Click = [this] { Unload(); };
}

// The labels Метка15, Метка16 and Метка20 carry their own names as captions until a lookup
// replaces them, so the first items are chosen here, with the handlers already connected. Комбо1
// has no handler: its choice changes nothing else in the window.
void DesignationExampleWindow::Form_Load()
{
    пин.начать(true);
    setBackColor(kit::RGB(245, 245, 245));
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    Комбо3.setListIndex(0);
    Комбо4.setListIndex(0);
}

KIT_FORM(DesignationExampleWindow, "Primer_o")

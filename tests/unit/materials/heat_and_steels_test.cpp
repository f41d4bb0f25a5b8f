// The hardness table, the heating and expansion formulas, the steel lists
// and texts, and the page sizes of the steels window.
#include "materials/heat_calc.h"
#include "materials/steels_data.h"
#include "materials/steels_window.h"

#include "shown_window.h"

#include "testing/driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include <gtest/gtest.h>
#include <QString>

#include <set>
#include <string>

namespace {

// Checks the hardness table, the heating and expansion formulas, the steel lists and texts, and
// the window that shows them. The table tests find a scale's column by name and address its cells
// by row, where row r of the HRC column holds 80 - r. The formula tests compare computed values
// and fault codes with worked cases. The window tests open the real form and switch its pages,
// first by triggering the menu commands directly, then by key events sent to whichever widget has
// the focus. Cell texts are converted to integers only inside a scale's run, since std::stoi
// throws on the "-" that fills the other rows.
int number(std::string_view s) { return std::stoi(std::string(s)); }

// Element of the hidden lists by scale name.
const std::array<std::string_view, materials::СтрокТвердости>& шкала(std::string_view name)
{
    // The run's own element index picks the column, so the tests don't depend on the order in
    // which the scales are stored.
    for (const auto& r : materials::ПрогоныШкал)
        if (r.шкала == name) return materials::Комбо5Элементы[std::size_t(r.элемент)];
    // The function returns a reference and has nothing to refer to for an unknown name; the
    // exception makes the calling test fail.
    throw std::runtime_error("no scale");
}

TEST(HardnessTable, EachScaleHasOneRunThatNeverRises)
{
    // first and last are rows, both inclusive, and the two texts are the values expected in them.
    struct Run {
        const char* scale;
        int first, last;
        const char* firstValue;
        const char* lastValue;
    };
    const Run runs[] = {{"HRC", 0, 80, "80", "0"},    {"HRA", 0, 146, "92", "20"},  {"HRB", 25, 161, "120", "0"},
                        {"HB", 15, 106, "739", "99"}, {"HSD", 10, 80, "101", "24"}, {"HV", 0, 161, "1865", "70"}};
    for (const auto& run : runs) {
        const auto& col = шкала(run.scale);
        EXPECT_EQ(col[std::size_t(run.first)], run.firstValue) << run.scale;
        EXPECT_EQ(col[std::size_t(run.last)], run.lastValue) << run.scale;
        for (int r = 0; r < materials::СтрокТвердости; ++r) {
            const bool inRun = r >= run.first && r <= run.last;
            // Checks both directions at once: a row outside the run must hold "-", and a row
            // inside it must not.
            EXPECT_EQ(col[std::size_t(r)] == "-", !inRun) << run.scale << " row " << r;
            // The first row of a run is skipped because the row before it holds "-" or does not
            // exist.
            if (inRun && r > run.first) {
                // Neighbours may be equal, as several rows can share a rounded value. The
                // comparison is made on numbers, since as text "99" would come after "100".
                EXPECT_LE(number(col[std::size_t(r)]), number(col[std::size_t(r - 1)])) << run.scale << r;
            }
        }
    }
    for (int r = 0; r <= 80; ++r) EXPECT_EQ(number(шкала("HRC")[std::size_t(r)]), 80 - r);
    // Only from row 69, where HRB is 92, does it fall by one a row. Above that, the 44 rows from
    // 25 to 69 cover just 28 points, from 120 down to 92, so values repeat there.
    for (int r = 69; r <= 161; ++r) EXPECT_EQ(number(шкала("HRB")[std::size_t(r)]), 161 - r);
    // List 0 is no scale: it holds the row numbers themselves.
    for (int r = 0; r < materials::СтрокТвердости; ++r)
        EXPECT_EQ(number(materials::Комбо5Элементы[0][std::size_t(r)]), r);
}

TEST(HardnessTable, RowsAgreeWithTheStandardConversion)
{
    // HRC, HV, HB of three rows of the standard conversion table for steel
    const std::array<const char*, 3> rows[] = {{"60", "697", "654"}, {"45", "446", "421"}, {"30", "302", "286"}};
    for (const auto& row : rows) {
        // HRC 45, for example, is in row 80 - 45 = 35.
        const int r = 80 - std::stoi(row[0]);
        EXPECT_EQ(шкала("HV")[std::size_t(r)], row[1]) << row[0];
        EXPECT_EQ(шкала("HB")[std::size_t(r)], row[2]) << row[0];
    }
}

// HB of the steel table of ASTM E140 (DIN 50150 agrees) where the HRC rows
// once held the HB of HRB 97 to 100, and at HRC 53.
TEST(HardnessTable, BrinellOfTheRockwellCRowsAsPublished)
{
    const std::pair<int, const char*> published[] = {{20, "226"}, {21, "231"}, {22, "237"}, {23, "243"}, {53, "525"}};
    for (const auto& [hrc, hb] : published) {
        const std::size_t r = std::size_t(80 - hrc);
        // Confirms that the row really is the one for this HRC before its HB is compared; HRC 53
        // has to be in row 27.
        ASSERT_EQ(шкала("HRC")[r], std::to_string(hrc));
        EXPECT_EQ(шкала("HB")[r], hb) << "HRC " << hrc;
    }
}

TEST(HardnessTable, TheOtherScalesLeaveOutTheChosenOne)
{
    using materials::другиеШкалы;
    // The result keeps the scales in ascending order and closes the gap left by the chosen one.
    EXPECT_EQ(другиеШкалы(0), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(другиеШкалы(3), (std::array<int, 5>{0, 1, 2, 4, 5}));
    EXPECT_EQ(другиеШкалы(5), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(другиеШкалы(-1), (std::array<int, 5>{0, 1, 2, 3, 4})) << "no scale chosen reads as HV";
    EXPECT_EQ(materials::прогонШкалы(-1).шкала, "HV");
    EXPECT_EQ(materials::прогонШкалы(3).шкала, "HB");
}

TEST(HeatCalc, HeatingTimeAndExpansion)
{
    using materials::Нагрев;
    // Dereferences the optional unchecked, so the texts in the cases must be spelled exactly as
    // the list items are.
    const auto k = [](Нагрев l, const char* t) { return *materials::множительНагрева(l, t); };
    struct Case {
        double s;
        const char *medium, *shape, *sides;
        double minutes;
    };
    // The last case shows the constant part: a size of 0 still takes 2 minutes. The third case
    // makes the same three choices at size 1000 and takes 3200 minutes more, which is 3.2 for each
    // unit of size.
    const Case cases[] = {
        {100, "Газ", "Параллепипед", "Всесторонний", 52}, {100, "Металл", "Шар", "Всесторонний", 7},
        {1000, "Газ", "Пластина", "Односторонний", 3202}, {12.5, "Соль", "Цилиндр", "Трехсторонний", 5.75},
        {0, "Газ", "Пластина", "Односторонний", 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(materials::времяНагрева(c.s, k(Нагрев::Среда, c.medium), k(Нагрев::Форма, c.shape),
                                                 k(Нагрев::Стороны, c.sides)),
                         c.minutes)
            << c.s << c.medium;
    // The item without its last letter finds nothing: a text must match whole, not as a prefix.
    EXPECT_FALSE(materials::множительНагрева(Нагрев::Форма, "Параллепипе").has_value());
    EXPECT_FALSE(materials::множительНагрева(Нагрев::Среда, "Шар").has_value()) << "an item of another list";
    // The expected value implies an expansion of 0.000012 per degree and unit of size: 100 * 1000
    // * 0.000012 = 1.2. The next line runs the same numbers backwards.
    EXPECT_NEAR(materials::расширениеПриНагреве(100, 1000).значение, 1.2, 1e-12);
    EXPECT_NEAR(materials::температураНагрева(1.2, 1000).значение, 100, 1e-9);
    // the expansion at the temperature found gives the expansion back
    EXPECT_NEAR(
        materials::расширениеПриНагреве(materials::температураНагрева(0.37, 250).значение, 250).значение, 0.37,
        1e-12);
}

// No part is heated past the melting of steel, and a size of 0 expands at
// no temperature: each comes back as its fault beside the value.
TEST(HeatTreatment, ExpansionsNoPartCanHaveComeWithTheirFault)
{
    using materials::ОшибкаРасширения;
    constexpr auto нет = ОшибкаРасширения::Нет, выше = ОшибкаРасширения::ВышеПлавления,
                   ноль = ОшибкаРасширения::НулевойРазмер;
    // expansionGiven selects the function under test, and with it the meaning of given: an
    // expansion when true, a temperature when false.
    struct Case {
        bool expansionGiven;
        double given, size;
        ОшибкаРасширения fault;
    } cases[] = {
        {true, 120, 100, выше},       // 120 meant as 0,12: 100 000°
        {true, 0.12, 100, нет},       // 100°
        {true, 1000, 0.00001, выше},  // 8 333 333 333 333°
        {true, 1.8, 100, нет},        // 1500° exactly: the limit itself
        {true, 1.8001, 100, выше},
        {true, 0, 1000, нет},
        {true, 1, 0, ноль},
        {true, 0, 0, ноль},
        {true, 1e300, 1e-300, выше},  // a quotient past every double
        {false, 1500, 1000, нет},
        {false, 1500.01, 1000, выше},
        {false, 100000, 100, выше},
        {false, 100, 0, нет},  // a size of 0 expands by 0
    };
    for (const Case& c : cases) {
        const materials::Расширение р = c.expansionGiven ? materials::температураНагрева(c.given, c.size)
                                                          : materials::расширениеПриНагреве(c.given, c.size);
        // Only the fault is compared. The limit of 1500° is inclusive in both directions: 1.8 on a
        // size of 100 is accepted, while 1.8001 gives about 1500.08° and is refused. A size of 0
        // is a fault only when the temperature is sought, even if the expansion is 0 as well.
        EXPECT_EQ(р.ошибка, c.fault) << c.expansionGiven << " " << c.given << " " << c.size;
    }
}

TEST(SteelLists, SubclassesAndClassesHoldTheirGrades)
{
    const std::size_t counts[] = {14, 32, 14, 21, 73, 7, 3, 16, 5, 5, 24, 14, 8};
    for (std::size_t i = 0; i < materials::Подклассы.size(); ++i) {
        const auto& p = materials::Подклассы[i];
        EXPECT_EQ(p.марки.size(), counts[i]) << p.ключ;
        // The leading blank must be there exactly from index ПодклассовКонструкционных on. It is
        // part of the key and tells apart two subclasses that otherwise have the same name, as the
        // lookups of 73 and 5 grades below show.
        EXPECT_EQ(p.ключ.front() == ' ', i >= materials::ПодклассовКонструкционных) << p.ключ;
        // A set drops repeats, so equal sizes mean that no grade is listed twice.
        std::set<std::string_view> once(p.марки.begin(), p.марки.end());
        EXPECT_EQ(once.size(), p.марки.size()) << p.ключ;
    }
    EXPECT_EQ(materials::подкласс("легированная")->марки.size(), 73u);
    EXPECT_EQ(materials::подкласс(" легированная")->марки.size(), 5u);
    EXPECT_EQ(materials::подкласс("легированная "), nullptr);
    EXPECT_EQ(materials::КлассКоррозионностойкие.марки.size(), 52u);
    EXPECT_EQ(materials::КлассОтливки.марки.size(), 40u);
    EXPECT_EQ(materials::КлассОтливки.марки.back(), "80ГСЛ");
}

TEST(SteelLists, TextsCarryTheirParagraphsAndItems)
{
    // items are excerpts that must occur somewhere in the text; their order is not checked.
    struct Text {
        std::string_view text;
        int paragraphs;
        std::vector<const char*> items;
    };
    const Text texts[] = {
        {materials::ТекстОбозначений,
         11,
         {"«Ст»",
          "Б и В",
          "«сп» (спокойная)",
          "«пс» (полуспокойная)",
          "«кп» (кипящая)",
          "кроме категории 1",
          "05, 10, 15 … 80, 85",
          "сотых",
          "У7, У8",
          "десятых",
          "«АС»",
          "АС35Г2",
          "30ХГСА",
          "16Г2АФ",
          "А — азот, К — кобальт, Т — титан, Б — ниобий, В — вольфрам, Г — марганец, Д — медь, М — молибден, "
          "Н — никель, П — фосфор, Р — бор, С — кремний, Ф — ванадий, Х — хром, Ц — цирконий, Ю — алюминий",
          "до 1,5 %",
          "1 % и более",
          "(Х, ХВГ)",
          "«ЭИ»",
          "«ЭП»",
          "«Р»",
          "вольфрама",
          "4 % хрома",
          "«Х»",
          "никеля",
          "«Л»",
          "Прецизионные",
          "кроме железа",
          "высокого электрического сопротивления",
          "1 — горячекатаная изотропная",
          "2 — холоднокатаная изотропная",
          "3 — холоднокатаная анизотропная с ребровой текстурой",
          "0 — до 0,4 %",
          "5 — от 3,8 до 4,8 %",
          "четвертая — порядковый номер типа"}},
        {materials::ТекстОпределений,
         4,
         {"Сталь — сплав железа с углеродом (до 2,1 %)", "Mn, Si, Cr, Ni, Mo, W, Co, Cu, Ti, V, Zr, Nb, Al, B",
          "P, N, Se, Pb", "H, O, Sn, Sb, Bi", "от тысячных долей процента до десятков процентов", "Примеси —",
          "Легированные стали —"}},
    };
    for (const auto& t : texts) {
        const QString text = QString::fromUtf8(t.text.data(), qsizetype(t.text.size()));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n"))) << "every line ends with CR LF";
        int paragraphs = 0;
        // A paragraph is recognised by its indent of five blanks. Continuation lines don't count,
        // nor does the empty piece that split leaves after the final CR LF.
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("     "))) ++paragraphs;
        EXPECT_EQ(paragraphs, t.paragraphs);
        for (const char* item : t.items) EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    }
}

struct SteelsWindowTest : WindowsTest {};

TEST_F(SteelsWindowTest, EachPageGivesTheWindowItsSize)
{
    auto& f = shown<SteelsWindow>("Форма48");
    // The size before any command is the one that the Марки page sets again below.
    EXPECT_EQ(f.Width(), 6015);
    EXPECT_EQ(f.Height(), 5490);
    struct Page {
        kit::Menu* command;
        kit::Frame* frame;
        int w, h, fw, fh;
    };
    // Марки comes last on purpose of the check: its size equals the opening one, so only after a
    // page of another size does it prove that the command resizes the window.
    const Page pages[] = {{f.Обозначения, &f.Рамка2, 6880, 4800, 6535, 3895},
                          {f.Определения, &f.Рамка4, 7150, 4630, 6850, 3740},
                          {f.Хим, &f.Рамка1, 5200, 3200, 4850, 2280},
                          {f.Марки, &f.Рамка3, 6015, 5490, 5690, 4565}};
    for (const auto& p : pages) {
        EXPECT_TRUE(p.command->trigger());
        EXPECT_EQ(f.Width(), p.w);
        EXPECT_EQ(f.Height(), p.h);
        EXPECT_TRUE(p.frame->Visible());
        // Every frame has the same top left corner, 120 and 100; only the width and height differ
        // by page.
        EXPECT_EQ((std::array<int, 4>{p.frame->Left(), p.frame->Top(), p.frame->Width(), p.frame->Height()}),
                  (std::array<int, 4>{120, 100, p.fw, p.fh}));
    }
    EXPECT_EQ(f.menus().size(), 4u);
    // The box must return the text unchanged, with its CR LF line ends.
    EXPECT_EQ(f.Текст2.Text(),
              QString::fromUtf8(materials::ТекстОбозначений.data(), qsizetype(materials::ТекстОбозначений.size())));
}

// Every page from the keyboard alone: F10 takes the menu bar, whose entries
// are commands; the arrows walk them, Enter shows the page. The texts of the
// pages then take the focus with Tab and scroll with the arrows.
TEST_F(SteelsWindowTest, EveryPageAndTextFromTheKeyboard)
{
    auto& f = shown<SteelsWindow>("Форма48");
    // QApplication::focusWidget() reports a widget of the active window only, so without this the
    // key helper could find no focus.
    QApplication::setActiveWindow(&f);
    // The focus starts outside the menu bar, so F10 has to move it there.
    f.Опция1.setFocus();
    // Sends a press and a release to the widget that has the focus when the key goes down. The
    // release goes to that same widget even if the press moved the focus; the next call looks the
    // focus up afresh. The ASSERT leaves only this lambda, not the whole test.
    auto key = [](int k, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &p);
        QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &r);
        kit::drive::settle();
    };
    // The number is how many times Right is pressed after F10, counted from the first menu entry.
    // The page that needs no arrow comes last, when another page has been shown before it.
    const std::pair<int, kit::Frame*> pages[] = {{1, &f.Рамка2}, {2, &f.Рамка4}, {3, &f.Рамка1}, {0, &f.Рамка3}};
    for (const auto& [rights, frame] : pages) {
        SCOPED_TRACE(frame->name().toStdString());
        key(Qt::Key_F10);
        for (int i = 0; i < rights; ++i) key(Qt::Key_Right);
        key(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(frame->isVisible());
        // Enter must also hand the focus back, or later keys would still walk the menu.
        EXPECT_FALSE(qobject_cast<QMenuBar*>(QApplication::focusWidget())) << "the keys stayed with the menu bar";
    }
    for (const auto& [rights, text] : {std::pair{1, &f.Текст2}, std::pair{2, &f.Текст1}}) {
        SCOPED_TRACE(text->name().toStdString());
        key(Qt::Key_F10);
        for (int i = 0; i < rights; ++i) key(Qt::Key_Right);
        key(Qt::Key_Return, QStringLiteral("\r"));
        // The limit of 20 keeps the loop finite if Tab never arrives; the ASSERT below then
        // reports it.
        for (int i = 0; i < 20 && QApplication::focusWidget() != text; ++i) key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), text) << "Tab never reached the text";
        // Starting from the top makes sure that a position above 0 comes from the key, which also
        // requires the text to be longer than its box.
        text->verticalScrollBar()->setValue(0);
        key(Qt::Key_PageDown);
        EXPECT_GT(text->verticalScrollBar()->value(), 0);
    }
}

}  // namespace

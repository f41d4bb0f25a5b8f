// The screw length window's data and cases: limits rows read with the comma,
// the sizes offered, the three cases of the length, and what the scenarios
// cannot see (the framed thumbnail, the caption colours, the drawings).
#include "fasteners/length_materials.h"
#include "testing/user.h"
#include "fasteners/metiz.h"
#include "fasteners/metiz_tables.h"
#include "fasteners/screw_length_calc.h"
#include "fasteners/screw_length_pictures.h"
#include "fasteners/screw_length_window.h"
#include "fasteners/screws_pictures.h"
#include "kit/picture.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace fasteners;

// A limits row holds two fields of three characters, the shortest length and then the longest, so
// "2,518 " reads as 2.5 and 18.
double мин(int винт, std::string_view резьба) { return shared::fieldNumber(строкаПределовВинта(винт, резьба), 1, 3); }
double макс(int винт, std::string_view резьба) { return shared::fieldNumber(строкаПределовВинта(винт, резьба), 4, 3); }

TEST(ScrewLengthCalc, LimitsRowsReadWithTheCommaInEveryLocale)
{
    struct Case {
        int винт;
        const char* резьба;
        double lmin, lmax;
    };
    // The first number is the screw's index in the window, in the order of the standards listed
    // further down: 0 is 1485 and 7 is 17475. One size can have different limits by screw, as M2
    // starts at 2.5 for index 5 and at 3 for index 3.
    const Case cases[] = {
        {5, "M2", 2.5, 18},  {3, "M2", 3, 18},    {2, "M2", 2.5, 20}, {6, "M2", 2.5, 20},  {7, "M2", 2.5, 20},
        {5, "M1", 2, 5},     {2, "M1", 2, 10},    {5, "M1,6", 2, 14}, {3, "M10", 12, 70},  {4, "M3", 5, 30},
        {4, "M14", 20, 130}, {4, "M36", 50, 240}, {5, "M14", 22, 90}, {6, "M14", 22, 100}, {0, "M6", 12, 35},
        {0, "M20", 35, 100}, {1, "M5", 14, 45},   {1, "M20", 50, 70}, {7, "M20", 40, 120},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(мин(c.винт, c.резьба), c.lmin) << c.винт << " " << c.резьба;
        EXPECT_EQ(макс(c.винт, c.резьба), c.lmax) << c.винт << " " << c.резьба;
    }
    EXPECT_EQ(строкаПределовВинта(5, "M2"), "2,518 ");
    // The rows are keyed by the exact text: no Cyrillic М, no other screw's row.
    EXPECT_EQ(строкаПределовВинта(4, "М3"), "");
    // Screw 3 ends at M10, and index 8 is past the last screw; both give an empty row.
    EXPECT_EQ(строкаПределовВинта(3, "M12"), "");
    EXPECT_EQ(строкаПределовВинта(8, "M3"), "");
}

TEST(ScrewLengthCalc, EverySizeOfferedHasARowAPitchAndItsWasher)
{
    // The number of sizes offered per screw index, so that a size dropped from a list is noticed.
    const size_t counts[8] = {6, 7, 18, 9, 17, 18, 18, 18};
    for (int i = 0; i < 8; ++i) {
        const auto размеры = резьбыВинта(i);
        EXPECT_EQ(размеры.size(), counts[i]) << i;
        for (std::string_view р : размеры) {
            const std::string_view строка = строкаПределовВинта(i, р);
            // Both limits are cut from fixed places, so a row of another length must stop the test
            // before they are read.
            ASSERT_EQ(строка.size(), 6u) << i << " " << р;
            EXPECT_LT(мин(i, р), макс(i, р)) << i << " " << р;
            // Skips the one-byte Latin M and reads the rest with a decimal comma: "M1,6" gives
            // 1.6.
            const double d = kit::parseTableNumber(QString::fromUtf8(р.substr(1).data(), qsizetype(р.size() - 1)));
            ASSERT_TRUE(ШагКрупный(d)) << р;
            // Screw 0 lets the user choose the washer, so every washer offered needs a thickness
            // at every size of that screw.
            if (i == 0) {
                for (const auto& ш : шайбыДлины) EXPECT_TRUE(ТолщинаШайбы(ш.номер, d)) << ш.номер << " " << р;
            }
            // Screw 4 takes the spring washer without a choice, so only that one is needed.
            if (i == 4) {
                EXPECT_TRUE(ТолщинаШайбы(пружиннаяШайба, d)) << р;
            }
        }
    }
}

TEST(ScrewLengthCalc, M14AndM18OnlyWhereTheyHaveLimits)
{
    for (int i = 0; i < 8; ++i) {
        const auto р = резьбыВинта(i);
        const bool есть14 = std::find(р.begin(), р.end(), "M14") != р.end();
        const bool есть18 = std::find(р.begin(), р.end(), "M18") != р.end();
        // Screws 0 and 1 have no limits for M14 and M18, so their lists must leave both sizes out.
        const bool безПределов = i == 0 || i == 1;
        const bool вСписке = i != 3;  // 11644 goes up to M10 only
        EXPECT_EQ(есть14, вСписке && !безПределов) << i;
        EXPECT_EQ(есть18, вСписке && !безПределов) << i;
    }
    // Compares the whole list, which also fixes the order of the sizes.
    const std::vector<std::string_view> ожидаемые = {"M5", "M6", "M8", "M10", "M12", "M16", "M20"};
    EXPECT_EQ(резьбыВинта(1), ожидаемые);
}

TEST(ScrewLengthCalc, WasherAndStandardByIndex)
{
    const char* стандарты[8] = {"1485-75",  "1488-75",  "1491-80",  "11644-75",
                                "11738-84", "17473-80", "17474-80", "17475-80"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(винтыДлины[size_t(i)].стандарт, стандарты[i]);
        // Three kinds: screw 0 has a washer to choose, screw 4 the spring washer, and the others
        // none.
        EXPECT_EQ(шайбаВинта(i), i == 0 ? ШайбаВинта::Выбор : i == 4 ? ШайбаВинта::Пружинная : ШайбаВинта::Нет);
    }
}

TEST(ScrewLengthCalc, TooltipsAreTheScrewsWindowTitles)
{
    const char* подсказки[8] = {
        "Винты установочные с квадратной головкой и засверленным концом классов точности А и В.",
        "Винты установочные с квадратной головкой и буртиком классов точности А и В.",
        "Винты с цилиндрической головкой классов точности А и В.",
        "Винты с цилиндрической скругленной головкой классов точности А и В.",
        "Винты с цилиндрической головкой и шестигранным углублением \"под ключ\" класса точности А.",
        "Винты с полукруглой головкой классов точности А и В.",
        "Винты с полупотайной головкой классов точности А и В.",
        "Винты с потайной головкой классов точности А и В.",
    };
    // Goes from the window's index to the screw and then to its details. The number must equal the
    // caption shown, so a caption and its tooltip cannot belong to different screws.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(инфоВинта(винтДлины(i)).номер, винтыДлины[size_t(i)].подпись);
        EXPECT_EQ(инфоВинта(винтДлины(i)).названиеМиниатюры, подсказки[i]) << i;
    }
}

TEST(ScrewLengthCalc, ThreeCases)
{
    using С = ДлинаВинта;
    // A is the clamped thickness, глубина the least screw-in depth, s the washer; the last two are
    // the expected length and the depth really reached.
    struct Case {
        double A, глубина, s, lmin, lmax;
        С::Случай случай;
        double L, ввинчивание;
    };
    // The first case traced: 10 + 4 + 0.8 = 14.8 needs the series' 16, which leaves 16 − 10 − 0.8
    // = 5.2 in the tapped part.
    const Case cases[] = {
        {10, 4, 0.8, 5, 30, С::ПоРяду, 16, 5.2},
        {25.2, 4, 0.8, 5, 30, С::ПоРяду, 30, 4},      // at the longest: still a screw
        {25.3, 4, 0.8, 5, 30, С::Превышена, 0, 4},    // the depth stays shown
        {0.1, 4, 0.8, 5, 30, С::Кратчайший, 5, 4.1},  // the washer counts here too
        {1, 8, 1.4, 12, 35, С::Кратчайший, 12, 9.6},
        {2.6, 8, 1.4, 12, 35, С::ПоРяду, 12, 8},  // at the shortest: the series gives it
        {3, 2, 0, 2, 5, С::ПоРяду, 5, 2},
        {3.1, 2, 0, 2, 5, С::Превышена, 0, 2},
        {41, 4, 0, 6, 70, С::ПоРяду, 45, 4},      // 45 follows 40 in the series
        {117, 4, 0, 20, 240, С::ПоРяду, 125, 8},  // 125 is a screw length
        {4.5, 2.5, 0, 2, 7, С::ПоРяду, 7, 2.5},   // the series' 8 is past the longest 7
        {3.5, 2.5, 0, 2, 7, С::ПоРяду, 6, 2.5},
        {8.5, 2.4, 0, 2, 11, С::ПоРяду, 11, 2.5},  // not 12
    };
    for (const auto& c : cases) {
        const ДлинаВинта д = длинаВинта(c.A, c.глубина, c.s, c.lmin, c.lmax);
        EXPECT_EQ(д.случай, c.случай) << c.A;
        // A length is not compared when the longest screw is too short; the 0 in those cases only
        // fills the place.
        if (c.случай != С::Превышена) {
            EXPECT_DOUBLE_EQ(д.L, c.L) << c.A;
        }
        EXPECT_DOUBLE_EQ(д.ввинчивание, c.ввинчивание) << c.A;
    }
}

// Over every screw, size, washer and group: a screw is given exactly when
// A + allowance stays within the longest length, it is the shortest length
// of the series (or of the size) that holds it, never past the size's
// longest, and the thread left in the tapped part is never below the
// screw-in depth.
TEST(ScrewLengthCalc, EveryLengthGivenHoldsTheDepth)
{
    for (int i = 0; i < 8; ++i)
        for (std::string_view р : резьбыВинта(i)) {
            const double d = kit::parseTableNumber(QString::fromUtf8(р.substr(1).data(), qsizetype(р.size() - 1)));
            const double lmin = мин(i, р), lmax = макс(i, р);
            // Screw 0 is tried with the spring washer only, standing in for the user's choice.
            const double s = i == 0 || i == 4 ? *ТолщинаШайбы(пружиннаяШайба, d) : 0;
            for (const auto& г : группыМатериала) {
                // The depth and the pitch are dereferenced unchecked; the test of the offered
                // sizes asserts that each has a pitch.
                const double глубина = *глубинаЗавинчивания(г.имя, d, *ШагКрупный(d));
                // Half-millimetre steps are exact in binary, so A gathers no rounding error. The
                // range runs past the longest limit, 240, so the too-long case is reached for
                // every size.
                for (double A = 0.5; A < 260; A += 0.5) {
                    const ДлинаВинта д = длинаВинта(A, глубина, s, lmin, lmax);
                    const double x = A + глубина + s;
                    // The small margin keeps a sum that should equal the longest length, but lands
                    // a hair above it, from counting as too long.
                    if (x > lmax + 1e-9) {
                        EXPECT_EQ(д.случай, ДлинаВинта::Превышена);
                        continue;
                    }
                    ASSERT_NE(д.случай, ДлинаВинта::Превышена) << i << р << A;
                    EXPECT_GE(д.L, x - 1e-9);
                    EXPECT_GE(д.L, lmin);
                    EXPECT_LE(д.L, lmax);
                    EXPECT_GE(д.ввинчивание, глубина - 1e-9) << i << р << A;
                    // In the remaining case the length is the size's shortest, which need not be
                    // the tightest fit, so the search below is for lengths taken from the series.
                    if (д.случай != ДлинаВинта::ПоРяду) continue;
                    const auto L = std::find(рядБолтов.begin(), рядБолтов.end(), д.L);
                    if (L == рядБолтов.end()) {  // a longest length off the series
                        EXPECT_EQ(д.L, lmax) << i << р << A;
                        continue;
                    }
                    // The length before must be too short, or a shorter screw would have held. The
                    // first of the series has none before it to read.
                    if (L != рядБолтов.begin()) {
                        EXPECT_LT(*(L - 1), x) << i << р << A;
                    }
                }
            }
        }
}

TEST(ScrewLengthPictures, EveryScrewHasItsDrawingAndThumbnail)
{
    // Collects the picture ids, so two screws sharing one drawing would leave fewer than eight.
    std::set<QString> ids;
    for (const auto& в : винтыДлины) {
        const kit::Picture чертёж = kit::picture(pictures::длинаВинта(в.подпись));
        ASSERT_FALSE(чертёж.isNull()) << в.подпись;
        EXPECT_EQ(чертёж.pixmap().size(), QSize(160, 110));
        EXPECT_FALSE(kit::picture(pictures::миниатюраВинта(в.подпись)).isNull());
        ids.insert(чертёж.id());
    }
    EXPECT_EQ(ids.size(), 8u);
}

// Opens the window through the form registry for each test and unloads it afterwards. The registry
// keeps the form, so w is a plain pointer that must not be deleted or used after TearDown.
struct ScrewLengthWindowTest : testing::Test {
    void SetUp() override
    {
        kit::Form* f = kit::forms::instance(QStringLiteral("raschet_wint"));
        ASSERT_NE(f, nullptr);
        f->Show();
        // Lets the pending show events run before a test reads the window's state.
        QApplication::processEvents();
        w = static_cast<ScrewLengthWindow*>(f);
    }
    void TearDown() override { kit::forms::unloadAllSilently(); }
    // The index framed and the index whose caption is dark red; -1 when none
    // or more than one.
    int framed() const
    {
        // The first match stores its index and a second one turns it into -2, which further
        // matches keep, so two frames can never pass for one.
        int n = -1;
        for (const auto& [i, и] : w->Изображение1)
            if (и->Border()) n = n == -1 ? i : -2;
        return n;
    }
    int red() const
    {
        int n = -1;
        for (const auto& [i, м] : w->Метка1) {
            // Every caption that is not dark red must be plain black, so a leftover third colour
            // fails as well.
            if (м->ForeColor() == QColor(176, 0, 0)) n = n == -1 ? i : -2;
            else EXPECT_EQ(м->ForeColor(), QColor(0, 0, 0)) << i;
        }
        return n;
    }
    ScrewLengthWindow* w = nullptr;
};

TEST_F(ScrewLengthWindowTest, OneThumbnailFramedAndOneCaptionDarkRed)
{
    // Screw 4 is selected when the window opens.
    EXPECT_EQ(framed(), 4);
    EXPECT_EQ(red(), 4);
    // The caption and the thumbnail both select a screw, so each is clicked once, and the frame
    // and the colour must move together.
    kit::drive::userClick(w->Метка1(2));
    EXPECT_EQ(framed(), 2);
    EXPECT_EQ(red(), 2);
    kit::drive::userClick(w->Изображение1(7));
    EXPECT_EQ(framed(), 7);
    EXPECT_EQ(red(), 7);
    // The large drawing follows the selection too: index 7 is 17475.
    EXPECT_EQ(w->Изображение3.picture().id(), pictures::длинаВинта("17475"));
}

}  // namespace

// The metric thread window's tolerance figures as the user reads them: the
// deviation boxes against the ISO 965-1 data files themselves (read here,
// row by row, not through the program's tables), the word where the files
// hold none and every figure whole in its box, the drill's note on D1 and
// the sizes over the wires at the limits of d2 rounded inward.
#include "threads/metric_window.h"
#include "csv_cells.h"
#include "kit/numtext.h"
#include "shown_window.h"
#include "testing/user.h"
#include "threads/iso965.h"
#include "threads/thread_calc.h"
#include "threads/thread_tables.h"
#include "threads/thread_texts.h"
#include "threads/wire_calc.h"

#include <QFontMetrics>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using MetricWindowTest = WindowsTest;

// ---------------------------------------------------------------- the data files

// A size in mm, written with a point (the files) or a comma (the lists),
// whatever the locale, in micrometres.
long long um(std::string mm)
{
    std::replace(mm.begin(), mm.end(), ',', '.');
    double v = std::nan("");
    std::from_chars(mm.data(), mm.data() + mm.size(), v);
    return std::llround(v * 1000);
}

struct Iso965Files {
    std::map<std::pair<long long, char>, long long> fundamental;  // (P, position)
    std::map<std::pair<long long, int>, long long> Td, TD1;       // (P, grade)
    struct Cell {
        long long over, upTo, P;
        int grade;
        long long value;
    };
    std::vector<Cell> Td2, TD2;

    static std::optional<long long> at(const std::vector<Cell>& cells, long long d, long long P, int grade)
    {
        for (const Cell& c : cells)
            if (d > c.over && d <= c.upTo && c.P == P && c.grade == grade) return c.value;
        return std::nullopt;
    }
    template <class K>
    static std::optional<long long> at(const std::map<K, long long>& m, const K& k)
    {
        const auto it = m.find(k);
        return it == m.end() ? std::nullopt : std::optional<long long>(it->second);
    }
};

std::vector<std::vector<std::string>> rowsOf(const char* name)
{
    const std::string path = std::string(TORVIN_DATA "/iso965/") + name;
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    if (!std::getline(in, line)) ADD_FAILURE() << "cannot read " << path;
    while (std::getline(in, line))
        if (!line.empty()) rows.push_back(csvCells(line));
    return rows;
}

const Iso965Files& files()
{
    static const Iso965Files f = [] {
        Iso965Files f;
        for (const auto& c : rowsOf("iso_965-1_fundamental_deviations.csv"))
            f.fundamental[{um(c[0]), c[1].at(0)}] = std::stoll(c[3]);
        for (const auto& c : rowsOf("iso_965-1_major_td.csv")) f.Td[{um(c[0]), std::stoi(c[1])}] = std::stoll(c[2]);
        for (const auto& c : rowsOf("iso_965-1_nut_minor_td1.csv"))
            f.TD1[{um(c[0]), std::stoi(c[1])}] = std::stoll(c[2]);
        for (const auto& c : rowsOf("iso_965-1_td2.csv"))
            f.Td2.push_back({um(c[0]), um(c[1]), um(c[2]), std::stoi(c[3]), std::stoll(c[4])});
        for (const auto& c : rowsOf("iso_965-1_nut_pitch_td2.csv"))
            f.TD2.push_back({um(c[0]), um(c[1]), um(c[2]), std::stoi(c[3]), std::stoll(c[4])});
        return f;
    }();
    return f;
}

// ---------------------------------------------------------------- the window

struct Thread {
    const char* name;
    bool fine;
    const char* d;
    const char* P;
};

void pickText(kit::ListBox& l, const char* text)
{
    const int i = int(l.items().indexOf(QString::fromUtf8(text)));
    ASSERT_GE(i, 0) << text;
    kit::drive::userPick(l, i);
}
void pickText(kit::ComboBox& c, const char* text)
{
    const int i = int(c.items().indexOf(QString::fromUtf8(text)));
    ASSERT_GE(i, 0) << text;
    kit::drive::userPick(c, i);
}

void choose(MetricWindow& f, bool nut, const Thread& t, const char* field)
{
    kit::drive::userClick(nut ? f.Опция2 : f.Опция1);
    kit::drive::userClick(t.fine ? f.Опция4 : f.Опция3);
    pickText(f.N, t.d);
    pickText(f.PP, t.P);
    pickText(f.Комбо1, field);
}

// A deviation as a drawing writes it in mm, in the number locale.
QString mm(long long um)
{
    if (um == 0) return QStringLiteral("0");
    return QString::asprintf("%.3f", double(um) / 1000).replace(QLatin1Char('.'), kit::decimalSign());
}

const QString нет = QStringLiteral("нет в ISO 965-1");

// A row's two boxes, or the word across both where the files hold no figure.
void expectRow(kit::Label& upper, kit::Label& lower, kit::Label& none, std::optional<long long> a,
               std::optional<long long> b)
{
    if (a && b) {
        EXPECT_TRUE(upper.isVisible());
        EXPECT_FALSE(none.isVisible());
        EXPECT_EQ(upper.Caption(), mm(*a));
        EXPECT_EQ(lower.Caption(), mm(*b));
    } else {
        EXPECT_FALSE(upper.isVisible());
        EXPECT_FALSE(lower.isVisible());
        EXPECT_TRUE(none.isVisible());
        EXPECT_EQ(none.Caption(), нет);
    }
}

const Thread threadsChecked[] = {
    {"M3", false, "3", "0,5"},    {"M6", false, "6", "1"},        {"M10", false, "10", "1,5"},
    {"M12", false, "12", "1,75"}, {"M16x1,5", true, "16", "1,5"}, {"M20", false, "20", "2,5"},
    {"M30x2", true, "30", "2"},   {"M36", false, "36", "4"},
};

std::optional<long long> sum(std::optional<long long> a, std::optional<long long> b, int sign)
{
    if (!a || !b) return std::nullopt;
    return *a + sign * *b;
}

TEST_F(MetricWindowTest, TheBoltsDeviationsAreTheDataFilesFigures)
{
    const Iso965Files& iso = files();
    // The grade of d each class has in the standard's list: 7h6h.
    struct Class {
        const char* field;
        int majorGrade;
    };
    const Class classes[] = {{"4h", 4}, {"6g", 6}, {"6h", 6}, {"7h", 6}, {"8g", 8}};
    auto& f = shown<MetricWindow>("Rez_metr");
    for (const Thread& t : threadsChecked) {
        const long long d = um(t.d), P = um(t.P);
        for (const Class& c : classes) {
            SCOPED_TRACE(std::string(t.name) + "-" + c.field);
            choose(f, false, t, c.field);
            const int grade = c.field[0] - '0';
            const auto es = Iso965Files::at(iso.fundamental, {P, c.field[1]});
            expectRow(f.Метка7, f.Метка8, f.НетОтклонений1, sum(es, Iso965Files::at(iso.Td, {P, c.majorGrade}), 0),
                      sum(es, Iso965Files::at(iso.Td, {P, c.majorGrade}), -1));
            expectRow(f.Метка9, f.Метка10, f.НетОтклонений2, sum(es, Iso965Files::at(iso.Td2, d, P, grade), 0),
                      sum(es, Iso965Files::at(iso.Td2, d, P, grade), -1));
        }
    }
}

TEST_F(MetricWindowTest, TheNutsDeviationsAreTheDataFilesFigures)
{
    const Iso965Files& iso = files();
    auto& f = shown<MetricWindow>("Rez_metr");
    for (const Thread& t : threadsChecked) {
        const long long d = um(t.d), P = um(t.P);
        for (const char* field : {"5H", "6H", "6G", "7H"}) {
            SCOPED_TRACE(std::string(t.name) + "-" + field);
            choose(f, true, t, field);
            const int grade = field[0] - '0';
            const auto EI = Iso965Files::at(iso.fundamental, {P, field[1]});
            expectRow(f.Метка7, f.Метка8, f.НетОтклонений1, sum(EI, Iso965Files::at(iso.TD1, {P, grade}), 1),
                      sum(EI, Iso965Files::at(iso.TD1, {P, grade}), 0));
            expectRow(f.Метка9, f.Метка10, f.НетОтклонений2, sum(EI, Iso965Files::at(iso.TD2, d, P, grade), 1),
                      sum(EI, Iso965Files::at(iso.TD2, d, P, grade), 0));
        }
    }
}

// The worked examples: d of 7h by grade 6, said in the box's tooltip; the
// nut's 9H and a size below the tables have none.
TEST_F(MetricWindowTest, PairedGradesAndFieldsWithoutFigures)
{
    auto& f = shown<MetricWindow>("Rez_metr");
    const Thread m10{"M10", false, "10", "1,5"}, m3{"M3", false, "3", "0,5"}, m08{"M0,8", false, "0,8", "0,2"};
    choose(f, false, m10, "7h");
    EXPECT_EQ(f.Метка8.Caption(), mm(-236));
    EXPECT_EQ(f.Метка10.Caption(), mm(-170));
    EXPECT_EQ(f.Метка8.ToolTipText(),
              "допуск Td степени 6, как в классах 7g6g, 7h6h по ISO 965-1: степени 7 у наружного диаметра нет");
    choose(f, false, m10, "9g");
    EXPECT_EQ(f.Метка8.Caption(), mm(-32 - 375));
    EXPECT_EQ(f.Метка8.ToolTipText(),
              "допуск Td степени 8, как в классе 9g8g по ISO 965-1: степени 9 у наружного диаметра нет");
    choose(f, false, m10, "6g");
    EXPECT_EQ(f.Метка7.Caption(), mm(-32));
    EXPECT_EQ(f.Метка8.ToolTipText(), "");
    // Grade 8 of d and d2 at the pitch 0,5: none; the wire block says so too.
    choose(f, false, m3, "8g");
    EXPECT_TRUE(f.НетОтклонений1.isVisible());
    EXPECT_TRUE(f.НетОтклонений2.isVisible());
    EXPECT_EQ(f.ролики.НетПределов.Caption(), нет);
    choose(f, false, m08, "4h");
    EXPECT_TRUE(f.НетОтклонений1.isVisible());
    choose(f, true, m10, "9H");
    EXPECT_EQ(f.НетОтклонений1.Caption(), нет);
    EXPECT_EQ(f.НетОтклонений2.Caption(), нет);
    EXPECT_EQ(f.Метка8.ToolTipText(), "");
    EXPECT_EQ(f.СверлоВнеD1.Caption(), "");
    choose(f, true, m10, "6H");
    EXPECT_EQ(f.Метка7.Caption(), mm(300));
    EXPECT_EQ(f.Метка9.Caption(), mm(180));
    EXPECT_FALSE(f.НетОтклонений1.isVisible());
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// The widest figure any size and field of either side gives, and the
// word, each whole in its box: the deviations, the sizes over the best wire
// at the limits of d2, the drill's note on D1.
TEST_F(MetricWindowTest, EveryFigureWholeInItsBox)
{
    using namespace threads;
    auto& f = shown<MetricWindow>("Rez_metr");
    struct Widest {
        kit::Label& box;
        int width = 0;
        QString text;
        void consider(const QString& t)
        {
            const int w = QFontMetrics(box.shownFont()).horizontalAdvance(t);
            if (w > width) width = w, text = t;
        }
    };
    Widest deviation{f.Метка8, 0, {}}, limit{f.ролики.ПоРоликамMin, 0, {}}, note{f.СверлоВнеD1, 0, {}};
    const auto consider = [&](const std::optional<iso965::Deviations>& r) {
        if (r) deviation.consider(отклонение(r->upper)), deviation.consider(отклонение(r->lower));
    };
    const auto sizes = [&](double d, double P) {
        for (std::string_view cls : поляВинта) {
            consider(iso965::boltMajor(cls, d, P));
            consider(iso965::boltPitch(cls, d, P));
            if (const auto d2 = iso965::externalPitchDiameter(cls, d, P)) {
                const wires::Flanks fl = wires::metric(d, P);
                const auto M =
                    wires::overWiresAtLimits(fl, wires::best(fl), double(d2->max) / 1000, double(d2->min) / 1000);
                limit.consider(доМикрона(M.max));
                limit.consider(доМикрона(M.min));
            }
        }
        for (std::string_view cls : поляГайки) {
            consider(iso965::nutMinor(cls, d, P));
            consider(iso965::nutPitch(cls, d, P));
            if (const auto D1 = iso965::internalMinorDiameter(cls, d, P)) {
                note.consider(QStringLiteral("больше D1max ") + доМикрона(double(D1->max) / 1000));
                note.consider(QStringLiteral("меньше D1min ") + доМикрона(double(D1->min) / 1000));
            }
        }
    };
    for (const CoarseRow& r : крупныйРяд) sizes(tableValue(r.diameter), tableValue(r.pitch));
    for (const FinePitchBounds& b : пределыМелкихШагов)
        for (std::string_view p : metric::finePitches(b.diameter)) sizes(b.diameter, tableValue(p));
    ASSERT_GT(deviation.width, 0);
    ASSERT_GT(limit.width, 0);
    ASSERT_GT(note.width, 0);
    for (kit::Label* box : {&f.Метка7, &f.Метка8, &f.Метка9, &f.Метка10})
        EXPECT_LE(deviation.width, box->captionRect().width())
            << box->name().toStdString() << " " << deviation.text.toStdString();
    for (kit::Label* box : {&f.ролики.ПоРоликамMax, &f.ролики.ПоРоликамMin})
        EXPECT_LE(limit.width, box->captionRect().width())
            << box->name().toStdString() << " " << limit.text.toStdString();
    EXPECT_LE(note.width, f.СверлоВнеD1.captionRect().width()) << note.text.toStdString();
    for (kit::Label* box : {&f.НетОтклонений1, &f.НетОтклонений2})
        EXPECT_LE(QFontMetrics(box->shownFont()).horizontalAdvance(нет), box->captionRect().width())
            << box->name().toStdString();
}

// The drill for a percent against D1 of the files: D − 1,082532·P to the
// micrometre, EI + TD1 over it.
TEST_F(MetricWindowTest, TheDrillsNoteOnD1)
{
    const Iso965Files& iso = files();
    const auto D1max = [&](double D, double P, int grade) {
        const long long basic = std::llround((D - 1.082532 * P) * 1000), p = std::llround(P * 1000);
        return basic + *Iso965Files::at(iso.fundamental, {p, 'H'}) + *Iso965Files::at(iso.TD1, {p, grade});
    };
    auto& f = shown<MetricWindow>("Rez_metr");
    struct Case {
        Thread t;
        const char* field;
        const char* percent;
        const char* drill;
        long long limit;
    };
    const Case cases[] = {
        {{"M10", false, "10", "1,5"}, "7H", "60", "8,831", D1max(10, 1.5, 7)},
        {{"M10", false, "10", "1,5"}, "7H", "63,84", "8,756", D1max(10, 1.5, 7)},
        {{"M6", false, "6", "1"}, "6H", "65", "5,156", D1max(6, 1, 6)},
    };
    EXPECT_EQ(cases[0].limit, 8751);
    EXPECT_EQ(cases[2].limit, 5153);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t.name) + "-" + c.field + " " + c.percent + " %");
        choose(f, true, c.t, c.field);
        f.ПроцентПрофиля.setText(QString::fromUtf8(c.percent).replace(QLatin1Char(','), kit::decimalSign()));
        EXPECT_EQ(f.СверлоПоПроценту.Caption(),
                  QString::fromUtf8(c.drill).replace(QLatin1Char(','), kit::decimalSign()));
        EXPECT_EQ(f.СверлоВнеD1.Caption(), QStringLiteral("больше D1max ") + mm(c.limit));
    }
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// M over the best wire at the limits of d2 lies between micrometres: the
// box shows the one inside, Mmax down and Mmin up, where the nearest would
// fall outside (M10 6g: 10,161038 is 10,162, not 10,161).
TEST_F(MetricWindowTest, SizesOverTheWiresAtTheLimitsRoundedInward)
{
    const Iso965Files& iso = files();
    auto& f = shown<MetricWindow>("Rez_metr");
    choose(f, false, {"M10", false, "10", "1,5"}, "6g");
    const double d = 10, P = 1.5;
    const long long d2 = std::llround((d - 0.649519 * P) * 1000);
    const long long es = *Iso965Files::at(iso.fundamental, {1500, 'g'});
    const long long Td2 = *Iso965Files::at(iso.Td2, 10000, 1500, 6);
    // Over the best wire P/√3, M = d2 + √3/2·P.
    const double over = std::sqrt(3.0) / 2 * P;
    const double Mmax = double(d2 + es) / 1000 + over, Mmin = double(d2 + es - Td2) / 1000 + over;
    const long long down = std::llround(std::floor(Mmax * 1000)), up = std::llround(std::ceil(Mmin * 1000));
    EXPECT_NE(up, std::llround(Mmin * 1000));
    EXPECT_EQ(f.ролики.ПоРоликамMax.Caption(), mm(down));
    EXPECT_EQ(f.ролики.ПоРоликамMin.Caption(), mm(up));
    EXPECT_EQ(f.ролики.ПоРоликамMin.Caption(), QStringLiteral("10,162").replace(QLatin1Char(','), kit::decimalSign()));
}

}  // namespace

// Screw tables and formulas: the generated rows against every row and
// example the tables print, the field cuts of each layout, the length lists,
// the drawing values and the mass of one screw.
#include "fasteners/screws_calc.h"
#include "shell/shared/packed_row.h"

#include "screws_printed_rows.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <map>
#include <string>

namespace {

using namespace fasteners;

Винт винт(std::string_view номер)
{
    for (Винт в : всеВинты)
        if (инфоВинта(в).номер == номер) return в;
    ADD_FAILURE() << "no standard " << номер;
    return Винт::Г1491;
}

double поле(std::string_view row, Поле f) { return shared::fieldNumber(row, f.начало, f.ширина); }

const std::map<std::string_view, ТаблицаВинтов> таблицаПечатных{
    {"ГОСТ 1491-80", ТаблицаВинтов::Г1491},
    {"ГОСТ 17473-80", ТаблицаВинтов::Г17473},
    {"ГОСТ 17474-80", ТаблицаВинтов::Г17474},
    {"ГОСТ 17475-80", ТаблицаВинтов::Г17475},
    {"ГОСТ 11644-75", ТаблицаВинтов::Г11644},
    {"ГОСТ 1476-93 and ГОСТ 1477-93", ТаблицаВинтов::Г1476},
    {"ГОСТ 1478-93", ТаблицаВинтов::Г1478},
    {"ГОСТ 11738-84", ТаблицаВинтов::Г11738},
    {"ГОСТ 1482-75 and ГОСТ 1485-75", ТаблицаВинтов::Г1482},
    {"ГОСТ 1488-75", ТаблицаВинтов::Г1488},
};

TEST(ScrewRows, EveryPrintedRowAndExampleIsReproduced)
{
    int n = 0;
    for (const auto& p : printedScrewRows) {
        EXPECT_EQ(строкаВинта(таблицаПечатных.at(p.table), p.size), p.row) << p.table << " " << p.size;
        ++n;
    }
    EXPECT_EQ(n, 18 * 4 + 9 + 9 + 5 + 17 + 6 + 7);
    for (const auto& e : printedScrewExamples)
        EXPECT_EQ(строкаВинта(таблицаВинта(винт(e.standard), e.extended), e.size), e.row)
            << e.standard << " " << e.size;
    size_t всего = 0;
    for (const auto& т : таблицыВинтов) всего += т.size();
    EXPECT_EQ(всего, 241u);
}

// Every size a list offers has a row in each table the standard chooses, and
// its length range is the one the index of the tables gives (a fine size that
// of its plain size).
TEST(ScrewRows, EveryListedSizeHasItsRowAndLengthRange)
{
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> диапазоны;
    for (const auto& r : printedScrewRanges)
        диапазоны[{std::string(r.standard), std::string(r.size)}] = {
            kit::parseTableNumber(QString::fromUtf8(r.lmin.data(), qsizetype(r.lmin.size()))),
            kit::parseTableNumber(QString::fromUtf8(r.lmax.data(), qsizetype(r.lmax.size())))};
    const auto индекс = [](Винт в) -> std::string {
        switch (в) {
        case Винт::Г1477: return "1476";
        case Винт::Г1485: return "1482";
        default: return std::string(инфоВинта(в).номер);
        }
    };
    for (Винт в : всеВинты)
        for (bool мелкий : {false, true})
            for (bool удлиненная : {false, true})
                for (std::string_view размер : размерыВинтов(в, мелкий)) {
                    SCOPED_TRACE(std::string(инфоВинта(в).номер) + " " + std::string(размер));
                    const std::string_view row = строкаВинта(таблицаВинта(в, удлиненная), размер);
                    ASSERT_FALSE(row.empty());
                    const std::string plain(размер.substr(0, размер.find('x')));
                    const auto& p = поляВинта(в);
                    const auto [lo, hi] = диапазоны.at({индекс(в), plain});
                    EXPECT_EQ(поле(row, p.lmin), lo);
                    EXPECT_EQ(поле(row, p.lmax), hi);
                    // The pitch field of a fine size is its own pitch.
                    if (размер.find('x') != std::string_view::npos) {
                        const std::string шаг(размер.substr(размер.find('x') + 1));
                        EXPECT_EQ(поле(row, p.P), kit::parseTableNumber(QString::fromStdString(шаг)));
                    }
                }
}

// Every field a reader cuts is a number in every row of the standard, and is
// followed by a separator letter (the last field runs to the end).
TEST(ScrewRows, EachLayoutCutsNumbersBetweenItsLetters)
{
    for (Винт в : всеВинты) {
        const auto& p = поляВинта(в);
        for (bool удлиненная : {false, true})
            for (const auto& с : таблицыВинтов[size_t(таблицаВинта(в, удлиненная))]) {
                SCOPED_TRACE(std::string(инфоВинта(в).номер) + " " + std::string(с.размер));
                const std::string row(с.строка);
                for (Поле f :
                     {p.P, p.dk, p.k, p.f, p.b, p.s, p.kc, p.lmin, p.lmax, p.kМассы, p.dp, p.z, p.n, p.t, p.dt}) {
                    if (!f.есть()) continue;
                    EXPECT_NO_THROW(поле(row, f)) << f.начало;
                    if (row.size() == size_t(f.начало + f.ширина - 1)) continue;  // the last field
                    const unsigned char после = row[size_t(f.начало + f.ширина - 1)];
                    EXPECT_TRUE(std::isalpha(после)) << f.начало << " " << row;
                }
                if (p.m0.есть()) {
                    EXPECT_GT(поле(row, p.m0), 0);
                    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(row[size_t(p.m0.начало - 2)])));
                }
            }
    }
}

TEST(ScrewRows, LengthBoundsAsTheWindowCutsThem)
{
    struct Case {
        const char* std;
        bool ext;
        const char* size;
        QString lmin, lmax;
    };
    const Case cases[] = {
        {"1491", false, "М8", "  12", "  80"},  {"1491", true, "М2", " 2,5", "  20"},
        {"17474", false, "М5", "   6", " 100"}, {"11644", true, "М2", "03", "18"},
        {"1477", false, "М2", "03", "10"},      {"1478", false, "М12", "16", "50"},
        {"11738", false, "М20", "30", "220"},   {"1485", false, "М6", "12", " 35"},
        {"1488", false, "М20", "50", "70"},
    };
    for (const auto& c : cases) {
        const Винт в = винт(c.std);
        const QString row = QString::fromStdString(std::string(строкаВинта(таблицаВинта(в, c.ext), c.size)));
        const auto& p = поляВинта(в);
        EXPECT_EQ(shared::cutField(row, p.lmin.начало, p.lmin.ширина), c.lmin) << c.std << c.size;
        EXPECT_EQ(shared::cutField(row, p.lmax.начало, p.lmax.ширина), c.lmax) << c.std << c.size;
    }
}

TEST(ScrewLengths, ListsHonourBoundsAndExclusions)
{
    const auto join = [](const std::vector<std::string_view>& v) {
        std::string s;
        for (auto x : v) s += std::string(x) + " ";
        return s;
    };
    EXPECT_EQ(join(длиныВинта(Винт::Г1491, 12, 80)),
              "12 13 14 16 18 20 22 25 28 30 32 35 38 40 42 45 48 50 55 60 65 70 75 80 ");
    EXPECT_EQ(join(длиныВинта(Винт::Г11644, 3, 18)), "3 4 5 6 8 10 12 13 14 16 18 ");
    EXPECT_EQ(join(длиныВинта(Винт::Г11738, 5, 30)), "5 6 8 10 12 14 16 18 20 22 25 30 ");
    EXPECT_EQ(join(длиныВинта(Винт::Г1476, 3, 10)), "3 3,5 4 5 6 7 8 9 10 ");
    EXPECT_EQ(join(длиныВинта(Винт::Г1491, 2.5, 4)), "2,5 3 3,5 4 ");
    EXPECT_EQ(join(длиныВинта(Винт::Г11738, 200, 240)), "200 220 240 ");
}

TEST(ScrewDrawing, DimensionsAndTheFullThreadPatch)
{
    // 1491 М8: k 5, dk 13, b 22.
    ЗначенияВинта м8{13, 5, 0, 22, 0, 0};
    auto ч = чертежВинта(Винт::Г1491, м8, 20);
    EXPECT_EQ(*ч.головка, 5);
    EXPECT_EQ(ч.общая, 25);
    EXPECT_EQ(*ч.резьба, 20);
    EXPECT_EQ(ч.заплатка, 1000);
    ч = чертежВинта(Винт::Г1491, м8, 22);  // L equal to b counts as full thread
    EXPECT_EQ(*ч.резьба, 22);
    EXPECT_EQ(ч.заплатка, 1000);
    ч = чертежВинта(Винт::Г1491, м8, 25);
    EXPECT_EQ(*ч.резьба, 22);
    EXPECT_EQ(ч.заплатка, 0);
    // 17475 М1: k 0,6, b 8.
    ч = чертежВинта(Винт::Г17475, {1.9, 0.6, 0, 8, 0, 0}, 10);
    EXPECT_EQ(ч.общая, 10);
    EXPECT_EQ(*ч.резьба, 8);
    EXPECT_EQ(ч.заплатка, 0);
    ч = чертежВинта(Винт::Г17475, {1.9, 0.6, 0, 8, 0, 0}, 8);
    EXPECT_NEAR(*ч.резьба, 7.4, 1e-12);
    EXPECT_EQ(ч.заплатка, 960);
    // 17474 М1: f 0,25, k 0,6, b 8.
    ч = чертежВинта(Винт::Г17474, {1.9, 0.6, 0.25, 8, 0, 0}, 10);
    EXPECT_NEAR(*ч.головка, 0.85, 1e-12);
    EXPECT_NEAR(ч.общая, 10.25, 1e-12);
    EXPECT_EQ(*ч.резьба, 8);
    // 1482 М6: s 7, k 6; no thread length written.
    ч = чертежВинта(Винт::Г1482, {0, 6, 0, 0, 7, 0}, 20);
    EXPECT_EQ(ч.общая, 26);
    EXPECT_TRUE(ч.квадрат);
    EXPECT_FALSE(ч.резьба);
    // 1488 М5: k 3,5, kc 2, b 16.
    ч = чертежВинта(Винт::Г1488, {0, 3.5, 0, 16, 5, 2}, 14);
    EXPECT_EQ(*ч.головка, 5.5);
    EXPECT_EQ(ч.общая, 19.5);
    EXPECT_EQ(ч.заплатка, 1080);
    // Set screws: only the overall length.
    ч = чертежВинта(Винт::Г1476, {}, 3.5);
    EXPECT_EQ(ч.общая, 3.5);
    EXPECT_FALSE(ч.головка);
}

TEST(ScrewDesignation, SizeLengthAndSuffix)
{
    EXPECT_EQ(обозначениеВинта(Винт::Г1491, "М8", "20"), "Винт М8x20 ГОСТ 1491-80");
    EXPECT_EQ(обозначениеВинта(Винт::Г17473, "М10x1,25", "30"), "Винт М10x1,25x30 ГОСТ 17473-80");
    EXPECT_EQ(обозначениеВинта(Винт::Г1476, "М2", "3,5"), "Винт М2x3,5 ГОСТ 1476-93");
    EXPECT_EQ(обозначениеВинта(Винт::Г11738, "М36", "240"), "Винт М36x240 ГОСТ 11738-84");
}

// The mass against the body computed apart: head mass scaled, smooth shank
// and threaded part as cylinders of their own diameters.
TEST(ScrewMass, OneScrewAgainstItsParts)
{
    const double π = M_PI;
    ВходМассыВинта x;
    x.ρ = 7.85;
    x.d = 6;
    x.P = 1;
    x.L = 20;
    x.b = 18;
    x.m0 = 0.002061;
    const double d2 = 6 - 0.649519053;
    const double ожидаемая = 0.002061 + (π * 9 * 2 + π * d2 * d2 / 4 * 18) * 7.85e-6;
    EXPECT_NEAR(массаВинта(Винт::Г1491, x), ожидаемая, 1e-12);
    EXPECT_NEAR(массаВинта(Винт::Г1491, x), 0.00568191, 5e-9);
    // Aluminium scales the head too.
    x.ρ = 7.85 * 0.356;
    EXPECT_NEAR(массаВинта(Винт::Г1491, x), ожидаемая * 0.356, 1e-12);
    // A density of 0 weighs nothing.
    x.ρ = 0;
    EXPECT_EQ(массаВинта(Винт::Г1491, x), 0);
}

TEST(ScrewMass, SetScrewsByTheirVolume)
{
    // 1476 М6, L 10: n 1, t 2, dt 1; body d − P = 5, a 90° cone of (6 − 1)/2.
    ВходМассыВинта x;
    x.ρ = 7.85;
    x.d = 6;
    x.P = 1;
    x.L = 10;
    x.n = 1;
    x.t = 2;
    x.dt = 1;
    const double π = M_PI, h = 2.5;
    const double cone = π * h / 3 * (9 + 3 * 0.5 + 0.25);
    const double v1476 = π * 25 / 4 * (10 - h) + cone - 5 * 1 * 2;
    EXPECT_NEAR(массаВинта(Винт::Г1476, x), v1476 * 7.85e-6, 1e-10);
    EXPECT_NEAR(массаВинта(Винт::Г1477, x), (π * 25 / 4 * 10 - 10) * 7.85e-6, 1e-10);
    x.z = 3;
    x.dp = 4.5;
    EXPECT_NEAR(массаВинта(Винт::Г1478, x), (π * 25 / 4 * 7 + π * 4.5 * 4.5 / 4 * 3 - 10) * 7.85e-6, 1e-10);
}

}  // namespace

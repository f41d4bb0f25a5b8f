// The bent channel size lists: counts, items the window text names, the
// item format, and the radius that goes with each thickness, over every item.
#include "sections/bent_channels_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using sections::bentChannelList;

// Read with the comma whatever the process's locale.
double number(std::string s)
{
    for (char& c : s)
        if (c == ',') c = '.';
    const auto first = s.find_first_not_of(' ');
    double v = 0;
    std::from_chars(s.data() + first, s.data() + s.size(), v);
    return v;
}

struct Fields {
    double h, b, b1, S, R;
};

// Cut at the item's own places; the separators must stand where they belong.
Fields cut(const std::string& item, bool equal)
{
    EXPECT_EQ(item.size(), 26u) << item;
    if (equal) {
        EXPECT_EQ(item.substr(3, 5), "  -  ") << item;
        EXPECT_EQ(item.substr(11, 5), "  -  ") << item;
        EXPECT_EQ(item.substr(19, 5), "  -  ") << item;
        return {number(item.substr(0, 3)), number(item.substr(8, 3)), 0, number(item.substr(16, 3)),
                number(item.substr(24, 2))};
    }
    EXPECT_EQ(item.substr(3, 3), " - ") << item;
    EXPECT_EQ(item.substr(9, 4), "  - ") << item;
    EXPECT_EQ(item.substr(15, 4), "  - ") << item;
    EXPECT_EQ(item.substr(22, 2), " -") << item;
    return {number(item.substr(0, 3)), number(item.substr(6, 3)), number(item.substr(13, 2)),
            number(item.substr(19, 3)), number(item.substr(24, 2))};
}

TEST(BentChannelLists, CountsFirstItemsAndTheNamedItems)
{
    const auto g1 = bentChannelList(1), g2 = bentChannelList(2), g3 = bentChannelList(3), g4 = bentChannelList(4);
    EXPECT_EQ(g1.size(), 173u);
    EXPECT_EQ(g2.size(), 134u);
    EXPECT_EQ(g3.size(), 58u);
    EXPECT_EQ(g4.size(), 58u);
    EXPECT_EQ(g1[0], " 25  -   26  -  2    -   3");
    EXPECT_EQ(g1[1], " 25  -   30  -  2    -   3");
    EXPECT_EQ(g2[0], " 25  -   26  -  2    -   5");
    EXPECT_EQ(g3[0], " 32 -  22  - 12  - 3   - 5");
    EXPECT_EQ(g4[0], g3[0]);
    // Item 6 before item 7, as the list stands.
    EXPECT_EQ(g1[5], " 32  -   35  -  3    -   5");
    EXPECT_EQ(g1[6], " 32  -   32  -  2    -   3");
    EXPECT_EQ(g1.back(), "410  -   65  -  6    -   9");
    EXPECT_NE(std::find(g1.begin(), g1.end(), "300  -  100  -  8    -  12"), g1.end());
    EXPECT_NE(std::find(g3.begin(), g3.end(), "100 - 180  - 35  - 8   -12"), g3.end());
    EXPECT_NE(std::find(g2.begin(), g2.end(), "160  -   60  -  5    -  10"), g2.end());
    // The fourth list is the third but for items 14 and 36.
    EXPECT_EQ(g3[13], " 50 -  48  - 15  - 3   - 5");
    EXPECT_EQ(g4[13], " 50 -  48  - 15  - 3   - 7");
    EXPECT_EQ(g3[35], " 90 -  80  - 50  - 4   - 6");
    EXPECT_EQ(g4[35], " 90 -  80  - 50  - 4   -10");
    for (std::size_t i = 0; i < g3.size(); ++i)
        if (i != 13 && i != 35) {
            EXPECT_EQ(g3[i], g4[i]) << i;
        }
    // Each call gives the whole list again, once.
    EXPECT_EQ(bentChannelList(1), g1);
}

TEST(BentChannelLists, TheRadiusGoesWithTheThickness)
{
    using Rule = std::map<double, std::set<double>>;
    const Rule g1{{1, {2}},   {2, {3}}, {2.2, {3}}, {2.5, {3, 4}}, {3, {4, 5}}, {3.5, {5}},
                  {3.9, {6}}, {4, {6}}, {5, {7}},   {6, {9}},      {7, {10}},   {8, {12}}};
    const Rule g2{{2, {5}}, {2.5, {6}}, {3, {7}}, {3.9, {10}}, {4, {10}}, {5, {12}}, {6, {14}}, {7, {18}}, {8, {20}}};
    const Rule g3{{2, {3}}, {2.5, {4}}, {3, {5}}, {4, {6}}, {5, {7}}, {6, {9}}, {8, {12}}};
    struct Case {
        int list;
        const Rule& rule;
        bool equal;
    };
    for (const Case& c : {Case{1, g1, true}, Case{2, g2, true}, Case{3, g3, false}, Case{4, g3, false}}) {
        const auto items = bentChannelList(c.list);
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i]);
            const Fields f = cut(items[i], c.equal);
            if ((c.list == 2 && items[i] == "160  -   60  -  5    -  10") || (c.list == 4 && (i == 13 || i == 35)))
                continue;
            ASSERT_TRUE(c.rule.count(f.S));
            EXPECT_TRUE(c.rule.at(f.S).count(f.R));
            if (!c.equal) {
                EXPECT_LE(f.b1, f.b);
            }
        }
    }
    // The larger radius in Г2 for the sizes in both equal lists.
    std::map<std::tuple<double, double, double>, double> r1;
    for (const auto& item : bentChannelList(1)) {
        const Fields f = cut(item, true);
        r1[{f.h, f.b, f.S}] = f.R;
    }
    int both = 0;
    for (const auto& item : bentChannelList(2)) {
        const Fields f = cut(item, true);
        const auto it = r1.find({f.h, f.b, f.S});
        if (it == r1.end()) continue;
        ++both;
        EXPECT_GT(f.R, it->second) << item;
    }
    EXPECT_EQ(both, 112);
}

TEST(BentChannelLists, Areas)
{
    // The window's examples, mm2, and a hand sum of the middle line for the
    // first item: web 25 − 2·5, flanges 2·(26 − 5), two quarter circles of radius 4.
    EXPECT_NEAR(sections::bentChannelArea(25, 26, 2, 3), 2 * (15 + 42 + 2 * M_PI / 2 * 4), 1e-9);
    EXPECT_EQ(std::floor(sections::bentChannelArea(28, 27, 2.5, 4) + 0.5), 181);
    EXPECT_EQ(std::floor(sections::bentChannelArea(410, 65, 6, 9) + 0.5), 3106);
    EXPECT_EQ(std::floor(sections::bentChannelArea(32, 22, 12, 3, 5) + 0.5), 163);
    EXPECT_EQ(std::floor(sections::bentChannelArea(50, 48, 15, 3, 7) + 0.5), 299);
}

}  // namespace

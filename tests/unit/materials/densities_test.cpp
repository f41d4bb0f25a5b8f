// The densities window's tables: the general materials, the grade groups
// and the grade densities, and the prefix filter of the general list.
#include "materials/densities_data.h"
#include "materials/material_filter.h"

#include <gtest/gtest.h>
#include <QString>

#include <map>
#include <set>
#include <string>

namespace {

// Checks the constant density tables and the lookups and filter that read them. The first three
// tests walk the tables entry by entry, collecting names in sets and counts in maps, so that
// duplicates, shared values and totals show up, then ask the lookup functions for single entries.
// The last test gives the prefix filter typed texts and checks how many names come back, and in
// which order. The tests share no state and can run in any order. Names are turned from UTF-8 into
// QString where characters, not bytes, have to be counted or classified.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The range is the Unicode block Cyrillic, so С (U+0421) passes and its Latin look-alike C
// (U+0043) does not.
bool isCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

TEST(DensityTables, GeneralMaterialsAreUniqueCyrillicNamesWithTheirDensities)
{
    std::set<std::string_view> names;
    // Counts materials by density text, not by number: "1" and "1,0" would be two keys.
    std::map<std::string_view, int> densities;
    for (const auto& m : materials::Материалы95) {
        EXPECT_TRUE(names.insert(m.название).second) << m.название;
        ++densities[m.плотность];
        const QString name = qs(m.название);
        // The limit counts characters; in UTF-8 the same name takes about twice as many bytes.
        EXPECT_LE(name.size(), 35);
        for (QChar c : name)
            if (c.isLetter()) {
                EXPECT_TRUE(isCyrillic(c)) << m.название;
            }
        // density texts: digits, the comma and a hyphen of a range only
        for (char c : m.плотность) EXPECT_TRUE((c >= '0' && c <= '9') || c == ',' || c == '-') << m.плотность;
    }
    // No insertion failed above, so 95 distinct names also means 95 entries.
    EXPECT_EQ(names.size(), 95u);
    EXPECT_EQ(densities["8,9"], 2);
    EXPECT_EQ(densities["7,2-7,4"], 3);
    for (const char* twice : {"1,25", "0,65", "0,51"}) EXPECT_EQ(densities[twice], 2) << twice;
    // The reverse check: no other density may repeat. The five texts cover 2 + 3 + 3 * 2 = 11
    // materials, and the other 84 each have a density of their own.
    for (const auto& [d, n] : densities)
        if (n > 1) {
            EXPECT_TRUE(d == "8,9" || d == "7,2-7,4" || d == "1,25" || d == "0,65" || d == "0,51") << d;
        }
    EXPECT_EQ(materials::Материалы95.front().название, "Автол");
    EXPECT_EQ(materials::Материалы95.back().название, "Эбонит");
    ASSERT_NE(materials::общийМатериал("Вода при 4°С"), nullptr);
    EXPECT_EQ(materials::общийМатериал("Вода при 4°С")->плотность, "1");
    EXPECT_EQ(materials::общийМатериал("Вода при 4°C"), nullptr) << "a Latin C names nothing";
}

// Densities the handbooks give, where the lists once had others.
TEST(DensityTables, DensitiesOfTheEntriesOnceListedOtherwise)
{
    const std::pair<const char*, const char*> general[] = {
        {"Кремний", "2,33"}, {"Ванадий", "6,11"}, {"Свинец", "11,34"}, {"Сталь быстрорежущая (18% вольфрама)", "8,8"}};
    for (const auto& [name, density] : general) {
        // Stops the test at a missing name, because the next line dereferences the result.
        ASSERT_NE(materials::общийМатериал(name), nullptr) << name;
        EXPECT_EQ(materials::общийМатериал(name)->плотность, density) << name;
    }
    const std::pair<const char*, const char*> grades[] = {{"Р18", "8,8"}, {"08Х18Н10", "7,9"}, {"50Г2", "7,8"}};
    for (const auto& [grade, density] : grades) EXPECT_EQ(materials::плотностьМарки(grade), density) << grade;
}

TEST(DensityTables, GroupsHoldTheirGradesAndEveryGradeHasOneDensity)
{
    // One count for each group in table order, read by the group's index; a group added to the
    // table needs its count at the same place.
    const int counts[] = {54, 6, 4, 12, 8, 5, 3, 15, 12, 8, 9, 6, 10, 6, 34, 172, 27, 4};
    int entries = 0;
    std::map<std::string_view, int> groupsOf;
    for (size_t i = 0; i < materials::ГруппыМарок.size(); ++i) {
        const auto& g = materials::ГруппыМарок[i];
        EXPECT_EQ(int(g.марки.size()), counts[i]) << g.название;
        entries += int(g.марки.size());
        std::set<std::string_view> inGroup;
        for (std::string_view m : g.марки) {
            EXPECT_TRUE(inGroup.insert(m).second) << m;
            ++groupsOf[m];
            EXPECT_TRUE(materials::плотностьМарки(m).has_value()) << m;
        }
    }
    EXPECT_EQ(entries, 395);
    // 395 entries less 390 distinct grades leaves 5 repeats. As no grade repeats inside a group,
    // the five shared grades below stand in exactly two groups each.
    EXPECT_EQ(groupsOf.size(), 390u);
    std::set<std::string_view> shared;
    for (const auto& [m, n] : groupsOf)
        if (n > 1) shared.insert(m);
    EXPECT_EQ(shared, (std::set<std::string_view>{"Л60", "Л63", "ЛАЖ60-1-1", "ЛЖМц59-1-1", "ЛМц58-2"}));
    std::set<std::string_view> keys;
    for (const auto& d : materials::ПлотностиМарок) EXPECT_TRUE(keys.insert(d.марка).second) << d.марка;

    struct Case {
        const char* grade;
        const char* density;
    };
    const Case cases[] = {
        {"Л60", "8,4"},
        {"Л63", "8,4"},
        {"ЛАЖ60-1-1", "8,2"},
        {"ЛЖМц59-1-1", "8,5"},
        {"ЛМц58-2", "8,5"},
        {"АК12Д   ", "2,72"},
        {"АК41ч   ", "2,8"},
        {"АМг0,7   ", "2,68"},
        {"АМцC (1401)", "2,73"},
        {"ВК3", "15-15,3"},
        {"Бр. ОСЦ4-4-17", "9"},
        {"ТН50", "6-6,4"},
        // mended: the transposed digits of "55", the lost letter of 10Х17Н13М2Т, the slip of 50Г2
        {"55", "7,82"},
        {"10Х17Н13М2Т", "7,9"},
        {"50Г2", "7,8"},
        // kept as given
        {"У9, У9А", "7,745"},
    };
    // A grade that is not found gives an empty optional, which equals no text, so it fails here
    // without a separate check.
    for (const auto& c : cases) EXPECT_EQ(materials::плотностьМарки(c.grade), std::string_view(c.density)) << c.grade;
    // texts the table lacks: without the trailing blanks, with a Cyrillic С, the old misprint
    for (const char* absent : {"АК12Д", "АМцС (1401)", "1017Н13М2Т", "55 "})
        EXPECT_FALSE(materials::плотностьМарки(absent).has_value()) << absent;
    EXPECT_EQ(materials::группаМарок("не выбрано"), nullptr);
}

TEST(DensityFilter, NamesThatBeginWithTheTextInTableOrder)
{
    using materials::отобранныеМатериалы;
    EXPECT_EQ(отобранныеМатериалы(QString()).size(), 95);
    // Table order is not alphabetical: Дуб comes before Доломит.
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("д")),
              (QStringList{QStringLiteral("Дуб при 15% влажности"), QStringLiteral("Доломит")}));
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("сТАЛЬ")).size(), 6);
    // The trailing blank counts as part of the prefix and drops one of the six names found above.
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("сталь ")).size(), 5);
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("ВОДА ПРИ 4°с")), QStringList{QStringLiteral("Вода при 4°С")});
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("Масло ВНИИ НП-403")).size(), 1);
    EXPECT_EQ(отобранныеМатериалы(QStringLiteral("Масло ВНИИ НП-4031")).size(), 0);
    for (const char* none : {" ", "лё", "C", "A", "O", "P", "1"})
        EXPECT_TRUE(отобранныеМатериалы(QString::fromUtf8(none)).isEmpty()) << none;
    // an 8-bit count: a text past 255 characters matches nothing
    EXPECT_TRUE(отобранныеМатериалы(QString(256, QChar(u'А'))).isEmpty());
    // Cut to eight bits, the 256 above would become 0 and read as the empty text, which lists all
    // 95 names; the 305 here would become 49. This text also starts with a whole name from the
    // table, so a filter that ignored trailing blanks would be caught.
    EXPECT_TRUE(отобранныеМатериалы(QStringLiteral("Автол") + QString(300, QChar(u' '))).isEmpty());
}

}  // namespace

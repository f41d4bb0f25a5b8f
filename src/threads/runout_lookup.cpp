/*
 * Turns list selections into label texts by finding one fixed-width row and cutting fields out of
 * it by column. In найти the metric and trapezoidal threads are looked up by the key itself, while
 * the other kinds take the diameter by size and the remaining values from a row shared by a group
 * of sizes. The selected indexes decide which field is read, and an index outside its list leaves
 * the text empty. найтиКрепёжных does the same for fasteners, and two small functions supply the
 * keys for the lists. The column numbers here must agree with the layout of the table rows.
 */
#include "threads/runout_lookup.h"

#include "kit/numtext.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/window_helpers.h"
#include "threads/runout_tables.h"

#include <string_view>

namespace threads::runout {

namespace {

using shared::cutField;
using shared::fieldNumber;
using shared::qs;

// Positions of a field, 1-based as the rows are laid out.
struct Поле {
    int start, length;
};

QString поле(const QString& row, Поле f) { return cutField(row, f.start, f.length); }
double число(const QString& row, Поле f) { return fieldNumber(row, f.start, f.length); }

// The field of the chosen variant; none for a list without a choice.
template <std::size_t N>
const Поле* выбранное(const Поле (&поля)[N], int index)
{
    // Returns a pointer into the array passed in, so the arrays must outlive its use; the callers
    // keep theirs static. N comes from the array, which makes the range check follow its length.
    return index >= 0 && index < int(N) ? &поля[index] : nullptr;
}

QString сMax(const QString& t) { return t + QStringLiteral(" max"); }

// Finds the first entry whose key matches exactly, blanks included, and returns an empty string if
// there is none. Entries with a row member have one row and ignore internal; the others are picked
// by side. The test for the member compiles only because Rows is a template parameter.
template <class Rows>
QString строка(const Rows& rows, const QString& key, bool internal)
{
    for (const auto& r : rows)
        if (qs(r.key) == key) {
            if constexpr (requires { r.row; }) return qs(r.row);
            else return qs(internal ? r.internal : r.external);
        }
    return {};
}

// Groups of sizes that share a row: A 1/16 and 1/8, B 1/4 and 3/8, C up to
// 7/8, D from one inch on.
char группа(const QString& size)
{
    // The comparison includes the three leading blanks, so a trimmed "1/8" would fall through to
    // 'D'. With blanks, "   1/2" is in neither list and gives 'C', while "1 1/4" gives 'D'.
    static const QStringList a{QStringLiteral("   1/16"), QStringLiteral("   1/8")};
    static const QStringList b{QStringLiteral("   1/4"), QStringLiteral("   3/8")};
    if (a.contains(size)) return 'A';
    if (b.contains(size)) return 'B';
    return size.startsWith(QStringLiteral("   ")) ? 'C' : 'D';
}

// The blanks count: these are the dashes as they fill width fields of three, two and four
// characters.
const QString прочерки[] = {QStringLiteral(" - "), QStringLiteral("- "), QStringLiteral(" -  ")};

}  // namespace

QStringList размеры(int kind)
{
    QStringList l;
    auto add = [&l](const auto& texts) {
        for (std::string_view t : texts) l << qs(t);
    };
    switch (kind) {
    case 0: add(размерыСбегов0); break;
    case 1: add(размерыСбегов1); break;
    case 2: add(размерыСбегов2); break;
    case 3: add(размерыСбегов3); break;
    case 4: add(размерыСбегов4); break;
    default: break;
    }
    return l;
}

Тексты найти(const Выбор& в)
{
    Тексты т;
    if (в.kind < 0 || в.kind > 4 || в.side < 0 || в.side > 1) return т;
    const bool внутренняя = в.side == 1;
    double фаска = 0;
    // Only the metric branch can clear this; the other kinds have a chamfer without any choice of
    // groove type.
    bool фаскаВыбрана = true;

    if (в.kind == 0) {
        const QString r =
            внутренняя ? строка(сбегМетрическаяВнутренняя, в.key, true) : строка(сбегМетрическаяНаружная, в.key, false);
        if (r.isEmpty()) return т;
        т.row = r;
        const Поле* сбег = nullptr;
        const Поле* недорез = nullptr;
        const Поле* ширина = nullptr;
        const Поле* фаскаПоле = nullptr;
        Поле диаметр{};
        if (!внутренняя) {
            // The fields fill the 37 columns without gaps. The arrays are static because the
            // pointers taken from them are read after this block has ended.
            static const Поле сбеги[] = {{1, 3}, {4, 3}, {7, 3}}, недорезы[] = {{10, 3}, {13, 3}};
            static const Поле ширины1[] = {{16, 3}, {19, 3}}, тип2{22, 4}, фаски[] = {{35, 3}, {31, 4}};
            сбег = выбранное(сбеги, в.angle);
            недорез = выбранное(недорезы, в.undercut);
            // Type 2 has a single width, so the normal or narrow choice matters only for type 1.
            ширина = в.grooveType == 1 ? &тип2 : в.grooveType == 0 ? выбранное(ширины1, в.grooveWidth) : nullptr;
            // The chamfer of type 1 stands after that of type 2 in the row, hence the descending
            // columns.
            фаскаПоле = выбранное(фаски, в.grooveType);
            диаметр = {26, 5};
        } else {
            static const Поле сбеги[] = {{1, 3}, {4, 3}}, недорезы[] = {{7, 3}, {10, 4}};
            static const Поле ширины1[] = {{14, 2}, {16, 4}}, тип2{20, 4}, фаски[] = {{32, 3}, {29, 3}};
            // The internal rows have no run-out by tool angle; the normal or reduced undercut
            // selects both values.
            сбег = выбранное(сбеги, в.undercut);
            недорез = выбранное(недорезы, в.undercut);
            ширина = в.grooveType == 1 ? &тип2 : в.grooveType == 0 ? выбранное(ширины1, в.grooveWidth) : nullptr;
            фаскаПоле = выбранное(фаски, в.grooveType);
            диаметр = {24, 5};
        }
        if (сбег) т.runout = сMax(поле(r, *сбег));
        if (недорез) т.undercut = сMax(поле(r, *недорез));
        if (ширина) т.width = поле(r, *ширина);
        // The diameter depends on no list, so it is filled as soon as the row is found.
        т.diameter = поле(r, диаметр);
        фаскаВыбрана = фаскаПоле != nullptr;
        if (фаскаПоле) фаска = число(r, *фаскаПоле);
    } else if (в.kind == 4) {
        const QString r = строка(проточкиТрапецеидальная, в.key, внутренняя);
        if (r.isEmpty()) return т;
        т.row = r;
        // The 14 columns split into width 1 to 3, diameter 4 to 11 and chamfer 12 to 14. Run-out
        // and undercut stay empty for this kind.
        т.width = поле(r, {1, 3});
        т.diameter = поле(r, {4, 8});
        фаска = число(r, {12, 3});
    } else {
        const GrooveDiameters* d = nullptr;
        for (const GrooveDiameters& g : диаметрыПроточекТрубных)
            if (qs(g.size) == в.key) d = &g;
        if (!d) return т;
        // Rows are kinds 1 to 3, columns the side. Kind 2 with side 1 reads taperInternal.
        const std::string_view столбцы[3][2] = {{d->pipeExternal, d->pipeInternal},
                                                {d->taperExternal, d->taperInternal},
                                                {d->inchExternal, d->inchInternal}};
        const QString диаметр = qs(столбцы[в.kind - 1][в.side]);
        if (диаметр.isEmpty()) return т;  // a size the kind does not list
        const char гр = группа(в.key);
        const GroupRows* g = nullptr;
        for (const GroupRows& x : сбегТрубныеГруппы)
            if (x.group == гр) g = &x;
        // g is used without a test, so the table must hold a row for each letter that группа
        // returns.
        const std::string_view строки[3][2] = {{g->pipeExternal, g->pipeInternal},
                                               {g->taperExternal, g->taperInternal},
                                               {g->inchExternal, g->inchInternal}};
        const QString r = qs(строки[в.kind - 1][в.side]);
        т.row = r;
        // Unlike the metric fields, which are shown as cut, these pass through a number, so blanks
        // in the field do not reach the label.
        auto числоMax = [&r](Поле f) { return сMax(kit::formatNumber(число(r, f))); };
        if (в.kind == 1 && !внутренняя) {
            static const Поле сбеги[] = {{1, 3}, {4, 3}}, недорезы[] = {{7, 3}, {10, 3}}, ширины[] = {{13, 3}, {16, 3}};
            if (const Поле* f = выбранное(сбеги, в.angle)) т.runout = числоMax(*f);
            if (const Поле* f = выбранное(недорезы, в.undercut)) т.undercut = числоMax(*f);
            if (const Поле* f = выбранное(ширины, в.grooveWidth)) т.width = поле(r, *f);
            фаска = число(r, {19, 3});
        } else if (в.kind == 1) {
            static const Поле сбеги[] = {{1, 3}, {4, 3}}, недорезы[] = {{7, 2}, {9, 3}};
            if (const Поле* f = выбранное(сбеги, в.undercut)) т.runout = числоMax(*f);
            if (const Поле* f = выбранное(недорезы, в.undercut)) т.undercut = числоMax(*f);
            // The groove width comes from the same two fields as the undercut but is chosen by its
            // own list.
            if (const Поле* f = выбранное(недорезы, в.grooveWidth)) т.width = поле(r, *f);
            // This row has no chamfer column; the value follows from the size group.
            фаска = гр == 'A' || гр == 'B' ? 1 : 1.6;
        } else {
            // The shorter undercut field moves everything after it one column to the left: width
            // from 7 to 6, chamfer from 8 to 7.
            const bool короткая = в.kind == 3 && внутренняя;  // the inch taper nut's undercut has two places
            т.runout = поле(r, {1, 3});
            т.undercut = короткая ? поле(r, {4, 2}) : поле(r, {4, 3});
            т.width = короткая ? поле(r, {6, 1}) : поле(r, {7, 1});
            фаска = короткая ? число(r, {7, 3}) : число(r, {8, 3});
        }
        т.diameter = QStringLiteral("ф") + диаметр;
    }

    // Only a star in the very last position counts, so a blank after it would suppress the note.
    т.note = т.width.endsWith(QLatin1Char('*'));
    // A chamfer of 0 is shown as a dash, whereas one without a chosen groove type stays empty. A
    // value of 1 gives "1x45°".
    if (фаскаВыбрана) т.chamfer = фаска == 0 ? QStringLiteral("-") : kit::formatNumber(фаска) + QStringLiteral("x45°");
    // A groove with a dash for its width has no diameter either. This runs last because it must
    // override the diameter set above.
    for (const QString& п : прочерки)
        if (т.width == п) т.diameter = т.width;
    return т;
}

// ---- fasteners ------------------------------------------------------------------------------

QStringList шагиКрепёжных()
{
    QStringList l;
    for (const TwoSideRow& r : выходКрепёжных) l << qs(r.key);
    return l;
}

ТекстыКрепёжных найтиКрепёжных(const ВыборКрепёжных& в)
{
    ТекстыКрепёжных т;
    if (в.side < 0 || в.side > 1) return т;
    const QString r = строка(выходКрепёжных, в.key, в.side == 1);
    if (r.isEmpty()) return т;
    auto n = [](double x) { return kit::formatNumber(x); };
    // Formats a field as a number and appends the suffix, so the field's padding is dropped.
    auto с = [&](Поле f, const char* суффикс) { return n(число(r, f)) + QLatin1String(суффикс); };
    if (в.side == 1) {
        static const Поле сбеги[] = {{1, 3}, {4, 3}, {7, 3}}, недорезы[] = {{10, 3}, {13, 3}, {16, 3}};
        static const Поле меньшие[] = {{19, 3}, {22, 4}}, большие[] = {{26, 4}, {30, 4}};
        if (const Поле* f = выбранное(сбеги, в.runout)) т.runout = с(*f, " max");
        if (const Поле* f = выбранное(недорезы, в.undercut)) т.undercut = с(*f, " min");
        // One list, в.groove, selects both limits of the width, so the two always belong to the
        // same groove.
        if (const Поле* f = выбранное(меньшие, в.groove)) т.widthMin = с(*f, " min");
        if (const Поле* f = выбранное(большие, в.groove)) т.widthMax = с(*f, " max");
        т.diameter = QStringLiteral("d + ") + n(число(r, {34, 3}));
        т.radius = QStringLiteral("R") + n(число(r, {37, 4}));
    } else {
        // External rows have two run-out fields, so a third choice leaves the run-out empty. The
        // groove's limits do not depend on в.groove here.
        static const Поле сбеги[] = {{1, 4}, {5, 4}};
        // The external undercut is not in the row but is a multiple of the pitch: for a pitch of
        // 1.5 the three choices give 4.5, 3 and 6.
        static const double кратности[] = {3, 2, 4};
        const double P = kit::parseTableNumber(в.key);
        if (const Поле* f = выбранное(сбеги, в.runout)) т.runout = с(*f, " max");
        if (в.undercut >= 0 && в.undercut < 3) т.undercut = n(кратности[в.undercut] * P) + QStringLiteral(" max");
        т.diameter = QStringLiteral("d - ") + n(число(r, {9, 3}));
        т.widthMin = с({12, 4}, " min");
        т.widthMax = с({16, 4}, " max");
        т.radius = QStringLiteral("R") + n(число(r, {20, 4}));
    }
    return т;
}

}  // namespace threads::runout

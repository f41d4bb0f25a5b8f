// The pipe threads' diameters as ГОСТ 6357 / ISO 228-1 (cylindrical) and
// ГОСТ 6211 / ISO 7-1 (taper) tabulate them: the working height
// h = 0,640327·P rounded to 0,001 mm first, d2 = d − h, d1 = d − 2h.
#include "kit/numtext.h"
#include "testing/user.h"
#include "shown_window.h"
#include "threads/pipe_tables.h"
#include "threads/pipe_taper_window.h"
#include "threads/pipe_thread_window.h"
#include "threads/thread_window_util.h"

#include <cmath>

namespace {

using PipeDiameters = WindowsTest;
using namespace threads;

// A label's number, read by the locale after its prefix.
double shownNumber(const kit::Label& label, const QString& prefix)
{
    const QString text = label.Caption();
    EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
    return kit::parseNumber(text.mid(prefix.size()));
}

// The rule, in whole thousandths of a millimetre.
long heightMicrons(double P) { return std::lround(0.640327 * P * 1000); }
long microns(double mm) { return std::lround(mm * 1000); }

TEST_F(PipeDiameters, CylindricalAsTheStandardTabulatesThem)
{
    // Sizes, h, d2 and d1 as ГОСТ 6357 and ISO 228-1 print them.
    const struct {
        const char* item;
        double h, d2, d1;
    } published[] = {
        {"   1/8", 0.581, 9.147, 8.566},
        {"   1/4", 0.856, 12.301, 11.445},
        {"   3/4", 1.162, 25.279, 24.117},
        {"1 1/2", 1.479, 46.324, 44.845},
    };
    PipeThreadWindow& w = shown<PipeThreadWindow>("Rez_trub_z");
    for (const auto& p : published) {
        выбратьТекст(w.Список3, QString::fromUtf8(p.item));
        EXPECT_EQ(shownNumber(w.Метка20, QString()), p.h) << p.item;
        EXPECT_EQ(shownNumber(w.Метка22, QStringLiteral("ф")), p.d2) << p.item;
        EXPECT_EQ(shownNumber(w.Метка23, QStringLiteral("ф")), p.d1) << p.item;
    }
    // Every size follows the rule.
    for (const PipeRow& r : трубнаяЦилиндрическая) {
        выбратьТекст(w.Список3, QString::fromUtf8(r.item.data(), qsizetype(r.item.size())));
        const long h = heightMicrons(25.4 / r.n), d = microns(r.d);
        EXPECT_EQ(microns(shownNumber(w.Метка20, QString())), h) << r.item;
        EXPECT_EQ(microns(shownNumber(w.Метка22, QStringLiteral("ф"))), d - h) << r.item;
        EXPECT_EQ(microns(shownNumber(w.Метка23, QStringLiteral("ф"))), d - 2 * h) << r.item;
    }
}

TEST_F(PipeDiameters, TaperAsTheStandardTabulatesThem)
{
    PipeTaperWindow& w = shown<PipeTaperWindow>("Rez_trub_K");
    kit::drive::userPick(w.Комбо3, 5);  // 3/4
    EXPECT_EQ(shownNumber(w.Метка34, QStringLiteral("d2 = D2 = ")), 25.279);
    EXPECT_EQ(shownNumber(w.Метка35, QStringLiteral("d1 = D1 = ")), 24.117);
    for (int i = 0; i < int(трубнаяКоническая.size()); ++i) {
        const PipeTaperRow& r = трубнаяКоническая[std::size_t(i)];
        kit::drive::userPick(w.Комбо3, i);
        const long h = heightMicrons(r.P), d = microns(r.d);
        EXPECT_EQ(microns(shownNumber(w.Метка40, QStringLiteral("H1 = "))), h) << r.item;
        EXPECT_EQ(microns(shownNumber(w.Метка34, QStringLiteral("d2 = D2 = "))), d - h) << r.item;
        EXPECT_EQ(microns(shownNumber(w.Метка35, QStringLiteral("d1 = D1 = "))), d - 2 * h) << r.item;
    }
}

}  // namespace

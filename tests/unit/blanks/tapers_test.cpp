// The tapers window against the table of the angles it must show.
#include "blanks/tapers_window.h"
#include "testing/user.h"
#include "shown_window.h"
#include "tapers_expected.h"

#include "kit/numtext.h"

namespace {

struct Tapers : WindowsTest {};

QString dms(const char* const parts[3])
{
    if (parts[1][0] == '\0') return QString::fromUtf8(parts[0]);
    return QString::fromUtf8(parts[0]) + QStringLiteral("° ") + QString::fromUtf8(parts[1]) + QStringLiteral("' ")
        + QString::fromUtf8(parts[2]) + QLatin1Char('"');
}

TEST_F(Tapers, EveryItemShowsItsAngles)
{
    const QChar sign = kit::decimalSign();
    for (const char locale : {',', '.'}) {
        kit::setDecimalSign(QLatin1Char(locale));
        auto& f = shown<TapersWindow>("Форма11");
        ASSERT_EQ(f.Список1.ListCount(), int(std::size(expectedTapers)));
        for (int i = 0; i < f.Список1.ListCount(); ++i) {
            const ExpectedTaper& e = expectedTapers[i];
            kit::drive::userPick(f.Список1, i);
            EXPECT_EQ(f.Список1.Text(), QString::fromUtf8(e.item));
            EXPECT_EQ(f.Текст1.Text(), dms(e.full)) << e.item << " " << locale;
            EXPECT_EQ(f.Текст2.Text(), dms(e.side)) << e.item << " " << locale;
            EXPECT_FALSE(f.Текст3.Text().isEmpty());
            EXPECT_NEAR(kit::parseNumber(f.Т1.Text()), 2 * kit::parseNumber(f.Т2.Text()), 1e-13) << e.item;
        }
        kit::forms::unloadAllSilently();
    }
    kit::setDecimalSign(sign);
}

}  // namespace

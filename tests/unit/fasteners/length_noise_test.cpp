// The length windows add and subtract decimals of tables and typed A; their
// labels must show the decimals the values have, never the binary residue of
// the sums (8,00000000000001 for 90 - 80,6 - 1,4). Every choice the screw
// window offers is swept, with A in tenths.
#include "fasteners/screw_length_window.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QRegularExpression>

#include <initializer_list>

namespace {

// More than ten decimals, or a long run of 0s or 9s with a digit after it.
bool шум(const QString& текст)
{
    static const QRegularExpression дробь(QStringLiteral("[.,](\\d+)"));
    static const QRegularExpression серия(QStringLiteral("(0{5,}|9{5,})\\d"));
    const auto m = дробь.match(текст);
    return m.hasMatch() && (m.captured(1).size() > 10 || серия.match(m.captured(1)).hasMatch());
}

TEST(LengthNoise, TheDetectorSeesResidueOnly)
{
    for (const char* т : {"8,00000000000001", "учтите, что  Аmax = 7.99999999999999", "0,30000000000000004"})
        EXPECT_TRUE(шум(QString::fromUtf8(т))) << т;
    for (const char* т : {"8", "80,6", "учтите, что  Аmax = -1,45", "Шпилька М2,5 х 10 ГОСТ 22032-76", "10,05"})
        EXPECT_FALSE(шум(QString::fromUtf8(т))) << т;
}

template <class W>
W* открыть(const char* имя)
{
    kit::Form* f = kit::forms::instance(QString::fromLatin1(имя));
    if (f == nullptr) return nullptr;
    f->Show();
    QApplication::processEvents();
    return static_cast<W*>(f);
}

struct LengthWindows : testing::Test {
    void TearDown() override { kit::forms::unloadAllSilently(); }
};

// A typed in tenths, in the locale, from 0,1 up past the longest length.
template <class F>
void каждоеА(kit::TextBox& поле, double до, F&& проверить)
{
    for (int k = 1; k <= int(до * 10) + 10; ++k) {
        поле.setText(kit::formatNumber(k / 10.0));
        проверить();
    }
}

TEST_F(LengthWindows, ScrewLabelsShowNoBinaryResidue)
{
    auto* w = открыть<ScrewLengthWindow>("raschet_wint");
    ASSERT_NE(w, nullptr);
    int найдено = 0, винт = 0;
    auto проверить = [&] {
        for (kit::Label* l : {&w->Метка3, &w->Метка4, &w->Метка11, &w->Метка12})
            if (шум(l->Caption()) && ++найдено <= 10)
                ADD_FAILURE() << l->objectName().toStdString() << " " << l->Caption().toStdString() << " (винт " << винт
                              << ", " << w->DD.Text().toStdString() << ", " << w->Комбо2.Text().toStdString() << ", "
                              << w->Комбо3.Text().toStdString() << ", A " << w->Текст2.Text().toStdString() << ")";
    };
    for (; винт < 8; ++винт) {
        kit::drive::userClick(w->Изображение1(винт));
        const bool шайбы = w->Комбо2.isVisible();
        for (int р = 0; р < w->DD.ListCount(); ++р) {
            w->DD.setListIndex(р);
            for (int гр = 0; гр < w->Комбо3.ListCount(); ++гр) {
                w->Комбо3.setListIndex(гр);
                for (int ш = 0; ш < (шайбы && винт == 0 ? w->Комбо2.ListCount() : 1); ++ш) {
                    if (винт == 0) w->Комбо2.setListIndex(ш);
                    w->Текст2.setText(QString());
                    проверить();
                    const double Lmax = shared::fieldNumber(w->Параметр.Text(), 4, 3);
                    каждоеА(w->Текст2, Lmax, проверить);
                }
            }
        }
    }
    EXPECT_EQ(найдено, 0);
}

}  // namespace

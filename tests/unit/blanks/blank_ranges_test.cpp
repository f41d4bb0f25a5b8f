// Sizes no part can have, in the windows that compute a developed length or a
// spring: one range message with the focus in the input it is about, no
// result of earlier inputs beside it; the neighbours that geometry allows
// keep their results.
#include "blanks/developed_length_window.h"
#include "testing/user.h"
#include "blanks/springs_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "shown_window.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

using BlankRanges = WindowsTest;

// A table's decimals in the locale's own sign.
QString loc(const char* t) { return QString::fromUtf8(t).replace(QLatin1Char(','), kit::decimalSign()); }

// A message's figures in the locale's own sign, its commas between words kept.
QString figures(const char* t)
{
    static const QRegularExpression decimal(QStringLiteral("([0-9]),([0-9])"));
    return QString::fromUtf8(t).replace(decimal, QStringLiteral("\\1") + kit::decimalSign() + QStringLiteral("\\2"));
}

struct Outcome {
    QString message, focus;
};

// The one message the press showed, and where the focus went.
Outcome pressed(kit::CommandButton& b)
{
    kit::drive::userClick(b);
    Outcome o;
    const auto& shown = kit::msgcapture::pending();
    EXPECT_LE(shown.size(), 1u);
    if (!shown.empty()) {
        o.message = shown.front().text;
        if (QWidget* w = QApplication::focusWidget()) o.focus = w->objectName();
    }
    kit::msgcapture::clear();
    return o;
}

TEST_F(BlankRanges, DevelopedLengthRefusesWhatNoBendCanBe)
{
    struct Case {
        const char* shape;  // option of the shape
        bool pipe;
        const char* in[6];
        const char* message;  // null: computes
        const char* focusOrResult;
    };
    const char* развертка = "Уточните размеры, развертка должна быть более 0!";
    const Case cases[] = {
        // Legs too short for their bends: each straight size takes S + R
        // (D + R) at each bend it ends in.
        {"Опция2", false, {"2", "3", "1", "1"}, "Уточните размер ''h'', он должен быть не менее S + R, 5!", "Текст3"},
        {"Опция2", false, {"2", "3", "3", "3"}, "Уточните размер ''h'', он должен быть не менее S + R, 5!", "Текст3"},
        {"Опция2", false, {"2", "3", "50", "4,9"}, "Уточните размер ''L1'', он должен быть не менее S + R, 5!",
         "Текст4"},
        {"Опция2", false, {"2", "3", "5", "5"}, nullptr, "6,1"},
        {"Опция3", false, {"2", "4", "40", "30", "11,9"}, "Уточните размер ''L1'', он должен быть не менее 2·(S + R), 12!",
         "Текст5"},
        {"Опция3", false, {"2", "4", "6", "6", "12"}, nullptr, "15,4"},
        {"Опция4", false, {"2", "4", "11,9", "30", "50"}, "Уточните размер ''h'', он должен быть не менее 2·(S + R), 12!",
         "Текст3"},
        {"Опция4", true, {"10", "15", "50", "24,9", "50"}, "Уточните размер ''L1'', он должен быть не менее D + R, 25!",
         "Текст4"},
        {"Опция5", true, {"10", "15", "1", "1", "1", "1"}, "Уточните размер ''h'', он должен быть не менее 2·(D + R), 50!",
         "Текст3"},
        {"Опция5", true, {"10", "15", "50", "30", "30", "49,9"},
         "Уточните размер ''L3'', он должен быть не менее 2·(D + R), 50!", "Текст6"},
        {"Опция5", false, {"0", "15", "50", "30", "30", "49,9"}, "Уточните размер ''S'', он должен быть более 0!",
         "Текст1"},
        {"Опция2", false, {"2", "3", "50", "40"}, nullptr, "86,1"},
        // A leg as long as S + R typed in decimals (0,1 + 0,2 over 0,3 as doubles).
        {"Опция2", false, {"0,1", "0,2", "0,3", "0,3"}, nullptr, "0,4"},
        {"Опция5", true, {"10", "15", "50", "30", "30", "50"}, nullptr, "135,6"},
        // The shop rule would give 115,6 here, less than its four arcs (125,7).
        {"Опция5", true, {"10", "15", "40", "30", "30", "50"},
         "Уточните размер ''h'', он должен быть не менее 2·(D + R), 50!", "Текст3"},
        // A size typed with a minus (the boxes filter no key).
        {"Опция2", false, {"2", "-1", "50", "40"}, "Уточните размер ''R'', он должен быть не менее 0!", "Текст2"},
        {"Опция3", true, {"10", "15", "40", "-30", "50"}, "Уточните размер ''h2'', он должен быть не менее 0!",
         "Текст4"},
        // An arc of no angle, a bend of no length.
        {"Опция1", false, {"2", "10", "0"}, "Уточните угол ''A'', он должен быть больше 0° и не более 360°!",
         "Текст3"},
        {"Опция1", false, {"2", "10", "-90"}, "Уточните угол ''A'', он должен быть больше 0° и не более 360°!",
         "Текст3"},
        {"Опция1", false, {"2", "10", "400"}, "Уточните угол ''A'', он должен быть больше 0° и не более 360°!",
         "Текст3"},
        {"Опция1", false, {"2", "10", "360"}, nullptr, "68,9"},
        {"Опция1", true, {"0", "0", "90"}, развертка, "Текст2"},
        {"Опция1", true, {"0", "10", "90"}, nullptr, "15,7"},
        {"Опция1", false, {"2", "10", "90"}, nullptr, "17,2"},
        // The inverted V: legs open at most to a straight line.
        {"Опция9", false, {"2", "5", "200", "100"}, "Уточните угол ''A'', он должен быть больше 0° и не более 180°!",
         "Текст3"},
        {"Опция9", false, {"2", "5", "0", "100"}, "Уточните угол ''A'', он должен быть больше 0° и не более 180°!",
         "Текст3"},
        {"Опция9", false, {"2", "5", "60", "100"}, nullptr, "188,1"},
        // A width too small for the bend: L at least 2·(S + R)·cos(A/2).
        {"Опция9", false, {"2", "10", "60", "20"}, "Уточните размер ''L'', он должен быть не менее 2·(S + R)·cos(A/2), 20,785!",
         "Текст4"},
        {"Опция9", true, {"2", "10", "60", "20"}, "Уточните размер ''L'', он должен быть не менее 2·(D + R)·cos(A/2), 20,785!",
         "Текст4"},
        {"Опция9", false, {"2", "10", "60", "20,8"}, nullptr, "23"},
        {"Опция9", false, {"2", "5", "180", "100"}, nullptr, "100"},
        // The inclined run: the span must hold both legs and both arcs.
        {"Опция8", false, {"30", "10", "10", "49,9", "20", "20"},
         "Уточните размер ''L'', он должен быть не менее L1 + L2 + (R1 + R2)·sin A, 50!", "Текст4"},
        {"Опция8", false, {"30", "10", "-10", "200", "40", "40"}, "Уточните размер ''R2'', он должен быть не менее 0!",
         "Текст3"},
        {"Опция8", false, {"30", "10", "10", "200", "40", "40"}, nullptr, "217,5"},
        {"Опция8", false, {"90", "10", "10", "200", "40", "40"},
         "Уточните угол ''A'', он должен быть больше 0° и меньше 90°!", "Текст1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << (c.pipe ? " pipe " : " sheet ") << c.in[0] << ' ' << c.in[1]
                                        << ' ' << c.in[2] << ' ' << (c.in[3] ? c.in[3] : ""));
        auto& f = shown<DevelopedLengthWindow>("Форма22");
        kit::drive::userClick((c.pipe ? f.Опция7 : f.Опция6));
        kit::drive::userClick(*kit::findControl(f, QString::fromUtf8(c.shape)));
        kit::TextBox* boxes[6] = {&f.Текст1, &f.Текст2, &f.Текст3, &f.Текст4, &f.Текст5, &f.Текст6};
        // A result of good inputs first: the refusal must not leave it.
        const char* good[6] = {"2", "10", "60", "200", "40", "40"};
        for (int i = 0; i < 6; ++i) boxes[i]->setText(QString::fromUtf8(good[i]));
        ASSERT_TRUE(pressed(f.Комманда1).message.isEmpty());
        ASSERT_FALSE(f.Текст7.Text().isEmpty());
        for (int i = 0; i < 6 && c.in[i]; ++i) boxes[i]->setText(loc(c.in[i]));
        const Outcome o = pressed(f.Комманда1);
        if (c.message) {
            EXPECT_EQ(o.message, figures(c.message));
            EXPECT_EQ(o.focus, QString::fromUtf8(c.focusOrResult));
            EXPECT_EQ(f.Текст7.Text(), QString());
            // The least it names is taken there (another size may fail
            // next), a hundredth less is not.
            static const QRegularExpression named(QStringLiteral(", ([0-9]+(?:[.,][0-9]+)?)!$"));
            const QRegularExpressionMatch m = named.match(o.message);
            auto* box = dynamic_cast<kit::TextBox*>(kit::findControl(f, o.focus));
            if (m.hasMatch() && box) {
                const double least = kit::parseNumber(m.captured(1));
                box->setText(kit::formatNumber(least));
                const QString atLeast = pressed(f.Комманда1).message;
                EXPECT_FALSE(atLeast.startsWith(o.message.left(o.message.indexOf(QStringLiteral(", он")))))
                    << atLeast.toStdString();
                EXPECT_EQ(atLeast.isEmpty(), !f.Текст7.Text().isEmpty());
                box->setText(kit::formatNumber(least - 0.01));
                EXPECT_EQ(pressed(f.Комманда1).message, o.message);
            }
        } else {
            EXPECT_EQ(o.message, QString());
            EXPECT_EQ(f.Текст7.Text(), loc(c.focusOrResult));
        }
        kit::forms::unloadAllSilently();
    }
}

TEST_F(BlankRanges, SpringsRefuseAHeightShorterThanTheWireAllows)
{
    struct Case {
        bool compression;
        const char* H;
        const char* message;  // null: computes
        const char* length;
    };
    const Case cases[] = {
        {true, "4,9", "Уточните высоту H, она должна быть не менее 2,5·d, 5!", ""},
        {true, "0", "Уточните высоту H, она должна быть не менее 2,5·d, 5!", ""},
        {true, "5", nullptr, "170"},
        {true, "50", nullptr, "1443"},
        {false, "1,9", "Уточните длину H, она должна быть не менее d, 2!", ""},
        {false, "2", nullptr, "115"},
        {false, "50", nullptr, "1498"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.compression ? "compression H " : "extension H ") << c.H);
        auto& f = shown<SpringsWindow>("Форма24");
        kit::drive::userClick((c.compression ? f.Опция1 : f.Опция2));
        f.D.setText(QStringLiteral("20"));
        f.D1.setText(QStringLiteral("2"));
        f.h.setText(QStringLiteral("50"));
        f.t.setText(QStringLiteral("2"));
        ASSERT_TRUE(pressed(f.Комманда1).message.isEmpty());
        f.h.setText(loc(c.H));
        const Outcome o = pressed(f.Комманда1);
        // The rule's constant in the message takes the locale's sign too.
        EXPECT_EQ(o.message, QString::fromUtf8(c.message ? c.message : "")
                                 .replace(QStringLiteral("2,5·d"), loc("2,5") + QStringLiteral("·d")));
        if (c.message) {
            EXPECT_EQ(o.focus, QStringLiteral("h"));
            EXPECT_EQ(f.M.Text(), QString());
        } else {
            EXPECT_FALSE(f.M.Text().isEmpty());
        }
        EXPECT_EQ(f.L.Text(), QString::fromUtf8(c.length));
        // The mandrel needs only the two diameters.
        EXPECT_EQ(f.Текст1.Text(), loc("13,9"));
        kit::forms::unloadAllSilently();
    }
}

}  // namespace

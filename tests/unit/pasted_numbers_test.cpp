// A number copied from a spreadsheet, a web page or this program's own
// grouped results ("12 000", a no-break or narrow no-break space between
// groups, the typographic minus) enters a section box by every paste route,
// and register X by its Paste, as the same number typed; anything else the
// box refuses typed still refuses the whole paste.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/menu.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "kit/text_entry.h"

#include "route_name.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>

#include <vector>

namespace {

using R = kit::drive::Route;

const QString NBSP(QChar(0x00A0));
const QString NNBSP(QChar(0x202F));
const QString MINUS(QChar(0x2212));

std::string u8(const QString& s) { return s.toStdString(); }

QString textOf(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return t->Text();
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->Text();
    return {};
}

void setText(kit::Control* c, const QString& t)
{
    if (auto* b = dynamic_cast<kit::TextBox*>(c)) b->setText(t);
    else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) cb->setText(t);
}

class PastedNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([] {});
        kit::msgcapture::clear();
        kit::clearClipboard();
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        kit::clearClipboard();
        kit::msgcapture::clear();
        kit::setDecimalSign(QLatin1Char(','));
    }
    static kit::Form* open(const char* name)
    {
        kit::Form* f = kit::forms::instance(QString::fromUtf8(name));
        if (!f) return nullptr;
        f->Show();
        QApplication::setActiveWindow(f);
        kit::drive::settle();
        return f;
    }
};

struct Case {
    QString pasted;
    // What a box of numbers without a sign takes, and one with a sign ("" when refused).
    QString unsigned_, signed_;
};

std::vector<Case> cases()
{
    return {
        {QStringLiteral("12 000"), QStringLiteral("12000"), QStringLiteral("12000")},
        {QStringLiteral("1") + NBSP + QStringLiteral("234"), QStringLiteral("1234"), QStringLiteral("1234")},
        {QStringLiteral("1") + NNBSP + QStringLiteral("234"), QStringLiteral("1234"), QStringLiteral("1234")},
        {QStringLiteral("1 234 567,25"), QStringLiteral("1234567,25"), QStringLiteral("1234567,25")},
        {MINUS + QStringLiteral("12"), QString(), QStringLiteral("-12")},
        {MINUS + QStringLiteral("12 000,5"), QString(), QStringLiteral("-12000,5")},
        // The blanks around a copied number still go.
        {QStringLiteral(" 12 000 "), QStringLiteral("12000"), QStringLiteral("12000")},
        {NNBSP + QStringLiteral("12 000") + NBSP + QStringLiteral("\r\n"), QStringLiteral("12000"),
         QStringLiteral("12000")},
        // Not groups of three digits, or another refused character: nothing.
        {QStringLiteral("1 23"), QString(), QString()},
        {QStringLiteral("12 0000"), QString(), QString()},
        {QStringLiteral("1234 567"), QString(), QString()},
        {QStringLiteral("1  234"), QString(), QString()},
        {QStringLiteral("0,123 456"), QString(), QString()},
        {QStringLiteral("12 000 руб"), QString(), QString()},
        {QStringLiteral("1") + QChar(0x2009) + QStringLiteral("234"), QString(), QString()},
        // A sign where typing puts it: the box takes it as typed.
        {QStringLiteral("12") + MINUS, QString(), QStringLiteral("12-")},
    };
}

// Into a sheet's width (a text box), its thickness (an editable list), both
// of unsigned numbers, and a cut cylinder's angle, which takes a sign. The
// box starts empty, so that what lands at the pointer reads the same.
TEST_F(PastedNumbers, EverySectionBoxByEveryPasteRoute)
{
    struct Box {
        const char* form;
        const char* control;
        bool takesSign;
    };
    const Box boxes[] = {{"Форма13", "Ширина", false}, {"Форма13", "Толщина", false}, {"Форма65", "Угол", true}};
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const Box& b : boxes) {
        kit::Form* f = open(b.form);
        ASSERT_NE(f, nullptr) << b.form;
        kit::Control* c = kit::findControl(*f, QString::fromUtf8(b.control));
        ASSERT_NE(c, nullptr) << b.control;
        for (const Case& k : cases()) {
            const QString expected = b.takesSign ? k.signed_ : k.unsigned_;
            for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop}) {
                if (route == R::MiddleClick && !selection) continue;  // no selection on this platform
                SCOPED_TRACE(u8(QStringLiteral("%1.%2, %3, \"%4\"")
                                    .arg(QString::fromUtf8(b.form), QString::fromUtf8(b.control),
                                         QString::fromLatin1(routeName(route)), k.pasted)));
                setText(c, QString());
                kit::drive::enterBy(c, route, k.pasted);
                EXPECT_EQ(u8(textOf(c)), u8(expected));
                kit::msgcapture::clear();
            }
            // Typed through an input method, a text is what it is: no reading.
            setText(c, QString());
            kit::drive::enterBy(c, R::InputMethod, k.pasted);
            EXPECT_EQ(u8(textOf(c)), "") << u8(k.pasted);
            kit::msgcapture::clear();
        }
    }
}

// Register X takes a paste through its Paste command (Ctrl+V, the menu) by
// the same reading, as a number in the locale; a text that still is no
// number is refused with the message and leaves X "0".
TEST_F(PastedNumbers, RegisterXPastesTheSameReading)
{
    for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        const auto n = [&](const char* s) { return QString::fromUtf8(s).replace(QLatin1Char(','), sign); };
        struct XCase {
            QString pasted, x;
        };
        const std::vector<XCase> xcases = {
            {QStringLiteral("12 000"), QStringLiteral("12000")},
            {QStringLiteral("1") + NBSP + QStringLiteral("234"), QStringLiteral("1234")},
            {QStringLiteral("1") + NNBSP + QStringLiteral("234"), QStringLiteral("1234")},
            {MINUS + QStringLiteral("12"), QStringLiteral("-12")},
            {MINUS + n("12 000,5"), n("-12000,5")},
            {QStringLiteral(" ") + n("12,5") + QStringLiteral(" "), n("12,5")},
            {QStringLiteral("1 23"), QString()},
            {QStringLiteral("12 0000"), QString()},
            {QStringLiteral("12 000 руб"), QString()},
        };
        kit::Form* f = open("Форма1");
        ASSERT_NE(f, nullptr);
        auto* x = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QStringLiteral("Поле1")));
        ASSERT_NE(x, nullptr);
        kit::Menu* paste = f->findMenu(QStringLiteral("Paste_X"));
        ASSERT_NE(paste, nullptr);
        for (const XCase& k : xcases) {
            for (int byMenu = 0; byMenu < 2; ++byMenu) {
                SCOPED_TRACE(u8(QStringLiteral("sign %1, %2, \"%3\"")
                                    .arg(sign)
                                    .arg(byMenu ? QStringLiteral("menu") : QStringLiteral("Ctrl+V"), k.pasted)));
                x->setText(QStringLiteral("7"));
                if (byMenu) {
                    kit::setClipboardText(k.pasted);
                    paste->Click();
                } else {
                    kit::drive::enterBy(x, R::CtrlV, k.pasted);
                }
                if (k.x.isEmpty()) {
                    EXPECT_EQ(u8(x->Text()), "0");
                    const auto pending = kit::msgcapture::pending();
                    ASSERT_EQ(pending.size(), 1u);
                    EXPECT_EQ(u8(pending.front().text), "вставлять можно только числа!");
                } else {
                    EXPECT_EQ(u8(x->Text()), u8(k.x));
                    EXPECT_TRUE(kit::msgcapture::pending().empty());
                }
                kit::msgcapture::clear();
            }
        }
        kit::forms::unloadAllSilently();
        kit::drive::settle();
    }
}

// The reading itself: only separators between groups of three digits of a
// whole part go, and every typographic minus becomes "-".
TEST(NumberAsTyped, GroupsOfThreeAndTheMinus)
{
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("12 000"), QStringLiteral("12000")},
        {QStringLiteral("1 234 567"), QStringLiteral("1234567")},
        {QStringLiteral("123") + NBSP + QStringLiteral("456") + NNBSP + QStringLiteral("789"),
         QStringLiteral("123456789")},
        {QStringLiteral("-1 000.5"), QStringLiteral("-1000.5")},
        {MINUS + QStringLiteral("1 000"), QStringLiteral("-1000")},
        {QStringLiteral("1 000 x 2 000"), QStringLiteral("1000 x 2000")},
        {QStringLiteral("1 23"), QStringLiteral("1 23")},
        {QStringLiteral("1234 567"), QStringLiteral("1234 567")},
        {QStringLiteral("12 0000"), QStringLiteral("12 0000")},
        {QStringLiteral("1  000"), QStringLiteral("1  000")},
        {QStringLiteral("0,123 456"), QStringLiteral("0,123 456")},
        {QStringLiteral("a1 000"), QStringLiteral("a1000")},
        {QStringLiteral(""), QStringLiteral("")},
    };
    for (const auto& [in, out] : table) EXPECT_EQ(u8(kit::numberAsTyped(in)), u8(out)) << u8(in);
}

}  // namespace

// The main window: what its scenarios cannot reach (the data file, a second
// copy, dragging the window and memory 2, the send from section windows,
// the degrees-minutes-seconds text) and a picture of the window.
#include "shell/main_window/main_window.h"

#include "kit/datafile.h"
#include "kit/kept_pictures.h"
#include "kit/picture.h"
#include "testing/driver.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/style.h"
#include "kit/copy_lock.h"
#include "shell/main_window/calculator_math.h"
#include "shell/shared/angle_text.h"
#include "shell/shared/send_to_calculator.h"

#include "read_only_file.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <unistd.h>
#include <cmath>
#include <limits>

namespace {

QString n(const char* s) { return kit::toLocaleSign(QString::fromUtf8(s)); }

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::msgcapture::clear();
        kit::setProgramFolder(m_folder.path());
        kit::setLockFolder(m_folder.path());
        QFile::remove(kit::datafile::path());
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        settle();
        EXPECT_TRUE(kit::msgcapture::pending().empty());
        kit::msgcapture::clear();
        kit::releaseCopyLock();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static MainWindow* load()
    {
        auto* f = static_cast<MainWindow*>(kit::forms::instance(QStringLiteral("Форма1")));
        if (f) f->Show();
        return f;
    }
    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at)
    {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    QTemporaryDir m_folder;
};

// ---------------------------------------------------------------- data file

TEST_F(Form1Test, WidthFromTheDataFile)
{
    struct Case {
        const char* what;
        double stored;  // NaN: no file at all; -1: a file shorter than position 1001
        int width;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"absent", nan, 7000},
        {"short", -1, 7000},
        {"zero", 0, 7000},
        {"6400", 6400, 7000},
        {"6401", 6401, 6401},
        {"8000", 8000, 8000},
        {"not a number", std::numeric_limits<double>::infinity(), 7000},
        {"wider than the screen", 1e9, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::forms::unloadAllSilently();
        settle();
        QFile::remove(kit::datafile::path());
        if (c.stored == -1) {
            kit::datafile::writeBytes(701, QByteArray(40, 'a'));
        } else if (!std::isnan(c.stored)) {
            kit::datafile::writeDouble(1001, c.stored);
        }
        MainWindow* f = load();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Width(), c.width);
        EXPECT_EQ(f->Height(), 3650);
    }
    // A stored NaN too.
    kit::forms::unloadAllSilently();
    settle();
    kit::datafile::writeDouble(1001, nan);
    EXPECT_EQ(load()->Width(), 7000);
}

TEST_F(Form1Test, AReadOnlyDataFileStillGivesTheWidth)
{
    kit::datafile::writeDouble(1001, 8000);
    ReadOnlyFile readOnly(kit::datafile::path());
    if (!readOnly.holds()) GTEST_SKIP() << "this process may write any file";
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Width(), 8000);
    f->setWidth(7500);
    f->close();
    settle();
    EXPECT_EQ(kit::datafile::readDouble(1001), 8000.0) << "nothing written, nothing lost";
}

// A data file another user planted (in a folder open to others) is not
// the user's: the window opens at its default width and leaves it be.
TEST_F(Form1Test, AnotherUsersDataFileGivesTheDefaultWidth)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    kit::datafile::writeDouble(1001, 9000);
    ASSERT_EQ(::chown(QFile::encodeName(kit::datafile::path()).constData(), 65534, 65534), 0);
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Width(), 7000);
    f->close();
    settle();
    QFile file(kit::datafile::path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 1008);
    file.seek(1000);
    double stored = 0;
    ASSERT_EQ(file.read(reinterpret_cast<char*>(&stored), 8), 8);
    EXPECT_EQ(stored, 9000.0) << "nothing written";
}

TEST_F(Form1Test, ClosingSavesTheWidthAtPosition1001)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QFileInfo::exists(kit::datafile::path()));  // created on first opening
    f->setWidth(7500);
    f->close();
    settle();
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Форма1")));
    EXPECT_EQ(QFileInfo(kit::datafile::path()).size(), 1008);
    EXPECT_EQ(kit::datafile::readDouble(1001), 7500.0);
    EXPECT_EQ(load()->Width(), 7500);
}

TEST_F(Form1Test, SavingExtendsTheFileOfThePrismWindow)
{
    kit::datafile::writeBytes(701, QByteArray("prism", 5));
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Width(), 7000);
    f->Unload();
    settle();
    EXPECT_EQ(QFileInfo(kit::datafile::path()).size(), 1008);
    EXPECT_EQ(kit::datafile::readBytes(701, 5), QByteArray("prism", 5));
    EXPECT_EQ(kit::datafile::readBytes(706, 295), QByteArray(295, '\0'));  // the gap reads as zero
    EXPECT_EQ(kit::datafile::readDouble(1001), 7000.0);
}

TEST_F(Form1Test, ExitSavesTheWidthAndEndsAtOnce)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->setWidth(9000);
    f->Выход_Click();
    EXPECT_TRUE(kit::forms::ended());
    EXPECT_EQ(kit::datafile::readDouble(1001), 9000.0);
}

TEST_F(Form1Test, TheSmallHeightLastsUntilTheWindowIsLoadedAgain)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->setWidth(7300);
    f->minim_Click();
    EXPECT_EQ(f->Height(), 1700);
    EXPECT_EQ(f->Width(), 7300);
    EXPECT_FALSE(f->findMenu(QStringLiteral("minim"))->Enabled());
    EXPECT_TRUE(f->findMenu(QStringLiteral("norm"))->Enabled());
    f->setHeight(2500);  // the user drags the border
    f->norm_Click();
    EXPECT_EQ(f->Height(), 3650);
    f->minim_Click();
    f->Unload();
    settle();
    f = load();
    EXPECT_EQ(f->Height(), 3650);
    EXPECT_EQ(f->Width(), 7300);
    EXPECT_FALSE(f->findMenu(QStringLiteral("norm"))->Enabled());
}

TEST_F(Form1Test, TheLineCalculatorsTurnSavesTheWidth)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->setWidth(7700);
    f->Строка_Click();
    settle();
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Форма1")));
    EXPECT_TRUE(kit::forms::isLoaded(QStringLiteral("Форма46")));
    EXPECT_EQ(kit::datafile::readDouble(1001), 7700.0);
}

// ---------------------------------------------------------------- switches

TEST_F(Form1Test, SwitchCaptionsAndColours)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->X_Y.Caption(), QStringLiteral("X"));
    f->X_Y.click();
    EXPECT_EQ(f->X_Y.Caption(), QStringLiteral("Y"));
    EXPECT_EQ(f->X_Y.ForeColor(), QColor(128, 0, 0));
    f->X_Y.click();
    EXPECT_EQ(f->X_Y.Caption(), QStringLiteral("X"));
    EXPECT_EQ(f->X_Y.ForeColor(), QColor(0, 0, 0));
    EXPECT_EQ(f->градусы.Caption(), QStringLiteral("градусы"));
    f->градусы.click();
    EXPECT_EQ(f->градусы.Caption(), QStringLiteral("радианы"));
    f->градусы.click();
    EXPECT_EQ(f->градусы.Caption(), QStringLiteral("градусы"));
    // The function keys take their colours at load.
    EXPECT_EQ(f->К_sin.BackColor(), QColor(245, 245, 235));
    EXPECT_EQ(f->Кнопка24.BackColor(), QColor(245, 245, 235));
    EXPECT_EQ(f->К_1_a.BackColor(), QColor(240, 240, 200));
    EXPECT_EQ(f->K_log.BackColor(), QColor(245, 235, 250));
}

// ---------------------------------------------------------------- keyboard at start

// Keys typed into a freshly started window, wherever its focus is, as the
// desktop delivers them.
void typeAtFocus(MainWindow* f, const QString& keys)
{
    for (QChar ch : keys) {
        QWidget* at = f->focusWidget() ? f->focusWidget() : f;
        if (ch == QLatin1Char('\r')) kit::drive::sendKey(at, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else if (ch == QLatin1Char(' ')) kit::drive::sendKey(at, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        else kit::drive::sendKey(at, ch.unicode(), Qt::NoModifier, QString(ch));
    }
}

TEST_F(Form1Test, AtStartEnterGivesTheResultAndSpaceSwitchesTheRegister)
{
    struct Case {
        const char* keys;
        const char* y;
    };
    for (const Case& k : {Case{"2+3\r", "5"}, Case{"7*6\r", "42"}, Case{"13%3500\r", "455"}}) {
        SCOPED_TRACE(k.keys);
        kit::forms::unloadAllSilently();
        settle();
        MainWindow* f = load();
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        settle();
        EXPECT_EQ(f->focusWidget(), &f->X_Y) << "the window opens with the focus on the register switch";
        typeAtFocus(f, QString::fromLatin1(k.keys));
        EXPECT_EQ(f->Поле2.Text(), QString::fromLatin1(k.y));
        EXPECT_EQ(f->X_Y.Value(), 0);
    }
    kit::forms::unloadAllSilently();
    settle();
    MainWindow* f = load();
    QApplication::setActiveWindow(f);
    settle();
    typeAtFocus(f, QStringLiteral(" "));
    EXPECT_EQ(f->X_Y.Value(), 1) << "Space at start switches the register";
    EXPECT_EQ(f->X_Y.Caption(), QStringLiteral("Y"));
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("0"));
}

// ---------------------------------------------------------------- numbers in the registers

// A number typed into exponent form takes no further digit: the digit is
// refused with the beep and no box, whichever key types it, instead of going
// into the exponent (1E+16 and a 9 made 1E+169).
TEST_F(Form1Test, ADigitNeverGoesIntoTheExponent)
{
    struct Case {
        const char* what;
        const char* typed;  // digits typed from a fresh start; 'p' opens the exponent of X
        const char* shown;  // the target's text once in exponent form
        bool exponentBox;
    };
    const Case cases[] = {
        {"sixteen nines", "9999999999999999", "1E+16", false},
        {"sixteen digits", "1234567891234566", "1.23456789123457E+15", false},
        // A small number stays as typed up to fifteen significant digits.
        {"a sixteenth digit after six zeros", "0.0000001234567890123456", "1.23456789012346E-07", false},
        {"an exponent of sixteen digits", "2p9999999999999999", "1E+16", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::forms::unloadAllSilently();
        settle();
        MainWindow* f = load();
        ASSERT_NE(f, nullptr);
        for (const char* k = c.typed; *k; ++k) {
            if (*k == 'p') f->СтепеньN_Click();
            else if (*k == '.') f->Комманда8_Click();
            else f->К_Click(*k - '0');
        }
        kit::TextBox& target = c.exponentBox ? f->Степень : f->Поле1;
        const QString x = f->Поле1.Text();
        ASSERT_EQ(target.Text(), n(c.shown));
        const int beeps = kit::msgcapture::beepCount();
        f->К_Click(9);
        f->К_Click(0);
        int key = '7';
        f->Form_KeyPress(key);
        key = '0';
        f->Form_KeyPress(key);
        EXPECT_EQ(target.Text(), n(c.shown));
        EXPECT_EQ(f->Поле1.Text(), x);
        EXPECT_EQ(kit::msgcapture::beepCount(), beeps + 4);
        EXPECT_TRUE(kit::msgcapture::pending().empty()) << "refused without a box";
        // Nor does the decimal sign spoil it.
        f->Комманда8_Click();
        EXPECT_EQ(target.Text(), n(c.shown));
    }
    // The refused digits left the number as it was: = takes it into Y.
    kit::forms::unloadAllSilently();
    settle();
    MainWindow* f = load();
    for (int i = 0; i < 17; ++i) f->К_Click(9);
    f->К_Click(5);
    f->К_равно_Click();
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("1E+16"));
}

// sin, cos and tg in degrees give the exact value where there is one; tg of
// an odd multiple of 90° has none and says so, leaving X as it was.
TEST_F(Form1Test, TrigonometryInDegrees)
{
    struct Case {
        void (MainWindow::*key)();
        const char* x;
        const char* result;
    };
    const Case cases[] = {
        {&MainWindow::К_sin_Click, "30", "0.5"},   {&MainWindow::К_sin_Click, "180", "0"},
        {&MainWindow::К_sin_Click, "390", "0.5"},  {&MainWindow::К_sin_Click, "-30", "-0.5"},
        {&MainWindow::К_cos_Click, "90", "0"},     {&MainWindow::К_cos_Click, "60", "0.5"},
        {&MainWindow::К_tg_Click, "45", "1"},      {&MainWindow::К_tg_Click, "135", "-1"},
        {&MainWindow::К_tg_Click, "-405", "-1"},   {&MainWindow::К_sin_Click, "60", "0.866025403784439"},
        {&MainWindow::К_tg_Click, "90", nullptr},  {&MainWindow::К_tg_Click, "-270", nullptr},
        {&MainWindow::К_tg_Click, "450", nullptr},
    };
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        f->Поле1.setText(n(c.x));
        (f->*c.key)();
        auto& p = kit::msgcapture::pending();
        if (c.result) {
            EXPECT_EQ(f->Поле1.Text(), n(c.result));
            EXPECT_TRUE(p.empty());
        } else {
            EXPECT_EQ(f->Поле1.Text(), n(c.x));
            ASSERT_EQ(p.size(), 1u);
            EXPECT_EQ(p[0].text, QStringLiteral("недопустимый аргумент!"));
            EXPECT_EQ(p[0].title, QStringLiteral("Извините, но ..."));
            EXPECT_EQ(p[0].style, kit::vbInformation);
        }
        kit::msgcapture::clear();
    }
    // Register Y rounded after the function; radians as they were.
    f->X_Y.setValue(1);
    f->Знак.setText(QStringLiteral(" 2"));
    f->Поле2.setText(QStringLiteral("150"));
    f->К_sin_Click();
    EXPECT_EQ(f->Поле2.Text(), n("0.5"));
    f->X_Y.setValue(0);
    f->градусы.setValue(1);
    f->Поле1.setText(n("3.14159265358979"));
    f->К_sin_Click();
    EXPECT_EQ(f->Поле1.Text(), n("3.23108914886517E-15"));
}

// The inverse keys in degrees: the whole angle itself.
TEST_F(Form1Test, InverseKeysInDegreesGiveWholeAngles)
{
    struct Case {
        void (MainWindow::*key)();
        const char* x;
        double angle;
    };
    const Case cases[] = {
        {&MainWindow::Кнопка22_Click, "0.5", 30}, {&MainWindow::Кнопка22_Click, "-0.5", 330},
        {&MainWindow::Кнопка23_Click, "0.5", 60}, {&MainWindow::Кнопка23_Click, "-0.5", 120},
        {&MainWindow::Кнопка24_Click, "1", 45},   {&MainWindow::Кнопка24_Click, "-1", -45},
    };
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->X_Y.setValue(1);  // register Y, with " П": nothing rounds the angle
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        f->Поле2.setText(n(c.x));
        (f->*c.key)();
        EXPECT_EQ(kit::parseNumber(f->Поле2.Text()), c.angle);
        EXPECT_EQ(f->ГМС1.Caption(), QString::number(int(c.angle)) + QStringLiteral("° 0' 0\""));
    }
}

// The decimals list rounds the half register Y shows away from zero, though
// the double behind 1,005 lies just below it.
TEST_F(Form1Test, TheDecimalsListRoundsShownHalvesAwayFromZero)
{
    struct Case {
        const char* decimals;
        const char* y;
        const char* rounded;
    };
    const Case cases[] = {
        {" 2", "1.005", "1.01"}, {" 2", "1.015", "1.02"}, {" 2", "1.025", "1.03"},  {" 2", "-1.005", "-1.01"},
        {" 2", "2.675", "2.68"}, {" 2", "0.285", "0.29"}, {" 2", "2.345", "2.35"},  {" 2", "1.0049", "1"},
        {" 1", "-0.05", "-0.1"}, {" 0", "2.5", "3"},      {"-1", "1234.5", "1230"}, {"-2", "12350", "12400"},
    };
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " to" << c.decimals);
        f->Знак.setText(QString::fromLatin1(c.decimals));
        f->Поле2.setText(n(c.y));
        f->Знак_Click();
        EXPECT_EQ(f->Поле2.Text(), n(c.rounded));
    }
    // And after an operation: 1,005 · 1 =.
    f->Знак.setText(QStringLiteral(" 2"));
    f->Поле1.setText(n("1.005"));
    f->К_умножить_Click();
    EXPECT_EQ(f->Поле2.Text(), n("1.01"));
}

// ---------------------------------------------------------------- single copy

TEST_F(Form1Test, ASecondCopyEndsWithItsMessageAndSavesNothing)
{
    QLockFile other(QDir(m_folder.path()).filePath(QStringLiteral("torvin.lock")));
    ASSERT_TRUE(other.tryLock(0));
    kit::datafile::writeDouble(1001, 8000);
    EXPECT_EQ(kit::forms::instance(QStringLiteral("Форма1")), nullptr);
    EXPECT_TRUE(kit::forms::ended());
    auto& p = kit::msgcapture::pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].title, QStringLiteral("Извините, но ..."));
    EXPECT_EQ(p[0].text, QStringLiteral("калькулятор уже загружен!"));
    EXPECT_EQ(p[0].style, kit::vbInformation);
    kit::msgcapture::clear();
    settle();
    EXPECT_EQ(kit::datafile::readDouble(1001), 8000.0);
    other.unlock();
}

// ---------------------------------------------------------------- dragging

TEST_F(Form1Test, TheLeftButtonAloneDragsTheWindow)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->move(100, 100);
    const int left = f->Left(), top = f->Top();
    f->fMove(0, 600, 300);  // no button: nothing
    f->fMove(2, 900, 900);  // right button: nothing
    EXPECT_EQ(f->Left(), left);
    EXPECT_EQ(f->Top(), top);
    f->fMove(1, 600, 300);  // grab
    EXPECT_EQ(f->Left(), left);
    f->fMove(1, 750, 600);  // the pointer moved 150 right and 300 down
    EXPECT_EQ(f->Left(), left + 150);
    EXPECT_EQ(f->Top(), top + 300);
    f->fMove(0, 750, 600);  // released
    f->fMove(1, 900, 900);  // a new grab does not jump
    EXPECT_EQ(f->Left(), left + 150);
    EXPECT_EQ(f->Top(), top + 300);
}

TEST_F(Form1Test, MemoryTwoDropsOnRegisterXOnly)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->Поле1.setText(QStringLiteral("7"));
    // Nothing stored: a drop leaves X as it is.
    {
        const QPoint onX = f->Список1.viewport()->mapFromGlobal(f->Поле1.mapToGlobal(QPoint(10, 10)));
        mouse(f->Список1.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 5));
        mouse(f->Список1.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, onX);
        EXPECT_EQ(f->Поле1.Text(), QStringLiteral("7"));
    }
    f->Список1.AddItem(n("12.5"));
    f->Список1.AddItem(QStringLiteral("3"));
    const QRect first = f->Список1.visualItemRect(f->Список1.item(0));
    const QPoint onItem = first.center();
    const QPoint onX = f->Список1.viewport()->mapFromGlobal(f->Поле1.mapToGlobal(QPoint(10, 10)));
    const QPoint onY = f->Список1.viewport()->mapFromGlobal(f->Поле2.mapToGlobal(QPoint(10, 10)));
    // Dropped on register Y: nothing.
    mouse(f->Список1.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, onItem);
    mouse(f->Список1.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, onY);
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("0"));
    EXPECT_EQ(f->Поле1.Text(), QStringLiteral("7"));
    // Dropped on register X, with the switch on Y: X takes the item.
    f->X_Y.setValue(1);
    mouse(f->Список1.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, onItem);
    mouse(f->Список1.viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, onX);
    mouse(f->Список1.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, onX);
    EXPECT_EQ(f->Поле1.Text(), n("12.5"));
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("0"));
    // The dropped number is an operand: 12,5 + ... after a pending operation.
    f->Поле1.setText(QStringLiteral("0"));
    f->X_Y.setValue(0);
    f->К_Click(4);
    f->Кнопка25_Click();
    mouse(f->Список1.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, onItem);
    mouse(f->Список1.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, onX);
    f->К_равно_Click();
    EXPECT_EQ(f->Поле2.Text(), n("16.5"));
}

TEST_F(Form1Test, DraggingMemoryTwoDoesNotMoveTheWindow)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    f->move(100, 100);
    const int left = f->Left();
    f->Список1.AddItem(QStringLiteral("3"));
    mouse(f->Список1.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 5));
    mouse(f->Список1.viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(40, 5));
    mouse(f->Список1.viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(80, 5));
    mouse(f->Список1.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(80, 5));
    EXPECT_EQ(f->Left(), left);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---------------------------------------------------------------- from section windows

TEST_F(Form1Test, ASendLoadsTheWindowAndWritesXUnchanged)
{
    ASSERT_FALSE(kit::forms::isLoaded(QStringLiteral("Форма1")));
    ВКалькулятор(QStringLiteral("12,50 кг"));
    auto* f = static_cast<MainWindow*>(kit::forms::loaded(QStringLiteral("Форма1")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Поле1.Text(), QStringLiteral("12,50 кг"));
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("0"));
    EXPECT_EQ(f->Поле4.Text(), QStringLiteral("0"));
    // Not a number: the next operation key says so.
    f->Кнопка25_Click();
    auto& p = kit::msgcapture::pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, QStringLiteral("ну уж очень большое число!"));
    kit::msgcapture::clear();
}

TEST_F(Form1Test, ASentZeroIsAnOperand)
{
    MainWindow* f = load();
    f->К_Click(7);
    f->К_умножить_Click();
    ВКалькулятор(QStringLiteral("0"));
    f->Кнопка25_Click();
    EXPECT_EQ(f->Поле2.Text(), QStringLiteral("0"));
    EXPECT_EQ(f->Поле_знак.Text(), QStringLiteral("+"));
}

// The sign shows in its 12-point bold letters, the box's font from the
// first sign on.
TEST_F(Form1Test, TheSignShowsInItsBoldFont)
{
    MainWindow* f = load();
    const QFont знака = kit::font(QStringLiteral("MS Sans Serif"), 12, true);
    EXPECT_TRUE(f->Поле_знак.Text().isEmpty());
    f->К_Click(7);
    f->К_умножить_Click();
    ASSERT_FALSE(f->Поле_знак.Text().isEmpty());
    EXPECT_EQ(f->Поле_знак.font(), знака);
    f->Кнопка28_Click();
    EXPECT_TRUE(f->Поле_знак.Text().isEmpty());
    EXPECT_EQ(f->Поле_знак.font(), знака);
}

TEST_F(Form1Test, TheTapersWindowReadsTheUnitAndShowsItsAngle)
{
    EXPECT_FALSE(КалькуляторВРадианах());
    MainWindow& f = kit::form<MainWindow>();
    f.градусы.setValue(1);
    EXPECT_TRUE(КалькуляторВРадианах());
    ПоказатьГМСКалькулятора(QStringLiteral("7° 7' 30\""));
    EXPECT_TRUE(f.ГМС.Visible());
    EXPECT_EQ(f.ГМС.Caption(), QStringLiteral("7° 7' 30\""));
    f.К_Click(1);  // a digit hides it again
    EXPECT_FALSE(f.ГМС.Visible());
}

// ---------------------------------------------------------------- angle text

TEST(AngleText, DegreesMinutesSeconds)
{
    struct Case {
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {30, "30° 0' 0\""},
        {-45, "-45° 0' 0\""},
        {45.000001, "45° 0' 0\""},  // within 1E-5 of a whole degree
        {5.73917047726678, "5° 44' 21\""},
        {84.2608295227332, "84° 15' 39\""},
        {26.565051177078, "26° 33' 54\""},
        {-26.565051177078, "-26° 33' 54\""},
        {0.0166157, "0° 1' 0\""},              // 59.8 seconds carried into a minute
        {-0.572938697683486, "-0° 34' 23\""},  // the sign of an angle above -1 degree
        {-0.0001, "0° 0' 0\""},                // rounds to nothing: no "-0"
        {-0.000138, "0° 0' 0\""},
        {-0.00014, "-0° 0' 1\""},
        {1.9999, "2° 0' 0\""},  // 60 minutes carried into a degree
        {-1.9999, "-2° 0' 0\""},
        {359.99991, "360° 0' 0\""},
        // A true half second rounds up on the angle's digits, whatever the
        // double's own seconds (4,49999999999591 here).
        {26.00125, "26° 0' 5\""},
        {-26.00125, "-26° 0' 5\""},
        {-0.00125, "-0° 0' 5\""},
        {10.0165277777778, "10° 1' 0\""},  // 59,50000000008" carried into a minute
        {10.9998611111112, "11° 0' 0\""},  // and 59' on into a degree
        {-10.9998611111112, "-11° 0' 0\""},
        {10.9998611111111, "10° 59' 59\""},  // 59,49999999996"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(shared::текстГМС(c.degrees), QString::fromUtf8(c.text));
    }
}

TEST(AngleText, TypedDegreesMinutesSeconds)
{
    EXPECT_EQ(kit::formatNumber(калькулятор::изГГММСС(3.0507)), n("3.08527777777778"));
    EXPECT_EQ(kit::formatNumber(калькулятор::изГГММСС(30.15)), n("30.25"));
    EXPECT_EQ(kit::formatNumber(калькулятор::изГГММСС(30.153)), n("30.2583333333333"));
    EXPECT_EQ(kit::formatNumber(калькулятор::изГГММСС(30.75)), n("31.25"));  // minutes are not checked
}

// ---------------------------------------------------------------- the window as seen

QString galleryDir()
{
    QString dir = qEnvironmentVariable("TORVIN_GALLERY_DIR");
    if (dir.isEmpty()) {
        QDir d(QCoreApplication::applicationDirPath());
        for (int i = 0; i < 4; ++i) {
            if (QFileInfo::exists(d.filePath(QStringLiteral("CMakeCache.txt")))) break;
            if (!d.cdUp()) break;
        }
        dir = d.path() + QStringLiteral("/gallery");
    }
    QDir().mkpath(dir);
    return dir;
}

TEST_F(Form1Test, PictureOfTheWindow)
{
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    settle();
    const QImage normal = f->grab().toImage();
    EXPECT_TRUE(normal.save(galleryDir() + QStringLiteral("/Форма1.png")));
    // Every key of the keypad shows its picture.
    for (kit::CommandButton* b :
         {&f->К_0, &f->К_9, &f->Кнопка25, &f->К_равно, &f->Комманда2, &f->KX, &f->P_2x, &f->Р_х})
        EXPECT_FALSE(b->picture().isNull()) << b->name().toStdString();
    // The background tile shows between the controls.
    EXPECT_FALSE(f->Picture1.picture().isNull());
    // An exponent of X being typed.
    f->К_Click(2);
    f->СтепеньN_Click();
    f->К_Click(5);
    settle();
    EXPECT_TRUE(f->grab().toImage().save(galleryDir() + QStringLiteral("/Форма1-степень.png")));
    // Register Y active, its angle label shown.
    f->К_равно_Click();
    f->X_Y.setValue(1);
    f->Поле2.setText(n("0.1"));
    f->Кнопка22_Click();
    settle();
    EXPECT_TRUE(f->grab().toImage().save(galleryDir() + QStringLiteral("/Форма1-Y.png")));
    f->minim_Click();
    settle();
    EXPECT_TRUE(f->grab().toImage().save(galleryDir() + QStringLiteral("/Форма1-мини.png")));
    kit::msgcapture::clear();
}

// The keys' faces are kept for the next start, each at its size, and read
// back as drawn: the window then looks as it did with them drawn.
TEST_F(Form1Test, TheKeysReadAtTheNextStartLookAsDrawn)
{
    const QString faces = QStringLiteral("key-faces");
    kit::setCacheFolder(m_folder.path());
    kit::forgetKeptPictures();
    MainWindow* f = load();
    ASSERT_NE(f, nullptr);
    settle();
    const QImage drawn = f->grab().toImage();
    EXPECT_EQ(kit::keptPicturesFrom(faces), kit::KeptFrom::Drawing);
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath(faces)));

    kit::forms::unloadAllSilently();
    settle();
    kit::forgetKeptPictures();
    f = load();
    ASSERT_NE(f, nullptr);
    settle();
    EXPECT_EQ(kit::keptPicturesFrom(faces), kit::KeptFrom::File);
    EXPECT_EQ(f->grab().toImage(), drawn);
    // The hidden keys too.
    for (const QString& id : kit::pictureIds()) {
        if (!id.startsWith(QStringLiteral("Форма1."))) continue;
        EXPECT_EQ(kit::picture(id).pixmap().toImage(), kit::drawPictureAfresh(id).toImage()) << id.toStdString();
    }
    kit::setCacheFolder(QString());
}

}  // namespace

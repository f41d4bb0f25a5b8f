// What a print of a pattern window holds, and that the window looks as
// before afterwards; where there is no printer, the page saved as a PDF.
#include "testing/capture.h"
#include "testing/user.h"
#include "blanks/cone_window.h"
#include "blanks/pipe_bend_window.h"
#include "blanks/springs_window.h"
#include "kit/style.h"
#include "pdf_file.h"
#include "shown_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

// Each test prints into its own temporary folder, and the last printed image is cleared first, so
// a null image at the end means that this test printed nothing.
struct PrintWindow : WindowsTest {
    QTemporaryDir dir;
    void SetUp() override
    {
        kit::testing::setPrintToFile(dir.filePath(QStringLiteral("print.pdf")));
        kit::testing::clearLastPrintedImage();
    }
    void TearDown() override
    {
        // The print path set in SetUp outlives the fixture, while dir and its folder go with it,
        // so the path is replaced here and no later test inherits one into a deleted folder.
        WindowsTest::TearDown();
        kit::testing::setPrintToFile(QString());
    }
};

// Fills in the inputs and stops short of computing, so a test chooses which button comes first. An
// empty text leaves its input blank, which is how the refusal tests get incomplete data.
SpringsWindow& springWith(const char* D, const char* d, const char* H, const char* t)
{
    auto& f = shown<SpringsWindow>("Форма24");
    f.D.setText(QString::fromUtf8(D));
    f.D1.setText(QString::fromUtf8(d));
    f.h.setText(QString::fromUtf8(H));
    f.t.setText(QString::fromUtf8(t));
    return f;
}

// Client coordinates serve as pixel coordinates of the printed image, so the control's whole
// rectangle must lie inside it. Outside the image pixelColor gives an invalid colour, and a
// cropped page would then look like a control printed in the wrong colour.
bool covers(const QImage& img, const kit::Control& c)
{
    const QPoint at = c.widget()->mapTo(c.form()->client(), QPoint(0, 0));
    return QRect(QPoint(0, 0), img.size()).contains(QRect(at, c.widget()->size()));
}

TEST_F(PrintWindow, SpringPrintIsWhiteWithoutButtonsAndRestoresTheWindow)
{
    auto& f = springWith("20", "2", "50", "6");
    kit::drive::userClick(f.Комманда1);
    // Taken after the computation, so the comparison at the end covers the results and the drawing
    // as well as the colours.
    const QImage before = f.client()->grab().toImage();
    kit::drive::userClick(f.Комманда3);
    EXPECT_TRUE(kit::msgcapture::pending().empty());

    const QImage img = kit::testing::lastPrintedImage();
    ASSERT_FALSE(img.isNull());
    // One pixel in from the left and one row above the last: a spot of bare background near the
    // corner, where the window's own colour would show if it had not been changed for the page.
    EXPECT_EQ(img.pixelColor(1, img.height() - 2), QColor(255, 255, 255));
    // The buttons, the heading and the other spring type are off the page:
    // where they stood the page is white.
    for (const kit::Control* c :
         std::initializer_list<const kit::Control*>{&f.Комманда1, &f.Комманда3, &f.Метка6, &f.Опция2}) {
        // An assertion, not an expectation: the pixel read below means something only if the
        // control lies within the page.
        ASSERT_TRUE(covers(img, *c)) << c->name().toStdString();
        const QPoint mid = c->widget()->mapTo(f.client(), c->widget()->rect().center());
        EXPECT_EQ(img.pixelColor(mid), QColor(255, 255, 255)) << c->name().toStdString();
    }
    // The frame keeps its colour.
    const QPoint inFrame = f.Рамка1.widget()->mapTo(f.client(), QPoint(20, f.Рамка1.widget()->height() - 6));
    EXPECT_EQ(img.pixelColor(inFrame), QColor(250, 250, 230));

    // Afterwards everything is back.
    for (const kit::Control* c : std::initializer_list<const kit::Control*>{&f.Комманда1, &f.Комманда2, &f.Комманда3,
                                                                            &f.Метка6, &f.Опция1, &f.Опция2})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    EXPECT_EQ(f.BackColor(), kit::RGB(230, 245, 250));
    EXPECT_EQ(f.Опция1.BackColor(), kit::RGB(230, 245, 250));
    EXPECT_EQ(f.Опция2.BackColor(), kit::RGB(230, 245, 250));
    // The pixel comparison catches what the property checks above do not name, such as the frame,
    // the inputs and the computed texts.
    EXPECT_EQ(f.client()->grab().toImage(), before);
}

// The pitch is left blank and the compute button is not pressed, so the print button has to check
// the inputs by itself.
TEST_F(PrintWindow, RefusedPrintPrintsNothing)
{
    auto& f = springWith("20", "2", "50", "");
    kit::drive::userClick(f.Комманда3);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Введите исходные данные"));
    EXPECT_TRUE(kit::testing::lastPrintedImage().isNull());
}

TEST_F(PrintWindow, FailedPrintSaysSoAndRestoresTheWindow)
{
    // Replaces the path from SetUp with one in a folder that does not exist. The inputs are
    // complete, so the print gets past their check and fails at the writing, which has a message
    // of its own.
    kit::testing::setPrintToFile(QStringLiteral("/nonexistent-folder/x/print.pdf"));
    auto& f = springWith("20", "2", "50", "6");
    kit::drive::userClick(f.Комманда3);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Не удалось напечатать."));
    EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Извините, но ..."));
    EXPECT_TRUE(f.Комманда1.Visible());
    EXPECT_TRUE(f.Опция2.Visible());
    // The window must get its colour and buttons back on the failing path too, not just after a
    // successful print.
    EXPECT_EQ(f.BackColor(), kit::RGB(230, 245, 250));
}

TEST_F(PrintWindow, ConePrintHoldsThePatternWithoutButtonsAndRestoresColours)
{
    auto& f = shown<ConeWindow>("Форма23");
    f.D.setText(QStringLiteral("200"));
    f.D1.setText(QStringLiteral("100"));
    f.h.setText(QStringLiteral("200"));
    kit::drive::userClick(f.Комманда1);
    kit::drive::userClick(f.Комманда3);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    const QImage img = kit::testing::lastPrintedImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 255));
    for (const kit::Control* c : std::initializer_list<const kit::Control*>{&f.Комманда1, &f.Комманда2, &f.Метка5}) {
        const QPoint mid = c->widget()->mapTo(f.client(), c->widget()->rect().center());
        EXPECT_EQ(img.pixelColor(mid), QColor(255, 255, 255)) << c->name().toStdString();
    }
    // The form and these labels are grey on screen and the page is white, so a colour left over
    // from the print would show here.
    EXPECT_EQ(f.BackColor(), kit::RGB(220, 220, 220));
    for (const kit::Label* l : {&f.Метка2, &f.Метка3, &f.Метка4}) EXPECT_EQ(l->BackColor(), kit::RGB(220, 220, 220));
    EXPECT_TRUE(f.Комманда1.Visible());
    EXPECT_TRUE(f.Метка5.Visible());
    EXPECT_TRUE(f.Рисунок2.Visible());
}

// A pattern window computed and ready to print, its print button holding
// the focus as the click on it gives it.
struct Ready {
    // Both pointers are borrowed from the shown window and must not be used once the forms are
    // unloaded.
    kit::Form* window;
    kit::CommandButton* print;
};

Ready readySpring()
{
    auto& f = springWith("20", "2", "50", "6");
    kit::drive::userClick(f.Комманда1);
    return {&f, &f.Комманда3};
}
Ready readyCone()
{
    auto& f = shown<ConeWindow>("Форма23");
    f.D.setText(QStringLiteral("200"));
    f.D1.setText(QStringLiteral("100"));
    f.h.setText(QStringLiteral("200"));
    kit::drive::userClick(f.Комманда1);
    return {&f, &f.Комманда3};
}
// The number of divisions and the kind of bend are not set, so the window's initial values are
// used.
Ready readyPipeBend()
{
    auto& f = shown<PipeBendWindow>("Форма31");
    f.D.setText(QStringLiteral("100"));
    f.H1.setText(QStringLiteral("50"));
    f.H2.setText(QStringLiteral("100"));
    f.b.setText(QStringLiteral("4"));
    kit::drive::userClick(f.Комманда1);
    return {&f, &f.Комманда3};
}

// With no printer, Печатать offers the window's name as the file's, over
// the window already restored; the page saved is the window's one page,
// and the message names the file. Nothing goes to a printer.
TEST_F(PrintWindow, WithoutAPrinterThePageIsSavedAsAPdfNamedByTheWindow)
{
    const struct {
        const char* caption;
        // The three preparing functions share one signature, so the same checks run over each
        // window.
        Ready (*ready)();
    } cases[] = {{"Пружина", readySpring}, {"Развертка конуса", readyCone}, {"Отводы", readyPipeBend}};
    for (const auto& c : cases) {
        const Ready r = c.ready();
        // Drops whatever the computation may have said, so the count of one below belongs to the
        // print alone.
        kit::msgcapture::clear();
        // A focused button is drawn differently, and the click would move the focus. Setting it
        // before the grab keeps that difference out of the comparisons.
        r.print->SetFocus();
        const QImage before = r.window->client()->grab().toImage();
        QString offered;
        const QWidget* over = nullptr;
        bool restored = false;
        // The handler stands in for the file dialog and refers to locals of this round, so each
        // round installs a new one.
        kit::testing::setNoPrinter([&](QWidget* w, const QString& suggested) {
            offered = suggested;
            over = w;
            // Compared while the dialog would be open. After the click the window is restored
            // anyway, and a late restoration would go unnoticed.
            restored = r.window->client()->grab().toImage() == before;
            // Keeps just the offered name and puts it in the test's folder, whatever folder was
            // suggested.
            return dir.filePath(QFileInfo(suggested).fileName());
        });
        kit::drive::userClick(*r.print);
        const QString file = dir.filePath(QString::fromUtf8(c.caption) + QStringLiteral(".pdf"));
        EXPECT_EQ(QFileInfo(offered).fileName(), QFileInfo(file).fileName()) << c.caption;
        EXPECT_EQ(over, r.window) << c.caption;
        EXPECT_TRUE(restored) << c.caption << ": the dialog over a window still dressed for the page";
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u) << c.caption;
        EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Страница сохранена в файл\r\n") + file);
        EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Печать"));
        const PdfFile pdf = readPdf(file);
        EXPECT_TRUE(pdf.read) << c.caption;
        EXPECT_EQ(pdf.pages, 1) << c.caption;
        // One picture with exactly the client area's pixel size: the page is neither cropped nor
        // resampled before it is saved.
        EXPECT_EQ(pdf.pictures, QList<QSize>{before.size()}) << c.caption;
        // SetUp did set a print path, yet with no printer the ordinary print route must stay
        // unused.
        EXPECT_TRUE(kit::testing::lastPrintedImage().isNull()) << c.caption;
        EXPECT_EQ(r.window->client()->grab().toImage(), before) << c.caption;
        EXPECT_EQ(QApplication::focusWidget(), r.print) << c.caption;
        // Comes after the last use of r, and the next window then starts without this one beside
        // it.
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

TEST_F(PrintWindow, CancelledFileDialogWritesAndSaysNothing)
{
    const Ready r = readySpring();
    r.print->SetFocus();
    const QImage before = r.window->client()->grab().toImage();
    int asked = 0;
    kit::testing::setNoPrinter([&](QWidget*, const QString&) {
        ++asked;
        // A null name is what the handler returns for a cancelled dialog.
        return QString();
    });
    kit::drive::userClick(*r.print);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    // The folder must be wholly empty, which also rules out the print.pdf named in SetUp.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(r.window->client()->grab().toImage(), before);
    EXPECT_EQ(QApplication::focusWidget(), r.print);
}

TEST_F(PrintWindow, AFileThatCannotBeWrittenIsSaidByName)
{
    const Ready r = readySpring();
    const QImage before = r.window->client()->grab().toImage();
    // The parent folder is missing, so opening the file for writing fails.
    const QString file = dir.filePath(QStringLiteral("нет такой папки/Пружина.pdf"));
    kit::testing::setNoPrinter([&](QWidget*, const QString&) { return file; });
    kit::drive::userClick(*r.print);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Не удалось сохранить страницу в файл\r\n") + file);
    EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Извините, но ..."));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(r.window->client()->grab().toImage(), before);
}

TEST_F(PrintWindow, ARefusedPrintAsksForNoFile)
{
    auto& f = springWith("20", "2", "", "6");
    int asked = 0;
    kit::testing::setNoPrinter([&](QWidget*, const QString&) {
        ++asked;
        return QString();
    });
    kit::drive::userClick(f.Комманда3);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Введите исходные данные"));
    // The inputs are checked before a file name is asked for, so the user does not pick a file for
    // a page that cannot be made.
    EXPECT_EQ(asked, 0);
}

}  // namespace

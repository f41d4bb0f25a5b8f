// A page saved where there is no printer: the file offered, Qt's own save
// dialog as the user meets it, and the PDF written.
#include "kit/form.h"
#include "kit/print.h"
#include "pdf_file.h"
#include "testing/driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The environment variable set for the test's span, then as it was.
class EnvSet {
public:
    EnvSet(const char* name, const QByteArray& value) : m_name(name), m_was(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvSet()
    {
        if (m_had) qputenv(m_name, m_was);
        else qunsetenv(m_name);
    }
    EnvSet(const EnvSet&) = delete;
    EnvSet& operator=(const EnvSet&) = delete;

private:
    const char* m_name;
    QByteArray m_was;
    bool m_had;
};

TEST(PdfFile, OfferedInTheDocumentsFolderElseHome)
{
    const struct {
        const char* why;
        const char* userDirs;  // the desktop's user-dirs.dirs, or none
        const char* make;      // the folder made, or none
        const char* name;
        const char* offered;   // under the home folder
    } cases[] = {
        {"no documents folder named, none made", nullptr, nullptr, "Пружина", "Пружина.pdf"},
        {"the usual documents folder", nullptr, "Documents", "Пружина", "Documents/Пружина.pdf"},
        {"the desktop's own", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", "Документы", "Развертка конуса",
         "Документы/Развертка конуса.pdf"},
        {"the desktop's own, not there", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", nullptr, "Отводы",
         "Отводы.pdf"},
        {"a slash is no folder", nullptr, "Documents", "Болт/гайка", "Documents/Болт-гайка.pdf"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        const EnvSet h("HOME", QFile::encodeName(home.path()));
        const EnvSet x("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        if (c.userDirs) {
            QDir(home.path()).mkpath(QStringLiteral("config"));
            QFile dirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
        }
        if (c.make) QDir(home.path()).mkpath(QString::fromUtf8(c.make));
        EXPECT_EQ(kit::suggestedPdfFile(QString::fromUtf8(c.name)), home.filePath(QString::fromUtf8(c.offered)))
            << c.why;
    }
}

// The real dialog shown (offscreen) while `whileOpen` acts on it.
QString withDialog(const QString& suggested, const std::function<void(QFileDialog&)>& whileOpen)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            whileOpen(*d);
        }
    });
    const QString chosen = kit::askPdfFile(nullptr, suggested);
    EXPECT_TRUE(seen) << "no dialog showed";
    return chosen;
}

void cancel(QFileDialog& d)
{
    auto* buttons = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Cancel)->click();
}

struct SaveDialog : testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        // Qt's dialog keeps its last folder in the user's settings: the
        // test's own, not the user's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    }
};

TEST_F(SaveDialog, OffersTheFileInSaveModeAndAddsThePdfEnding)
{
    const QString suggested = dir.filePath(QStringLiteral("Пружина.pdf"));
    const QString chosen = withDialog(suggested, [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.directory().absolutePath(), dir.path());
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("PDF (*.pdf)")});
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Пружина.pdf"));
        name->setText(QStringLiteral("конус"));  // typed without its ending
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("конус.pdf")));
}

// Choosing a file that exists asks first: "no" leaves the dialog open, "yes"
// chooses it.
TEST_F(SaveDialog, AnExistingFileIsChosenOnlyWhenConfirmed)
{
    const QString existing = dir.filePath(QStringLiteral("Пружина.pdf"));
    QFile(existing).open(QIODevice::WriteOnly);
    int asked = 0;
    bool openAfterNo = false;
    const QString chosen = withDialog(existing, [&](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            QTimer::singleShot(0, [&] {
                if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ++asked;
                    q->button(answer)->click();
                }
            });
            QTest::keyClick(name, Qt::Key_Return);
            if (answer == QMessageBox::No) openAfterNo = d.isVisible();
        }
    });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(chosen, existing);
}

TEST_F(SaveDialog, CancelledChoosesNothing)
{
    EXPECT_EQ(withDialog(dir.filePath(QStringLiteral("Пружина.pdf")), cancel), QString());
}

// Held modal by the program, the dialog stays above a window kept on top.
TEST_F(SaveDialog, ShowsAboveAWindowOnTop)
{
    kit::Form поверх(QStringLiteral("Поверх"));
    поверх.setOnTop(true);
    поверх.Show();
    kit::drive::settle();
    Qt::WindowFlags flags;
    withDialog(dir.filePath(QStringLiteral("Пружина.pdf")), [&](QFileDialog& d) {
        flags = d.windowFlags();
        cancel(d);
    });
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
}

QPixmap pattern()
{
    QPixmap pm(394, 273);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.drawEllipse(10, 10, 300, 200);
    return pm;
}

// The program's own printing, no test's printer in its place: the print
// module's default printer prints the page; where there is no module to
// print with, the real dialog asks where to save it.
TEST_F(SaveDialog, WithoutATestsPrinterTheModulePrintsElseTheDialogAsks)
{
    kit::PrintTarget* const was = kit::setPrintTarget(nullptr);
    const QString printed = dir.filePath(QStringLiteral("printed"));
    const EnvSet record("TORVIN_TEST_PRINTED", QFile::encodeName(printed));
    kit::setPrintLibraryFolders({QStringLiteral(TORVIN_CHECK_MODULES "/printer")});
    EXPECT_EQ(kit::printPage(pattern(), nullptr, QStringLiteral("Пружина")).kind, kit::PrintOutcome::Printed);
    QFile given(printed);
    ASSERT_TRUE(given.open(QIODevice::ReadOnly));
    EXPECT_EQ(given.readAll(), QByteArray("394x273 ")) << "the page, on the default printer";

    QTemporaryDir none;
    kit::setPrintLibraryFolders({none.path()});
    testing::internal::CaptureStderr();
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            cancel(*d);
        }
    });
    EXPECT_EQ(kit::printPage(pattern(), nullptr, QStringLiteral("Пружина")).kind, kit::PrintOutcome::Cancelled);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(asked) << "no dialog showed";
    kit::setPrintLibraryFolders({QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER)});
    kit::setPrintTarget(was);
}

// The PDF holds the page a print to a file holds: one page of the same
// size, the picture in it whole.
TEST(PdfFile, WritesThePageAPrintHolds)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(kit::writePdf(pattern(), saved));
    ASSERT_TRUE(kit::printShot(pattern(), printed));
    const PdfFile s = readPdf(saved), p = readPdf(printed);
    ASSERT_TRUE(s.read);
    EXPECT_EQ(s.pages, 1);
    EXPECT_EQ(s.pictures, QList<QSize>{QSize(394, 273)});
    EXPECT_EQ(s.mediaBoxes, p.mediaBoxes);
    EXPECT_EQ(s.pages, p.pages);
    EXPECT_EQ(s.pictures, p.pictures);
}

TEST(PdfFile, AFileThatCannotBeWrittenIsNoSuccess)
{
    QTemporaryDir dir;
    EXPECT_FALSE(kit::writePdf(pattern(), dir.filePath(QStringLiteral("absent/x.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
    // A folder where the file would be.
    QDir(dir.path()).mkdir(QStringLiteral("x.pdf"));
    EXPECT_FALSE(kit::writePdf(pattern(), dir.filePath(QStringLiteral("x.pdf"))));
}

}  // namespace

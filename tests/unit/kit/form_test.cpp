// Window life cycle, default instances, geometry and the event boundary.
#include "kit/form.h"
#include "kit/controls.h"
#include "kit/datafile.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/copy_lock.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

int g_unloads = 0;

class ОкноПроба : public kit::Form {
public:
    kit::TextBox Текст1{this, "Текст1", {120, 120, 1200, 285}, "начало"};
    kit::Array<kit::Label> Метка;
    int changes = 0;
    ОкноПроба() : kit::Form(QStringLiteral("ОкноПроба"))
    {
        setCaption(QStringLiteral("Проба"));
        Move(0, 0, 4800, 3600);
        for (int i = 0; i < 3; ++i)
            Метка.add(new kit::Label(this, QStringLiteral("Метка"), {120, 600 + 300 * i, 900, 255}, QString(), i));
        Текст1.setText(QStringLiteral("дизайн"));  // before Form_Load: no Change
        Текст1.Change = [this] { ++changes; };
    }
    void Form_Load() override { Текст1.setText(QStringLiteral("загружено")); }
    void Form_Unload(int& cancel) override
    {
        ++g_unloads;
        cancel = keepOpen ? 1 : 0;
    }
    bool keepOpen = false;
};
KIT_FORM(ОкноПроба, "ОкноПроба")

class Forms : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([this] { ++m_ends; });
        kit::msgcapture::clear();
        g_unloads = 0;
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([] {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int m_ends = 0;
};

TEST_F(Forms, DefaultInstanceLoadsOnceAndRunsLoadAfterDesignValues)
{
    auto& f = kit::form<ОкноПроба>();
    EXPECT_EQ(&f, &kit::form<ОкноПроба>());
    EXPECT_EQ(f.Текст1.Text(), QStringLiteral("загружено"));
    EXPECT_EQ(f.changes, 1);  // the design value raised nothing; Form_Load's change did
    EXPECT_EQ(f.objectName(), QStringLiteral("ОкноПроба"));
    EXPECT_EQ(kit::findControl(f, QStringLiteral("Метка"), 2), &f.Метка(2));
    EXPECT_EQ(kit::findControl(f, QStringLiteral("Метка")), nullptr);
    EXPECT_FALSE(f.isVisible());  // loaded, not shown
}

class ОкноРегА : public kit::Form {
public:
    ОкноРегА() : kit::Form(QStringLiteral("ОкноРег")) {}
};
class ОкноРегБ : public kit::Form {
public:
    ОкноРегБ() : kit::Form(QStringLiteral("ОкноРег")) {}
};

// Registrations made before main wait as plain data until the registry is
// first asked; one made after that is entered at the next question, and of
// two under one name the later wins, as when both went straight in.
TEST_F(Forms, RegistrationsFromStartAreEnteredInTheirOrder)
{
    EXPECT_TRUE(kit::forms::isRegistered(QStringLiteral("ОкноПроба")));
    // As KIT_FORM makes them, after the registry was first asked.
    static const kit::forms::Registration<ОкноРегА> first("ОкноРег");
    static const kit::forms::Registration<ОкноРегБ> second("ОкноРег");
    EXPECT_TRUE(kit::forms::classNames().contains(QStringLiteral("ОкноРег")));
    EXPECT_EQ(kit::forms::nameOf(typeid(ОкноРегБ)), QStringLiteral("ОкноРег"));
    kit::Form* f = kit::forms::instance(QStringLiteral("ОкноРег"));
    EXPECT_NE(dynamic_cast<ОкноРегБ*>(f), nullptr);
    if (f) f->Unload();
}

TEST_F(Forms, UnloadDestroysAndTheNextReferenceLoadsAfresh)
{
    auto* first = &kit::form<ОкноПроба>();
    first->Show();
    first->Текст1.setText(QStringLiteral("изменено"));
    first->Unload();
    EXPECT_EQ(g_unloads, 1);
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("ОкноПроба")));
    EXPECT_EQ(m_ends, 1);  // the last window went: the program ends
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& again = kit::form<ОкноПроба>();
    EXPECT_EQ(again.Текст1.Text(), QStringLiteral("загружено"));
}

TEST_F(Forms, UnloadCanBeCancelledAndAHiddenWindowStaysLoaded)
{
    auto& f = kit::form<ОкноПроба>();
    f.keepOpen = true;
    f.Unload();
    EXPECT_TRUE(kit::forms::isLoaded(QStringLiteral("ОкноПроба")));
    f.keepOpen = false;
    f.Show();
    f.Hide();
    EXPECT_TRUE(kit::forms::isLoaded(QStringLiteral("ОкноПроба")));
    EXPECT_EQ(m_ends, 0);
}

TEST_F(Forms, EndRunsNoUnloadHandler)
{
    kit::form<ОкноПроба>().Show();
    kit::forms::End();
    EXPECT_EQ(g_unloads, 0);
    EXPECT_EQ(m_ends, 1);
    EXPECT_TRUE(kit::forms::ended());
    EXPECT_EQ(kit::forms::instance(QStringLiteral("ОкноПроба")), nullptr);
}

TEST_F(Forms, OuterSizeInTwipsRoundTrips)
{
    auto& f = kit::form<ОкноПроба>();
    for (int w : {7000, 7013, 6401, 12345}) {
        f.setWidth(w);
        EXPECT_EQ(f.Width(), w);
    }
    f.setHeight(3650);
    EXPECT_EQ(f.Height(), 3650);
    f.setHeight(1700);
    EXPECT_EQ(f.Height(), 1700);
    EXPECT_EQ(f.Width(), 12345);
}

// A command in the menu bar itself (a window whose menus have no items):
// clicking it runs its handler, and the bar keeps the window's outer size.
TEST_F(Forms, MenuBarCommandRunsItsHandler)
{
    auto& f = kit::form<ОкноПроба>();
    const int clientBefore = f.ScaleHeight();
    int runs = 0;
    kit::Menu* m = f.addCommand(QStringLiteral("Марки"), QStringLiteral("Марки"));
    m->Click = [&runs] { ++runs; };
    f.Show();
    EXPECT_EQ(f.findMenu(QStringLiteral("Марки")), m);
    EXPECT_FALSE(m->isSubmenu());
    EXPECT_EQ(m->Caption(), QStringLiteral("Марки"));
    EXPECT_LT(f.ScaleHeight(), clientBefore);

    auto* bar = f.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().first()->text(), QStringLiteral("Марки"));
    bar->actions().first()->trigger();
    EXPECT_EQ(runs, 1);
    m->setEnabled(false);
    EXPECT_FALSE(m->trigger());
    EXPECT_EQ(runs, 1);
}

// A menu's entries are made when it is first measured or opened; what the
// program set on them before holds then, and entries added later appear.
TEST_F(Forms, MenuEntriesKeepTheirStateUntilTheMenuOpens)
{
    auto& f = kit::form<ОкноПроба>();
    kit::Menu* file = f.addMenu(QStringLiteral("Файл"), QStringLiteral("&Файл"));
    kit::Menu* off =
        file->addItem(QStringLiteral("Выкл"), QStringLiteral("Выключено"), QKeySequence(QStringLiteral("Ctrl+M")));
    kit::Menu* hidden = file->addItem(QStringLiteral("Скрыто"), QStringLiteral("Скрыто"));
    kit::Menu* mark = file->addItem(QStringLiteral("Метка"), QStringLiteral("Отмечено"));
    file->addSeparator(QStringLiteral("черта"));
    kit::Menu* sub = file->addSubmenu(QStringLiteral("Ещё"), QStringLiteral("Ещё"));
    kit::Menu* inner = sub->addItem(QStringLiteral("Внутри"), QStringLiteral("Внутри"));
    int runs = 0;
    inner->Click = [&runs] { ++runs; };
    off->setEnabled(false);
    hidden->setVisible(false);
    mark->setChecked(true);
    mark->setCaption(QStringLiteral("Отмечено!"));
    f.Show();

    // Before the menu opens: the state is the program's, as Qt would give it.
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_FALSE(hidden->Enabled());  // hidden entries read as disabled
    EXPECT_TRUE(mark->Checked());
    EXPECT_TRUE(inner->trigger());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.findMenu(QStringLiteral("Внутри")), inner);

    auto* bar = f.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* menu = bar->actions().first()->menu();
    ASSERT_NE(menu, nullptr);
    menu->sizeHint();  // the bar measures a menu before it opens it
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->objectName(), QStringLiteral("Выкл"));
    EXPECT_EQ(
        entries[0]->text(),
        QStringLiteral("Выключено\t") + QKeySequence(QStringLiteral("Ctrl+M")).toString(QKeySequence::NativeText));
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_FALSE(entries[1]->isVisible());
    EXPECT_TRUE(entries[2]->isCheckable());
    EXPECT_TRUE(entries[2]->isChecked());
    EXPECT_EQ(entries[2]->text(), QStringLiteral("Отмечено!"));
    EXPECT_TRUE(entries[3]->isSeparator());
    ASSERT_NE(entries[4]->menu(), nullptr);
    EXPECT_EQ(entries[4]->menu()->title(), QStringLiteral("Ещё"));

    // Entries of the submenu are made as it opens; a click runs the handler.
    Q_EMIT entries[4]->menu()->aboutToShow();
    ASSERT_EQ(entries[4]->menu()->actions().size(), 1);
    entries[4]->menu()->actions().first()->trigger();
    EXPECT_EQ(runs, 2);

    // Changes and entries after the menu opened reach it at once.
    off->setEnabled(true);
    EXPECT_TRUE(entries[0]->isEnabled());
    kit::Menu* late = file->addItem(QStringLiteral("Позже"), QStringLiteral("Позже"));
    ASSERT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(menu->actions().last()->objectName(), QStringLiteral("Позже"));
    EXPECT_EQ(f.findMenu(QStringLiteral("Позже")), late);
}

TEST_F(Forms, OnTopIsRecordedWithoutShowingTheWindow)
{
    auto& f = kit::form<ОкноПроба>();
    f.setOnTop(true);
    EXPECT_TRUE(f.onTop());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.isVisible());
    f.setOnTop(false);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
}

// What a window manager is told decides its title buttons: no maximise
// hint without the maximise button, and a fixed window of one size only
// (the manager then offers no maximising at all), whether the window is
// set up before it shows or changed while it shows.
TEST_F(Forms, TheMaximiseButtonFollowsTheDesign)
{
    struct Case {
        int border;
        bool maxButton, shownFirst, hint, fixed;
    };
    using F = kit::Form;
    const Case cases[] = {
        {F::FixedSingle, false, false, false, true},
        {F::FixedSingle, true, false, false, true},  // a fixed window can't be maximised
        {F::FixedSingle, false, true, false, true},
        {F::FixedDialog, false, false, false, true},
        {F::Sizable, false, false, false, false},
        {F::Sizable, true, false, true, false},
        {F::Sizable, false, true, false, false},
        {F::Sizable, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.border << ", max " << c.maxButton << ", shown "
                                        << c.shownFirst);
        kit::Form f(QStringLiteral("ОкноКнопки"));
        f.setBorderStyle(kit::Form::Sizable);
        f.setMaxButton(true);
        if (c.shownFirst) f.Show();
        f.setBorderStyle(c.border);
        f.setMaxButton(c.maxButton);
        if (!c.shownFirst) f.Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(bool(f.windowFlags() & Qt::WindowMaximizeButtonHint), c.hint);
        ASSERT_NE(f.windowHandle(), nullptr);
        EXPECT_EQ(bool(f.windowHandle()->flags() & Qt::WindowMaximizeButtonHint), c.hint);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(f.minimumSize() == f.maximumSize(), c.fixed);
        // Maximised all the same (by the manager): undone at once.
        f.setWindowState(Qt::WindowMaximized);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.isMaximized(), c.hint);
        f.hide();
    }
}

TEST_F(Forms, NestedErrorReachesTheCodeThatCausedIt)
{
    auto& f = kit::form<ОкноПроба>();
    f.Текст1.Change = [] { kit::raise(kit::ErrDivByZero); };
    int caught = 0;
    kit::invoke(&f, [&] {
        try {
            f.Текст1.setText(QStringLiteral("ошибка"));
        } catch (const kit::RuntimeError& e) {
            caught = e.number();
        }
    });
    EXPECT_EQ(caught, kit::ErrDivByZero);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    // Uncaught, it is reported once by the window at the boundary.
    kit::invoke(&f, [&] { f.Текст1.setText(QStringLiteral("снова")); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Извините, но ..."));
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Уточните исходные данные!"));
    EXPECT_EQ(kit::msgcapture::pending().front().style, kit::vbInformation);
}

// A window that keeps count of the errors it reports.
class ОкноОшибок : public kit::Form {
public:
    explicit ОкноОшибок(const QString& name) : kit::Form(name) {}
    void reportUnhandledError(const kit::RuntimeError&) override { ++reported; }
    int reported = 0;
};

TEST_F(Forms, AnErrorFoundWhileAMessageBoxWaitsIsReportedByItsOwnWindow)
{
    ОкноОшибок a(QStringLiteral("ОкноА")), b(QStringLiteral("ОкноБ"));
    kit::MessageSink* sink = kit::setMessageSink(nullptr);  // a real box and its loop
    bool after = false;
    QTimer::singleShot(0, [&] {
        kit::invoke(&b, [] { kit::raise(kit::ErrDivByZero); });
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    kit::invoke(&a, [&] {
        kit::MsgBoxOver(&a, QStringLiteral("слово"), kit::vbOKOnly, QStringLiteral("Проба"));
        after = true;
    });
    kit::setMessageSink(sink);
    EXPECT_EQ(b.reported, 1);
    EXPECT_EQ(a.reported, 0);
    EXPECT_TRUE(after);  // the box's caller runs on, handed nothing
}

TEST(MessageBoxes, CapturedWithDefaultOrQueuedAnswers)
{
    kit::msgcapture::clear();
    EXPECT_EQ(kit::MsgBox(QStringLiteral("a"), kit::vbYesNo), kit::vbYes);
    EXPECT_EQ(kit::MsgBox(QStringLiteral("b"), kit::vbYesNo + kit::vbDefaultButton2), kit::vbNo);
    kit::msgcapture::queueAnswer(kit::vbCancel);
    EXPECT_EQ(kit::MsgBox(QStringLiteral("c"), kit::vbOKOnly), kit::vbOK);  // an OK box takes no answer
    EXPECT_EQ(kit::MsgBox(QStringLiteral("d"), kit::vbOKCancel), kit::vbCancel);
    auto& p = kit::msgcapture::pending();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].title, kit::programTitle());
    EXPECT_EQ(p[3].text, QStringLiteral("d"));
    kit::Beep();
    EXPECT_EQ(kit::msgcapture::beepCount(), 1);
    kit::msgcapture::clear();
}

TEST(SingleCopy, ASecondCopyIsDetected)
{
    QTemporaryDir dir;
    kit::setLockFolder(dir.path());
    EXPECT_FALSE(kit::anotherCopyRunning());
    EXPECT_FALSE(kit::anotherCopyRunning());  // this copy holds the lock
    kit::releaseCopyLock();
    QLockFile other(dir.filePath(QStringLiteral("torvin.lock")));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(kit::anotherCopyRunning());
    other.unlock();
    EXPECT_FALSE(kit::anotherCopyRunning());
    kit::releaseCopyLock();
}

// Sets environment variables for a test and puts them back after it.
class Environment {
public:
    void set(const char* name, const QByteArray& value)
    {
        keep(name);
        qputenv(name, value);
    }
    void unset(const char* name)
    {
        keep(name);
        qunsetenv(name);
    }
    ~Environment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second.isNull()) qunsetenv(it->first);
            else qputenv(it->first, it->second);
        }
    }

private:
    void keep(const char* name) { m_saved.emplace_back(name, qgetenv(name)); }
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// Another user's lock, where a user without a runtime folder of their own
// would once have looked (the shared temporary folder, a runtime folder
// another user made in it), or in a runtime folder that is not the user's,
// never stops the start; the user's own copy still does.
TEST(SingleCopy, ALockOfAnotherUserStopsNothing)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may plant a file as another user";
    QTemporaryDir shared;
    const QByteArray s = QFile::encodeName(shared.path());
    ASSERT_EQ(::chmod(s.constData(), 01777), 0);
    const QString runtime = shared.filePath(QStringLiteral("runtime-root"));
    ASSERT_TRUE(QDir().mkdir(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
    // Locks held by a live process, given to the other user.
    std::vector<std::unique_ptr<QLockFile>> planted;
    for (const QString& folder : {shared.path(), runtime}) {
        const QString path = QDir(folder).filePath(QStringLiteral("torvin.lock"));
        planted.push_back(std::make_unique<QLockFile>(path));
        ASSERT_TRUE(planted.back()->tryLock(0));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    // A home of root's own, in the sticky temporary folder.
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkdir(home.filePath(QStringLiteral("data"))));
    Environment env;
    env.set("TMPDIR", s);
    env.set("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    env.unset("XDG_RUNTIME_DIR");
    kit::setLockFolder(QString());
    EXPECT_FALSE(kit::anotherCopyRunning()) << "no runtime folder";
    kit::releaseCopyLock();
    env.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    EXPECT_FALSE(kit::anotherCopyRunning()) << "a runtime folder of another user";
    kit::releaseCopyLock();

    // The user's own copy holds its lock in the per-user data folder.
    QLockFile own(QDir(kit::userDataFolder()).filePath(QStringLiteral("torvin.lock")));
    ASSERT_TRUE(own.tryLock(0));
    EXPECT_TRUE(kit::anotherCopyRunning());
    own.unlock();
    EXPECT_FALSE(kit::anotherCopyRunning());
    kit::releaseCopyLock();
    // The tests after this one share the user's folders with other test
    // processes: a lock folder of this test's own, gone with it.
    kit::setLockFolder(home.path());
}

}  // namespace

#include "kit/app.h"
#include "kit/form.h"
#include "kit/picture.h"
#include "kit/style.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// What a font is matched by; underlining draws over the same letters.
using FontKey = std::tuple<QString, int, int, bool>;
FontKey keyOf(const QFont& f) { return {f.family(), f.pixelSize(), f.weight(), f.italic()}; }

QString describe(const std::set<FontKey>& keys)
{
    QStringList out;
    for (const auto& [family, pixels, weight, italic] : keys)
        out << QStringLiteral("%1 %2px weight %3%4").arg(family).arg(pixels).arg(weight).arg(italic ? " italic" : "");
    return out.join(QStringLiteral("; "));
}

std::set<FontKey> g_drawnWith;

}  // namespace

// The list made ready after start-up is the fonts the windows use, on their
// controls and in their pictures: one missing is matched in the middle of a
// window's first paint, one no window uses is work and memory for nothing.
TEST(FontsAhead, TheListIsTheFontsTheWindowsUse)
{
    std::set<FontKey> used;
    for (const QString& name : kit::forms::classNames()) {
        kit::Form* f = kit::forms::instance(name);
        ASSERT_NE(f, nullptr) << qPrintable(name);
        f->Show();
        QApplication::processEvents();
        // The window may have gone at its load (a message, say).
        if (!kit::forms::isLoaded(name)) continue;
        used.insert(keyOf(f->font()));
        for (const QWidget* w : f->findChildren<QWidget*>()) used.insert(keyOf(w->font()));
        kit::forms::unloadAllSilently();
    }
    const std::set<FontKey> onControls = used;
    // Every picture drawn afresh, with the fonts it asks for recorded.
    kit::trimPictureCache(0);
    g_drawnWith.clear();
    kit::setFontRecorder([](const QFont& f) { g_drawnWith.insert(keyOf(f)); });
    for (const QString& id : kit::pictureIds()) kit::picture(id).pixmap();
    kit::setFontRecorder(nullptr);
    used.insert(g_drawnWith.begin(), g_drawnWith.end());
    std::set<FontKey> listed, figuresOnControls;
    for (const kit::FontUse& u : kit::fontsAhead()) {
        const FontKey k = keyOf(kit::font(QString::fromUtf8(u.family), u.points, u.bold, u.italic));
        listed.insert(k);
        // A control's Russian letters are drawn ahead; only pictures' fonts
        // may leave them out.
        if (u.figuresOnly && onControls.count(k)) figuresOnControls.insert(k);
    }
    std::set<FontKey> missing, unused;
    for (const FontKey& k : used)
        if (!listed.count(k)) missing.insert(k);
    for (const FontKey& k : listed)
        if (!used.count(k)) unused.insert(k);
    EXPECT_TRUE(missing.empty()) << "used but not listed: " << qPrintable(describe(missing));
    EXPECT_TRUE(unused.empty()) << "listed but unused: " << qPrintable(describe(unused));
    EXPECT_EQ(listed.size(), kit::fontsAhead().size()) << "a font listed twice";
    EXPECT_TRUE(figuresOnControls.empty()) << "figures only, but on controls: " << qPrintable(describe(figuresOnControls));
}

// Once started, the fonts are all made ready while the loop has nothing else
// to do: each turn makes one ready and brings the loop round for the next,
// with no event from outside; what was to follow them runs.
TEST(FontsAhead, AllReadyWhileTheLoopIdles)
{
    ASSERT_FALSE(kit::fontsAhead().empty());
    bool then = false;
    kit::loadFontsAhead([&] { then = true; });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (kit::fontsAheadLoaded()) loop.quit();
    });
    // Long after the few milliseconds the fonts take, short of a test's patience.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // Checked only once a second, so that the loop waits between.
    poll.start(1000);
    loop.exec();
    EXPECT_TRUE(kit::fontsAheadLoaded());
    EXPECT_TRUE(then);
}

// Pictures registered at start are entered when a look-up first needs them:
// a look-up runs no group it has no need of, and what it finds is what an
// eager registration would have found. The registrations here are made as
// the test runs (the kit's start has run every group of its own already,
// looking for the program's icon), in the order a start makes them.
#include "kit/picture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <map>
#include <string>

namespace {

std::map<std::string, int> g_runs;

QPixmap filled(QColor colour)
{
    QPixmap p(3, 2);
    p.fill(colour);
    return p;
}

QColor colourOf(const QString& id) { return kit::picture(id).pixmap().toImage().pixelColor(0, 0); }

TEST(PictureRegistry, ALookUpRunsOnlyTheGroupsItNeedsAndFindsWhatTheyRegister)
{
    static const kit::PictureRegistration single(QStringLiteral("registry-test-single"),
                                                 [] { return filled(Qt::red); });
    static const kit::PictureGroup named(
        [] {
            ++g_runs["named"];
            kit::registerPicture(QStringLiteral("registry-test-named.a"), [] { return filled(Qt::green); });
            kit::registerPicture(QStringLiteral("registry-test-named.b"), [] { return filled(Qt::blue); });
        },
        "registry-test-named.");
    static const kit::PictureGroup first([] {
        ++g_runs["first"];
        kit::registerPicture(QStringLiteral("registry-test-first"), [] { return filled(Qt::yellow); });
        kit::registerPicture(QStringLiteral("registry-test-replaced"), [] { return filled(Qt::cyan); });
    });
    static const kit::PictureGroup second([] {
        ++g_runs["second"];
        kit::registerPicture(QStringLiteral("registry-test-second"), [] { return filled(Qt::magenta); });
    });

    EXPECT_EQ(colourOf(QStringLiteral("registry-test-single")), QColor(Qt::red));
    EXPECT_TRUE(g_runs.empty());

    // An id with a group's beginning runs that group, and no other.
    EXPECT_EQ(colourOf(QStringLiteral("registry-test-named.b")), QColor(Qt::blue));
    EXPECT_EQ(g_runs, (std::map<std::string, int>{{"named", 1}}));

    // A picture registered after them replaces theirs, even one whose group
    // had not run yet.
    kit::registerPicture(QStringLiteral("registry-test-replaced"), [] { return filled(Qt::black); });
    EXPECT_EQ(g_runs.count("first"), 0u);

    // The others in turn until one has the id.
    EXPECT_EQ(colourOf(QStringLiteral("registry-test-first")), QColor(Qt::yellow));
    EXPECT_EQ(g_runs, (std::map<std::string, int>{{"named", 1}, {"first", 1}}));
    EXPECT_EQ(colourOf(QStringLiteral("registry-test-replaced")), QColor(Qt::black));

    // An id nobody registered runs the rest, each once, and finds nothing.
    EXPECT_TRUE(kit::picture(QStringLiteral("registry-test-nobody")).isNull());
    EXPECT_TRUE(kit::drawPictureAfresh(QStringLiteral("registry-test-nobody")).isNull());
    EXPECT_EQ(g_runs, (std::map<std::string, int>{{"named", 1}, {"first", 1}, {"second", 1}}));

    // Every id is listed, and each draws its own picture.
    const QStringList ids = kit::pictureIds();
    const std::map<QString, QColor> expected = {
        {QStringLiteral("registry-test-single"), Qt::red},      {QStringLiteral("registry-test-named.a"), Qt::green},
        {QStringLiteral("registry-test-named.b"), Qt::blue},    {QStringLiteral("registry-test-first"), Qt::yellow},
        {QStringLiteral("registry-test-second"), Qt::magenta}, {QStringLiteral("registry-test-replaced"), Qt::black},
    };
    for (const auto& [id, colour] : expected) {
        EXPECT_TRUE(ids.contains(id)) << id.toStdString();
        EXPECT_EQ(kit::drawPictureAfresh(id).toImage().pixelColor(0, 0), colour) << id.toStdString();
    }
    EXPECT_EQ(g_runs, (std::map<std::string, int>{{"named", 1}, {"first", 1}, {"second", 1}}));
}

TEST(PictureRegistry, AnIdRegisteredTwiceAtStartIsTold)
{
    static const kit::PictureRegistration once(QStringLiteral("registry-test-once"), [] { return filled(Qt::red); });
    static const kit::PictureRegistration twice(QStringLiteral("registry-test-twice"),
                                                [] { return filled(Qt::red); });
    static const kit::PictureGroup again(
        [] { kit::registerPicture(QStringLiteral("registry-test-twice"), [] { return filled(Qt::green); }); });
    const QStringList told = kit::picturesRegisteredTwiceAtStart();
    EXPECT_TRUE(told.contains(QStringLiteral("registry-test-twice")));
    EXPECT_FALSE(told.contains(QStringLiteral("registry-test-once")));
    // The later one stands, as when they were entered at once.
    EXPECT_EQ(colourOf(QStringLiteral("registry-test-twice")), QColor(Qt::green));
}

}  // namespace

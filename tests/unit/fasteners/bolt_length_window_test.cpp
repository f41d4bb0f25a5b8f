// What the scenarios cannot see of the bolt length window: which thumbnail
// is framed, and that each drawing fits its place.
#include "fasteners/bolt_length_window.h"
#include "testing/user.h"
#include "fasteners/bolt_length_pictures.h"
#include "kit/form.h"
#include "kit/picture.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <utility>

namespace {

// Opens the bolt length window by its registered name for each test and unloads the forms
// afterwards. One test clicks the two small joint images and reads which of them has the border;
// the other compares the pixel size of each drawing with the image that holds it. Both reach the
// window's controls through w, which SetUp fills.
struct BoltLengthWindowTest : testing::Test {
    void SetUp() override
    {
        kit::Form* f = kit::forms::instance(QStringLiteral("raschet_bolt"));
        // A fatal failure here makes GoogleTest skip the test body, so no test goes through a null
        // w; TearDown still runs.
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        w = static_cast<BoltLengthWindow*>(f);
    }
    void TearDown() override { kit::forms::unloadAllSilently(); }
    BoltLengthWindow* w = nullptr;
};

TEST_F(BoltLengthWindowTest, TheChosenJointsThumbnailIsFramed)
{
    // The frame is on the first image before any click.
    EXPECT_TRUE(w->Изображение3.Border());
    EXPECT_FALSE(w->Изображение4.Border());
    kit::drive::userClick(w->Изображение4);
    EXPECT_FALSE(w->Изображение3.Border());
    EXPECT_TRUE(w->Изображение4.Border());
    // Clicking back shows that the frame moves both ways.
    kit::drive::userClick(w->Изображение3);
    EXPECT_TRUE(w->Изображение3.Border());
    EXPECT_FALSE(w->Изображение4.Border());
}

// Each drawing fills its image's place exactly: nothing cut, nothing scaled.
TEST_F(BoltLengthWindowTest, SketchesFitTheirPlaces)
{
    namespace pic = fasteners::pictures;
    const std::pair<kit::Image*, QString> места[] = {{&w->Изображение2, pic::болтВГнездо},
                                                     {&w->Изображение1, pic::болтСквозь},
                                                     {&w->Изображение3, pic::болтВГнездоМалая},
                                                     {&w->Изображение4, pic::болтСквозьМалая}};
    for (const auto& [место, id] : места)
        EXPECT_EQ(kit::picture(id).pixmap().size(), место->size()) << id.toStdString();
}

}  // namespace

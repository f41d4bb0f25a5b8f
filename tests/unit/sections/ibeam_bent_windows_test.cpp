// What the scenarios cannot see of the I-beam and bent-section windows: sizes and on-top.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"

#include <gtest/gtest.h>

namespace {

struct IBeamWindows : testing::Test {
    // Runs after each test even when an assertion has ended it early, so open forms and captured
    // messages do not reach the next test.
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

TEST_F(IBeamWindows, SizesAndOnTop)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"Dwutawr_1", 5640, 3570}, {"Dwutawr_2", 5565, 4470}, {"Dwutawr_3", 5580, 5250},
                          {"Форма25", 5865, 5280},   {"Форма42", 5100, 6060},   {"Primer_o", 7665, 7125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the names are Cyrillic, hence the conversion from UTF-8.
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.name));
        ASSERT_NE(f, nullptr);
        // The tolerance is 15 units either way, so a width of 5640 accepts 5625 to 5655.
        EXPECT_NEAR(f->ScaleWidth(), c.width, 15);
        EXPECT_NEAR(f->ScaleHeight(), c.height, 15);
        EXPECT_TRUE(f->onTop());
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
    }
}

}  // namespace

// What the cutting window keeps of its figures: a figure typed stays as
// typed, a computed box that becomes typed keeps its unrounded value only
// while it shows what was computed, and a box that becomes computed shows
// its figure until it is computed.
#include "machining/kept_figures.h"

#include <gtest/gtest.h>

namespace cutting = machining::cutting;
using cutting::KeptFigures;
using cutting::Units;

namespace {

// Two boxes, named by their addresses; the feed is given for each
// operation apart.
const char feedBox = 0, raBox = 0;
constexpr KeptFigures::Box kFeed = &feedBox, kRa = &raBox;
constexpr KeptFigures::Slot kFeedOfTurning{kFeed, 0}, kFeedOfMilling{kFeed, 2}, kRaGiven{kRa};

kit::Rational exactly(double x) { return kit::Rational(x); }

TEST(CuttingKeptFigures, ATypedFigureIsKeptAsTypedInItsUnits)
{
    KeptFigures kept;
    EXPECT_EQ(kept.given(kFeedOfTurning).text, "");
    kept.typed(kFeedOfTurning, "0,2", Units::Inch);
    EXPECT_EQ(kept.given(kFeedOfTurning).text, "0,2");
    EXPECT_EQ(kept.given(kFeedOfTurning).units, Units::Inch);
    EXPECT_FALSE(kept.given(kFeedOfTurning).exact);
    // each given figure its own: milling's feed is not turning's
    EXPECT_EQ(kept.given(kFeedOfMilling).text, "");

    // typed over a figure taken from a computed one: the typed digits hold
    kept.computed(kFeed, "0,25", exactly(0.2500001));
    kept.becomeTyped(kFeed, kFeedOfTurning, "0,25", Units::Metric);
    ASSERT_EQ(kept.given(kFeedOfTurning).exact, exactly(0.2500001));
    kept.typed(kFeedOfTurning, "0,25", Units::Metric);
    EXPECT_FALSE(kept.given(kFeedOfTurning).exact);
}

// A figure computed exactly (a pitch of threads per inch) is kept so, not
// as the double nearest it.
TEST(CuttingKeptFigures, AFigureComputedExactlyIsGivenExactly)
{
    KeptFigures kept;
    const kit::Rational third = kit::fraction(1, 3);
    kept.computed(kFeed, "0,333", third);
    kept.becomeTyped(kFeed, kFeedOfTurning, "0,333", Units::Inch);
    ASSERT_TRUE(kept.given(kFeedOfTurning).exact);
    EXPECT_EQ(*kept.given(kFeedOfTurning).exact, third);
    EXPECT_NE(*kept.given(kFeedOfTurning).exact, exactly(1.0 / 3));
}

TEST(CuttingKeptFigures, AComputedBoxBecomingTypedKeepsItsValueUnroundedOnlyWhileItShowsIt)
{
    struct Case {
        const char* shown;
        bool waited;
        const char* given;
        std::optional<kit::Rational> exact;
    } const cases[] = {
        // shows the figure computed: it is given as computed, unrounded
        {"1,604", false, "1,604", exactly(1.6037507477489605)},
        // the user changed it meanwhile: what was typed holds
        {"1,7", false, "1,6", std::nullopt},
        // it was computed, then waited showing what it was given before: the
        // figure shown is not the one computed
        {"1,604", true, "1,6", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        KeptFigures kept;
        kept.typed(kRaGiven, "1,6", Units::Metric);
        kept.computed(kRa, "1,604", exactly(1.6037507477489605));
        if (c.waited) kept.becomeComputed(kRa, true);
        kept.becomeTyped(kRa, kRaGiven, c.shown, Units::Metric);
        EXPECT_EQ(kept.given(kRaGiven).text, c.given);
        EXPECT_EQ(kept.given(kRaGiven).exact, c.exact);
        EXPECT_FALSE(kept.waits(kRa));
    }
}

TEST(CuttingKeptFigures, ABoxBecomingComputedShowsItsFigureUntilItIsComputed)
{
    KeptFigures kept;
    kept.becomeComputed(kFeed, true);
    EXPECT_TRUE(kept.waits(kFeed));
    // not computable yet: it keeps showing its figure
    EXPECT_FALSE(kept.notComputed(kFeed));
    kept.computed(kFeed, "0,25", exactly(0.25));
    EXPECT_FALSE(kept.waits(kFeed));
    // once computed, a box that cannot be computed is emptied, and what it
    // showed is no longer its figure
    EXPECT_TRUE(kept.notComputed(kFeed));
    kept.becomeTyped(kFeed, kFeedOfTurning, "0,25", Units::Metric);
    EXPECT_FALSE(kept.given(kFeedOfTurning).exact);

    // an empty box has nothing to show while it waits
    kept.becomeComputed(kFeed, false);
    EXPECT_TRUE(kept.notComputed(kFeed));

    // started afresh (another operation), it waits no more
    kept.becomeComputed(kFeed, true);
    kept.restart(kFeed);
    EXPECT_TRUE(kept.notComputed(kFeed));
}

TEST(CuttingKeptFigures, AFigureComputedAndForgottenIsNotTakenAsGiven)
{
    for (const bool forget : {false, true}) {
        KeptFigures kept;
        kept.computed(kFeed, "0,25", exactly(0.25));
        if (forget) kept.forgetComputed(kFeed);
        kept.becomeTyped(kFeed, kFeedOfMilling, "0,25", Units::Inch);
        EXPECT_EQ(kept.given(kFeedOfMilling).exact,
                  forget ? std::nullopt : std::optional<kit::Rational>(exactly(0.25)));
        EXPECT_EQ(kept.given(kFeedOfMilling).text, forget ? "" : "0,25");
        // the given figure is the feed of the operation, not the box's
        EXPECT_EQ(kept.given(kFeedOfTurning).text, "");
    }
}

}  // namespace

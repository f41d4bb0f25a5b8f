// The bad-input sweep: every registered window is opened, every text box and
// editable combo box is given each text of a corpus of bad inputs (set as
// code would, typed key by key, and pasted, dropped and committed by every
// route a user has), and every button, option,
// check box, picture, label and list item is clicked, every box
// double-clicked. The program must not crash, must show no message box with
// a title the program does not use, and must never show "inf", "nan" or a
// negative zero in a box. Then the passes over what a failure leaves and the
// limits a part keeps. The engine is sweep_engine.h; what belongs to one
// window, in its area's file, <area>_sweep_test.cpp.
//
// TORVIN_SWEEP_WINDOWS=Name1,Name2 limits the sweep to those windows;
// TORVIN_SWEEP_EXCEPT=Name1,Name2 leaves those out (ctest sweeps each folder's
// windows in a process of its own, and the rest in one more);
// TORVIN_SWEEP_SAMPLE=n gives each input every n-th of its values only (the
// sanitizer build's entries set it).
#include "sweep_engine.h"

#include <gtest/gtest.h>

namespace sweep {
namespace {

TEST(BadInputSweep, AListTextOfNoItemLeavesNoResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    listTextPass(names);
}

TEST(BadInputSweep, AFailedInputLeavesNoEarlierResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    failedInputPass(names);
}

TEST(BadInputSweep, ARangeMessageLeavesNoEarlierResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    rangePass(names);
}

TEST(BadInputSweep, NoResultAPartCannotHave)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    impossiblePass(names);
}

TEST(BadInputSweep, NoEditedBlankSmallerThanItsParts)
{
    if (!editedBlankPass(windowsToSweep())) GTEST_SKIP() << "no window with a theoretical blank to sweep";
}

TEST(BadInputSweep, TwoInputsKeepTheirLimitsTogether)
{
    if (!pairsPass(windowsToSweep())) GTEST_SKIP() << "no window with two inputs held together to sweep";
}

TEST(BadInputSweep, NoWindowBreaksOnBadInput)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    badInputPass(names);
}

}  // namespace
}  // namespace sweep

// The style draws with one palette for each set of colours, whatever object
// a control holds: a window opened again draws under the keys it drew with
// before, and the style's cache of drawings keeps no keys of windows gone.
#include "kit/app.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

namespace {

TEST(ProgramStyle, OnePaletteForEachSetOfColours)
{
    QPalette a;
    a.setColor(QPalette::Base, QColor(255, 255, 192));
    QPalette b;  // another object, the same colours
    b.setColor(QPalette::Base, QColor(255, 255, 192));
    ASSERT_NE(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(kit::drawingPalette(a).cacheKey(), kit::drawingPalette(b).cacheKey());
    QPalette c = b;
    c.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
    EXPECT_NE(kit::drawingPalette(c).cacheKey(), kit::drawingPalette(a).cacheKey());
    EXPECT_EQ(kit::drawingPalette(c).color(QPalette::Disabled, QPalette::Text), QColor(1, 2, 3));
}

// The menu bar's extension button, made with every bar and shown only on one
// too narrow for its menus, carries the style's own icon: what the program's
// style hands it (made when first drawn) draws as Fusion's does, at each
// size Fusion has.
TEST(ProgramStyle, TheMenuBarsExtensionButtonShowsTheStylesIcon)
{
    QMenuBar bar;
    const auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(button, nullptr);
    const QIcon shown = button->icon();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), expected.availableSizes());
    for (const int size : {16, 32}) {
        const QImage a = shown.pixmap(size).toImage(), b = expected.pixmap(size).toImage();
        EXPECT_FALSE(a.isNull()) << size;
        EXPECT_EQ(a, b) << size;
    }
}

}  // namespace

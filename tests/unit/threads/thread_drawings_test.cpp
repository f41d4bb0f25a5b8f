// The thread drawings: the sizes the windows lay their labels out for, both
// sides of a kind alike, and every value label of a window inside its drawing.
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/picture.h"
#include "threads/profile_drawings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

using namespace threads::drawings;

namespace {

// Counts the pixels darker than grey 100 of 255; each comparison adds 0 or 1.
int darkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 100;
    return n;
}

}  // namespace

TEST(ThreadDrawings, SizesOfBothSides)
{
    // Each kind is given by the function that names its picture for a side. The member's type also
    // picks the right function for round, should the C library's be visible too.
    const struct {
        QString (*id)(Side);
        int w, h;
    } kinds[] = {
        {metric, 228, 128}, {trapezoid, 192, 161}, {buttress, 198, 149}, {buttress45, 217, 126}, {round, 233, 127},
    };
    for (const auto& k : kinds) {
        for (Side side : {Side::Bolt, Side::Nut}) {
            const kit::Picture p = kit::picture(k.id(side));
            SCOPED_TRACE(p.id().toStdString());
            ASSERT_FALSE(p.isNull());
            EXPECT_EQ(p.width(), k.w);
            EXPECT_EQ(p.height(), k.h);
            // A picture of the right size could still be blank; over 500 dark pixels show that
            // something is drawn on it.
            EXPECT_GT(darkPixels(p.pixmap().toImage()), 500);
        }
        // Both sides have the same size, so only their pixels can tell them apart; one picture
        // served for both would fail here.
        EXPECT_NE(kit::picture(k.id(Side::Bolt)).pixmap().toImage(), kit::picture(k.id(Side::Nut)).pixmap().toImage());
    }
    // The taper joint is a single picture without a side, and its size alone is checked.
    const kit::Picture joint = kit::picture(metricTaperJoint());
    EXPECT_EQ(joint.width(), 322);
    EXPECT_EQ(joint.height(), 170);
}

TEST(ThreadDrawings, ValueLabelsStandInsideTheirDrawing)
{
    // The drawing, its labels, and the diameter list whose largest sizes give
    // the longest texts.
    const struct {
        const char* window;
        const char* drawing;
        std::vector<const char*> labels;
        const char* sizes;
    } windows[] = {
        {"Rez_metr", "Рисунок1", {"h", "D1", "D2", "D3", "P", "RR"}, "N"},
        {"Rez_metr_pr", "Рисунок1", {"h", "D1", "D2", "D3", "P", "Метка3"}, "Список1"},
        {"Rez_Trap",
         "Рисунок4",
         {"Метка11", "Метка12", "Метка13", "Метка14", "Метка15", "Метка16", "Метка17"},
         "Список2"},
        {"Rez_upor", "Рисунок6", {"Метка27", "Метка28", "Метка29", "Метка31", "Метка30"}, "Список4"},
        {"Rez_up45", "Рисунок1", {"Метка2", "Метка3", "Метка4", "Метка5", "Метка6", "Метка9"}, "Список1"},
        {"Rez_krug", "Рисунок1", {"Метка1", "Метка2", "Метка3", "Метка4", "Метка5"}, "Список1"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(w.window));
        ASSERT_NE(f, nullptr);
        f->Show();
        // Lets the pending show and layout events run, so that the geometry read below is that of
        // the shown window.
        QApplication::processEvents();
        kit::Control* drawing = kit::findControl(*f, QString::fromUtf8(w.drawing));
        ASSERT_NE(drawing, nullptr);
        // The cast gives null for a control of another type as well as for one not found, so a
        // single check covers both.
        auto* sizes = dynamic_cast<kit::ListBox*>(kit::findControl(*f, QString::fromUtf8(w.sizes)));
        ASSERT_NE(sizes, nullptr);
        // The item chosen at the start, the fourth from the end and the last: of 64 items, 60 and
        // 63. The starting index is read once, before the loop changes the selection, and the list
        // needs at least four items.
        for (int item : {sizes->ListIndex(), sizes->ListCount() - 4, sizes->ListCount() - 1}) {
            sizes->setListIndex(item);
            for (const char* name : w.labels) {
                SCOPED_TRACE(std::string(name) + " at " + sizes->Text().toStdString());
                auto* label = dynamic_cast<kit::Label*>(kit::findControl(*f, QString::fromUtf8(name)));
                ASSERT_NE(label, nullptr);
                // A label's geometry is measured from its parent, so the comparison with the
                // drawing's rectangle at 0, 0 holds only if the drawing is that parent.
                EXPECT_EQ(label->parentWidget(), drawing->widget());
                EXPECT_TRUE(QRect(QPoint(0, 0), drawing->widget()->size()).contains(label->geometry()));
                // The label's text fits its box.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->Caption()), label->width());
            }
        }
    }
    // The windows were opened by name and outlive the loop, so they are unloaded here and none
    // stays open for the tests that follow.
    kit::forms::unloadAllSilently();
}

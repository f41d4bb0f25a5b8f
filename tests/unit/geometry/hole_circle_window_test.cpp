// The holes window as the user sees it: every box holds its figure whole,
// the typed ones at the longest figures of their ranges to the table's
// thousandths and the chord at its longest, and every row of the table
// keeps each field in its column with a blank before it and shows whole in
// the list, on a circle at the least angular pitch too, on a line and in a
// turned grid.
#include "geometry/hole_circle_window.h"
#include "box_room.h"
#include "shown_window.h"

#include "testing/user.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using HoleCircleWindowTest = CommaWindowsTest;
using W = HoleCircleWindow;

struct Typed {
    kit::TextBox W::*box;
    const char* text;
};

void enter(W& w, const std::vector<Typed>& typed)
{
    for (const Typed& t : typed) (w.*t.box).setText(QString::fromUtf8(t.text));
    QApplication::processEvents();
}

void expectEveryBoxWhole(W& w)
{
    w.Комманда2.setFocus();
    for (kit::TextBox* box : {&w.Текст1, &w.Ряды, &w.Столбцы, &w.Текст2, &w.Текст3, &w.Текст7, &w.Шаг, &w.ШагX, &w.ШагY,
                              &w.Угол, &w.УголСетки, &w.Текст4, &w.Текст5, &w.X0, &w.Y0, &w.Текст6}) {
        if (!box->isVisibleTo(&w)) continue;
        EXPECT_TRUE(fits(*box, box->Text())) << box->name().toStdString() << " " << box->Text().toStdString();
        EXPECT_EQ(box->shownText(), box->Text()) << box->name().toStdString();
    }
}

// Each field right in its column with a blank before it, the header's
// columns; the row whole in the list's width as its font draws it.
void expectRowsWhole(W& w, const QList<int>& columns, int rows)
{
    const QStringList items = w.Список1.items();
    ASSERT_EQ(items.size(), rows);
    const int width = std::accumulate(columns.begin(), columns.end(), 0);
    ASSERT_EQ(w.Метка7.Caption().size(), width);
    const QFontMetrics fm(w.Список1.font());
    const int room = w.Список1.viewport()->width();
    for (const QString& row : items) {
        ASSERT_EQ(row.size(), width) << row.toStdString();
        for (int at = 0; const int column : columns) {
            EXPECT_EQ(row[at], u' ') << row.toStdString();
            at += column;
        }
        EXPECT_LE(fm.horizontalAdvance(row), room) << row.toStdString();
    }
}

TEST_F(HoleCircleWindowTest, EveryFigureWholeInItsBoxAndColumn)
{
    const QList<int> circle{4, 12, 15, 15}, line{4, 15, 15}, grid{4, 6, 9, 15, 15};
    struct Case {
        const char* name;
        kit::OptionButton W::*layout;
        std::vector<kit::OptionButton W::*> options;
        std::vector<Typed> typed;
        QList<int> columns;
        int rows;
        const char* chord;
    } const cases[] = {
        // the longest chord, the diameter's; the centre and first angle at
        // their longest
        {"two holes across the widest circle", &W::ПоОкружности, {},
         {{&W::Текст1, "2"}, {&W::Текст2, "9999,999"}, {&W::Текст3, "-359,999"}, {&W::Текст4, "-9999,999"},
          {&W::Текст5, "-9999,999"}},
         circle, 2, "9999,999"},
        {"the widest pitch on an arc", &W::ПоОкружности, {},
         {{&W::Текст1, "2"}, {&W::Текст2, "9999,999"}, {&W::Текст7, "179,999"}, {&W::Текст4, "9999,999"}},
         circle, 2, "9999,999"},
        // 360 holes a thousandth of a degree apart, from 12 o'clock either
        // way, across 0°
        {"the least angular pitch", &W::ПоОкружности, {},
         {{&W::Текст1, "360"}, {&W::Текст2, "10000"}, {&W::Текст7, "0,001"}, {&W::Текст3, "359,9"}},
         circle, 360, "0,087"},
        {"the least angular pitch clockwise from 12 o'clock", &W::ПоОкружности, {&W::Опция2, &W::Опция4},
         {{&W::Текст1, "360"}, {&W::Текст2, "10000"}, {&W::Текст7, "0,001"}, {&W::Текст3, "0,1"},
          {&W::Текст4, "-9999,999"}},
         circle, 360, "0,087"},
        {"the longest line", &W::ПоПрямой, {},
         {{&W::Текст1, "360"}, {&W::Шаг, "9999,999"}, {&W::Угол, "-359,999"}, {&W::X0, "-9999,999"},
          {&W::Y0, "-9999,999"}},
         line, 360, nullptr},
        {"the widest turned grid", &W::Сеткой, {},
         {{&W::Ряды, "18"}, {&W::Столбцы, "20"}, {&W::ШагX, "9999,999"}, {&W::ШагY, "9999,999"},
          {&W::УголСетки, "-359,999"}, {&W::X0, "-9999,999"}, {&W::Y0, "9999,999"}},
         grid, 360, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = shown<W>("Окружность");
        kit::drive::userClick(w.*c.layout);
        for (kit::OptionButton W::*o : c.options) kit::drive::userClick(w.*o);
        enter(w, c.typed);
        EXPECT_TRUE(kit::msgcapture::pending().empty());
        if (c.chord) {
            EXPECT_EQ(w.Текст6.Text(), QString::fromUtf8(c.chord));
        }
        expectEveryBoxWhole(w);
        expectRowsWhole(w, c.columns, c.rows);
        kit::forms::unloadAllSilently();
    }
}

}  // namespace

// The blank, forging and eccentric windows' refusals as the user meets them:
// one message that names the input, the focus in that input, and none of
// the results it stops left standing.
#include "blanks/bar_blank_window.h"
#include "testing/user.h"
#include "blanks/eccentric_window.h"
#include "blanks/forging_window.h"
#include "blanks/sheet_blank_window.h"
#include "blanks/sheet_disc_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "shown_window.h"

#include <QApplication>

#include <vector>

namespace {

using BlankRefusals = WindowsTest;

// A table's decimals in the locale's own sign.
QString loc(const char* t) { return QString::fromUtf8(t).replace(QLatin1Char(','), kit::decimalSign()); }

// A text set as code sets it (its change handler runs), or a click.
struct Step {
    // Looked up by name in the open window and compared with nothing else, so a misspelt name
    // stops the test at the null check.
    const char* control;
    const char* text;  // null: a click
};

// One scenario: a window, the steps taken in it, and the three things a refusal must leave behind.
// The steps before the last must raise no message; the last must raise exactly one.
struct Case {
    const char* window;
    // Must not be empty, since the test takes back() of it.
    std::vector<Step> steps;  // the last one is refused
    const char* message;
    // Compared with the object name of the widget that holds the application's focus.
    const char* focus;
    // Text boxes that must read empty after the refusal. The list depends on the button: in
    // Форма54 a refusal by Комманда3 also lists Текст7, while one by Комманда2 leaves it out, as
    // that box then holds the blank being judged.
    std::vector<const char*> emptied;
};

const char* const исходные = "Уточните исходные данные!";
const char* const вЗаготовке = "Уточните количество деталей в заготовке, оно должно быть от 1 до 100000!";
// For a count with a fraction, such as 2,5 or 0,5. A whole number out of range, such as 0 or
// 100001, gets the text above instead.
const char* const вЗаготовкеЦелым =
    "Уточните количество деталей в заготовке, оно должно быть целым числом от 1 до 100000!";
const char* const вПоковкеЦелым = "Уточните количество деталей в поковке, оно должно быть целым числом от 1 до 100000!";
const char* const вПоковке = "Уточните количество деталей в поковке, оно должно быть от 1 до 100000!";
// The 25 is half of the diameter 50 that its case types, so the text suits that diameter only.
const char* const эксцентрик = "Уточните величину эксцентрика, она должна быть менее 25, половины диаметра детали!";

// A part and its computed blank or forging, for the cases that edit it.
const std::vector<Step> пруток = {{"Текст2", "30"}, {"Текст3", "100"}, {"Комманда3", nullptr}};
const std::vector<Step> лист = {{"Текст1", "10"}, {"Текст2", "100"}, {"Текст3", "300"}, {"Комманда3", nullptr}};
const std::vector<Step> диск = {{"Текст1", "20"}, {"Текст2", "300"}, {"Комманда3", nullptr}};
// Goes one step past the Комманда3 click and fills Текст11, so a case built on it needs only its
// own edit and the Комманда2 click.
const std::vector<Step> поковка = {
    {"Текст1", "20"}, {"Текст2", "40"}, {"Текст3", "100"}, {"Комманда3", nullptr}, {"Текст11", "50"}};

// Takes the first list by value, so the shared lists above stay as they are for the next case. The
// last step of the second list becomes the one refused.
std::vector<Step> after(std::vector<Step> first, std::initializer_list<Step> then)
{
    first.insert(first.end(), then);
    return first;
}

// Plays each case against a real window: the steps run in order, then the captured message, the
// focus and the emptied boxes are checked. An ASSERT that fails leaves the whole test, so the
// cases after it don't run.
TEST_F(BlankRefusals, OneMessageNamingTheInputWithTheFocusInIt)
{
    // Limits quoted in the messages follow from the typed numbers. Ten parts 100 wide with nine
    // cuts of 3 between them need 10 x 100 + 9 x 3 = 1027; an eccentric of 10 needs a diameter
    // over 2 x 10 = 20. Changing a step's number therefore means working out its message again.
    // Fractions are written with a comma, which loc() turns into the locale's sign.
    const Case cases[] = {
        // Bar stock: the count, then the edited blank against its part.
        {"Форма54",
         {{"Текст2", "30"}, {"Текст3", "100"}, {"Текст5", "0"}, {"Комманда3", nullptr}},
         вЗаготовке,
         "Текст5",
         {"Текст7", "Текст8", "Текст9"}},
        {"Форма54",
         after(пруток, {{"Текст5", "100001"}, {"Комманда2", nullptr}}),
         вЗаготовке,
         "Текст5",
         {"Текст8", "Текст9"}},
        {"Форма54",
         after(пруток, {{"Текст5", "2,5"}, {"Комманда2", nullptr}}),
         вЗаготовкеЦелым,
         "Текст5",
         {"Текст8", "Текст9"}},
        {"Форма54",
         {{"Текст2", "30"}, {"Текст3", "100"}, {"Текст5", "0,5"}, {"Комманда3", nullptr}},
         вЗаготовкеЦелым,
         "Текст5",
         {"Текст7", "Текст8", "Текст9"}},
        {"Форма54",
         after(пруток, {{"Текст7", "5"}, {"Комманда2", nullptr}}),
         "Уточните длину заготовки: заготовка должна вмещать деталь, не менее 100!",
         "Текст7",
         {"Текст8", "Текст9"}},
        {"Форма54",
         after(пруток, {{"Текст6", "29"}, {"Комманда2", nullptr}}),
         "Уточните диаметр заготовки: заготовка должна вмещать деталь, не менее 30!",
         "Текст6",
         {"Текст8", "Текст9"}},
        {"Форма54", after(пруток, {{"Текст4", "x"}, {"Комманда2", nullptr}}), исходные, "Текст4", {"Текст8", "Текст9"}},
        // Sheet: the count by its button, then the edited blank.
        {"Форма53",
         {{"Текст1", "10"}, {"Текст2", "100"}, {"Текст3", "300"}, {"Текст5", "0"}, {"Комманда3", nullptr}},
         вЗаготовке,
         "Текст5",
         {"Текст7", "Текст8", "Текст9", "Текст10"}},
        {"Форма53",
         after(лист, {{"Текст7", "50"}, {"Текст8", "60"}, {"Комманда2", nullptr}}),
         "Уточните ширину заготовки: заготовка должна вмещать деталь 100 × 300!",
         "Текст7",
         {"Текст9", "Текст10"}},
        {"Форма53",
         after(лист, {{"Текст6", "8"}, {"Комманда2", nullptr}}),
         "Уточните толщину заготовки: она должна быть не меньше толщины детали, 10!",
         "Текст6",
         {"Текст9", "Текст10"}},
        // Ten parts side by side in a blank edited to room for one; three in one too short.
        {"Форма53",
         {{"Текст1", "10"},
          {"Текст2", "100"},
          {"Текст3", "300"},
          {"Текст5", "10"},
          {"Опция1", nullptr},
          {"Текст7", "110"},
          {"Текст8", "310"},
          {"Комманда2", nullptr}},
         "Уточните ширину заготовки: заготовка должна вмещать все детали с резами между ними, не менее 1027!",
         "Текст7",
         {"Текст9", "Текст10"}},
        {"Форма53",
         {{"Текст1", "10"},
          {"Текст2", "100"},
          {"Текст3", "300"},
          {"Текст5", "3"},
          {"Опция1", nullptr},
          {"Текст8", "110"},
          {"Комманда2", nullptr}},
         "Уточните длину заготовки: заготовка должна вмещать все детали с резами между ними, не менее 300!",
         "Текст8",
         {"Текст9", "Текст10"}},
        // A count that is no whole number, by either button.
        {"Форма53",
         after(лист, {{"Текст5", "2,5"}, {"Комманда3", nullptr}}),
         вЗаготовкеЦелым,
         "Текст5",
         {"Текст7", "Текст8", "Текст9", "Текст10"}},
        {"Форма53", after(лист, {{"Текст5", "3,5"}, {"Комманда2", nullptr}}), вЗаготовкеЦелым, "Текст5", {"Текст10"}},
        {"Форма53",
         after(лист, {{"Текст4", ""}, {"Комманда2", nullptr}}),
         "Уточните размеры заготовки, плотность, количество!",
         "Текст4",
         {"Текст9", "Текст10"}},
        // Disc and ring.
        {"Форма55", {{"Комманда2", nullptr}}, исходные, "Текст5", {"Текст8", "Текст9"}},
        {"Форма55",
         after(диск, {{"Текст6", "100"}, {"Комманда2", nullptr}}),
         "Уточните наружный диаметр заготовки: заготовка должна вмещать деталь, не менее 300!",
         "Текст6",
         {"Текст8", "Текст9"}},
        {"Форма55",
         {{"Опция2", nullptr},
          {"Текст1", "25"},
          {"Текст2", "600"},
          {"Текст3", "300"},
          {"Комманда3", nullptr},
          {"Текст7", "616"},
          {"Комманда2", nullptr}},
         "Уточните размеры заготовки!",
         "Текст7",
         {"Текст8", "Текст9"}},
        // Forging: the billet, the count, the edited forging.
        {"Форма52",
         after(поковка, {{"Текст11", "0"}, {"Комманда2", nullptr}}),
         "Уточните диаметр заготовки",
         "Текст11",
         {"Текст12", "Текст14"}},
        // The forging 47 x 98 x 108 from a billet wider than 108.
        {"Форма52",
         {{"Текст1", "40"},
          {"Текст2", "90"},
          {"Текст3", "100"},
          {"Комманда3", nullptr},
          {"Текст11", "401"},
          {"Комманда2", nullptr}},
         "Уточните диаметр заготовки: заготовка не может быть шире наибольшего размера поковки, 108!",
         "Текст11",
         {"Текст12", "Текст14"}},

        {"Форма52",
         after(поковка, {{"Текст6", "0"}, {"Комманда2", nullptr}}),
         вПоковке,
         "Текст6",
         {"Текст12", "Текст14"}},
        {"Форма52",
         after(поковка, {{"Текст6", "1,5"}, {"Комманда2", nullptr}}),
         вПоковкеЦелым,
         "Текст6",
         {"Текст12", "Текст14"}},
        {"Форма52",
         {{"Текст1", "20"}, {"Текст2", "40"}, {"Текст3", "100"}, {"Текст6", "2,5"}, {"Комманда3", nullptr}},
         вПоковкеЦелым,
         "Текст6",
         {"Текст7", "Текст8", "Текст9", "Текст10"}},
        {"Форма52",
         after(поковка, {{"Текст9", "10"}, {"Комманда2", nullptr}}),
         "Уточните длину поковки: она должна вмещать деталь, не менее 100!",
         "Текст9",
         {"Текст10", "Текст12", "Текст13", "Текст14"}},
        {"Форма52",
         after(поковка, {{"Текст4", "0"}, {"Комманда2", nullptr}}),
         "Возможно не рассчитаны размеры поковки!",
         "Текст4",
         {"Текст12", "Текст14"}},
        {"Форма52",
         {{"Текст1", "20"}, {"Текст2", "40"}, {"Текст3", "100"}, {"Текст6", "0"}, {"Комманда3", nullptr}},
         вПоковке,
         "Текст6",
         {"Текст7", "Текст8", "Текст9", "Текст10"}},
        // Eccentric: computed on every change.
        {"Форма56", {{"Текст1", "50"}, {"Текст2", "30"}}, эксцентрик, "Текст2", {"Текст3"}},
        {"Форма56",
         {{"Текст1", "50"}, {"Текст2", "10"}, {"Текст2", "0"}},
         "Уточните величину эксцентрика, она должна быть более 0!",
         "Текст2",
         {"Текст3"}},
        // The diameter changed last is named, with its least.
        {"Форма56",
         {{"Текст2", "10"}, {"Текст1", "50"}, {"Текст1", "20"}},
         "Уточните диаметр детали, он должен быть более 20, удвоенной величины эксцентрика!",
         "Текст1",
         {"Текст3"}},
        {"Форма56",
         {{"Текст2", "10"}, {"Текст1", "0"}},
         "Уточните диаметр детали, он должен быть более 0!",
         "Текст1",
         {"Текст3"}},
    };
    for (const Case& c : cases) {
        const Step& last = c.steps.back();
        // A click has a null text, printed here as an empty string.
        SCOPED_TRACE(testing::Message() << c.window << " " << last.control << " " << (last.text ? last.text : "")
                                        << " -> " << c.message);
        // Opened as the base form because the cases span several window types; the controls are
        // therefore found by name and not as members.
        auto& f = shown<kit::Form>(c.window);
        for (const Step& s : c.steps) {
            // Compares addresses, not contents, so a case may repeat a step, as the eccentric ones
            // do when they set one box twice. The check runs before the last step is applied and
            // proves that the preparation was accepted.
            if (&s == &last) {
                ASSERT_TRUE(kit::msgcapture::pending().empty());
            }
            kit::Control* control = kit::findControl(f, QString::fromUtf8(s.control));
            ASSERT_NE(control, nullptr) << s.control;
            if (!s.text) {
                kit::drive::userClick(*control);
            } else {
                // The cast gives null for a control that is not a text box, and the assertion then
                // stops before it is used.
                auto* box = dynamic_cast<kit::TextBox*>(control);
                ASSERT_NE(box, nullptr) << s.control;
                box->setText(loc(s.text));
            }
        }
        // From here to the end of the loop body this name hides the function template used above
        // to open the window.
        const auto& shown = kit::msgcapture::pending();
        // Catches a second message as well as a missing one, and guards front(), which is
        // undefined on an empty list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().text, QString::fromUtf8(c.message));
        // Null when no widget has the focus; the empty name then fails the comparison instead of
        // crashing.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), QString::fromUtf8(c.focus));
        for (const char* name : c.emptied) {
            auto* box = dynamic_cast<kit::TextBox*>(kit::findControl(f, QString::fromUtf8(name)));
            ASSERT_NE(box, nullptr) << name;
            // An EXPECT, so one box left standing doesn't hide the others from the report.
            EXPECT_EQ(box->Text(), QString()) << name;
        }
        // The next case asserts that nothing is pending before its last step, so a message left
        // here would fail it.
        kit::msgcapture::clear();
        // Comes last because the checks above still read the form's boxes.
        kit::forms::unloadAllSilently();
    }
}

// The valid neighbours of those limits keep their results.
TEST_F(BlankRefusals, NeighboursOfTheLimitsCompute)
{
    auto& bar = shown<BarBlankWindow>("Форма54");
    bar.Текст2.setText(QStringLiteral("10"));
    bar.Текст3.setText(QStringLiteral("20"));
    // The computed length is 6656 = 256 x 26, which is 6 more than the part's own 20 for each
    // piece.
    bar.Текст5.setText(QStringLiteral("256"));
    kit::drive::userClick(bar.Комманда3);
    EXPECT_EQ(bar.Текст7.Text(), QStringLiteral("6656"));
    bar.Текст7.setText(QStringLiteral("5120"));  // 256 parts end to end, nothing to spare
    // 5120 is exactly 256 x 20, the least length that can hold the parts. A refusal would have
    // emptied Текст8, as the cases above show, so a text in it means the blank was accepted.
    kit::drive::userClick(bar.Комманда2);
    EXPECT_FALSE(bar.Текст8.Text().isEmpty());

    auto& e = shown<EccentricWindow>("Форма56");
    e.Текст1.setText(QStringLiteral("50"));
    // Just under 25, half of the diameter 50, where the limit itself is excluded.
    e.Текст2.setText(loc("24,9"));
    EXPECT_FALSE(e.Текст3.Text().isEmpty());
    // Nothing was cleared since the test began, so this covers both windows, including the moment
    // when the eccentric window had a diameter but no eccentric yet.
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

}  // namespace

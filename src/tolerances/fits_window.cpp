/*
 * Runs a window with two calculators over the tolerance tables: the limit deviations of one field,
 * and the fit of a hole field with a shaft field. A picked interval, grade or field leads to AA, a
 * grade by way of a, and on to limitDeviations; a size, interval or fit field leads through
 * Посадка and посчитатьПосадку to fit. Each calculation runs inside its own results object,
 * результаты or посадка, where bad input is thrown as kit::Failed. The interval list НР serves
 * both until a size is typed, which then replaces it for the fit. заполнено remembers which table
 * row the two fit lists were filled for.
 */
#include "tolerances/fits_window.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "shell/shared/background.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/fits_calc.h"
#include "tolerances/tolerance_pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <optional>

using namespace Модуль1;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");
const QString невыбрано = QStringLiteral("не выбрано");

// Builds the failure without throwing it, so each caller writes the throw itself and its switch
// visibly ends there. The control passed is the one whose input has to be corrected.
kit::Failed сообщение(const QString& текст, kit::Control& список) { return kit::Failed{текст, &список, заголовок}; }

// Shared by both calculations, so a missing interval is asked for in the same words whichever of
// them notices it.
const QString безИнтервала = QStringLiteral("какие номинальные размеры Вас интересует?");

// The client heights of the two sizes: the fit block above, the picture of
// replaced fields below it in the enlarged one.
constexpr int высотаКомпактно = 4065, высотаСКартинкой = 7065;

// Opens a window of the form-and-position tolerances, where it exists.
void открыть(const QString& окно)
{
    // A null instance makes the click do nothing.
    if (kit::Form* f = kit::forms::instance(окно)) f->Show();
}

}  // namespace

// Positions of the controls inside Рамка1 and Рамка2 are given with the frame as parent, the
// others with the form. Метка6 and Изображение1 start at 4065 + 15 = 4080, just below the compact
// client area, so they come into view only when the height grows to 7065; the picture ends at 4080
// + 2925 = 7005.
FitsWindow::FitsWindow()
    : kit::Form(QStringLiteral("Форма28")),
      Комманда3(this, QStringLiteral("Комманда3"), {4320, 120, 2175, 375}, QStringLiteral("Допуски углов")),
      Комманда1(this, QStringLiteral("Комманда1"), {4320, 600, 2175, 735},
                QStringLiteral("Допуски формы и расположения поверхностей")),
      Комманда2(this, QStringLiteral("Комманда2"), {4320, 1440, 2175, 855},
                QStringLiteral("Неуказанные допуски формы и расположения поверхностей")),
      Комманда4(this, QStringLiteral("Комманда4"), {4320, 2400, 2175, 855},
                QStringLiteral("Указание на чертежах допусков формы и расположения")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 3975, 3135}),
      Метка6(this, QStringLiteral("Метка6"), {8760, высотаКомпактно + 15, 1935, 855},
             QStringLiteral("Замена полей допусков в ранее выпущенной документации")),
      Изображение1(this, QStringLiteral("Изображение1"), {120, высотаКомпактно + 15, 8535, 2925}),
      Picture1(this, QStringLiteral("Picture1"), {6720, 120, 495, 495}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {0, 240, 3975, 495},
             QStringLiteral("Допуски гладких цилиндрических и плоских соединений в системе отверстий")),
      Метка27(&Рамка1, QStringLiteral("Метка27"), {240, 840, 2655, 255}, QStringLiteral("Номинальные размеры, мм")),
      НР(&Рамка1, QStringLiteral("НР"), {840, 1080, 2055, 315}),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1440, 1935, 255}, QStringLiteral("Квалитет . . . . . . . . . ")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {2160, 1440, 735, 315}),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 1800, 1935, 255}, QStringLiteral("Основное оклонение")),
      ПД(&Рамка1, QStringLiteral("ПД"), {2160, 1800, 735, 315}),
      Метка29(&Рамка1, QStringLiteral("Метка29"), {3120, 720, 735, 495}, QStringLiteral("Поле допуска")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {3240, 1200, 615, 375}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {360, 2160, 2895, 255}, QStringLiteral("Предельные отклонения, мкм")),
      Метка30(&Рамка1, QStringLiteral("Метка30"), {720, 2400, 1215, 255}, QStringLiteral("верхнее (es)")),
      ВО(&Рамка1, QStringLiteral("ВО"), {2040, 2400, 855, 255}),
      Метка31(&Рамка1, QStringLiteral("Метка31"), {840, 2760, 1095, 255}, QStringLiteral("нижнее (ei)")),
      НО(&Рамка1, QStringLiteral("НО"), {2040, 2760, 855, 255}),
      Комманда5(&Рамка1, QStringLiteral("Комманда5"), {3240, 2400, 615, 580}),
      Рамка2(this, QStringLiteral("Рамка2"), {6720, 120, 3975, 3825}),
      Метка32(&Рамка2, QStringLiteral("Метка32"), {0, 120, 3975, 255}, QStringLiteral("Посадка")),
      Метка41(&Рамка2, QStringLiteral("Метка41"), {0, 450, 2655, 255}, QStringLiteral("Номинальный размер, мм")),
      Номинал(&Рамка2, QStringLiteral("Номинал"), {2760, 420, 975, 300}),
      Метка33(&Рамка2, QStringLiteral("Метка33"), {1440, 780, 1095, 255}, QStringLiteral("отверстие")),
      Метка34(&Рамка2, QStringLiteral("Метка34"), {2700, 780, 1095, 255}, QStringLiteral("вал")),
      ПолеОтверстия(&Рамка2, QStringLiteral("ПолеОтверстия"), {1560, 1035, 855, 315}),
      Метка35(&Рамка2, QStringLiteral("Метка35"), {2535, 1065, 165, 255}, QStringLiteral("/")),
      ПолеВала(&Рамка2, QStringLiteral("ПолеВала"), {2820, 1035, 855, 315}),
      Метка42(&Рамка2, QStringLiteral("Метка42"), {0, 1440, 1500, 255}, QStringLiteral("верхнее, мкм")),
      ОтверстиеES(&Рамка2, QStringLiteral("ОтверстиеES"), {1560, 1440, 855, 255}),
      ВалES(&Рамка2, QStringLiteral("ВалES"), {2820, 1440, 855, 255}),
      Метка43(&Рамка2, QStringLiteral("Метка43"), {0, 1725, 1500, 255}, QStringLiteral("нижнее, мкм")),
      ОтверстиеEI(&Рамка2, QStringLiteral("ОтверстиеEI"), {1560, 1725, 855, 255}),
      ВалEI(&Рамка2, QStringLiteral("ВалEI"), {2820, 1725, 855, 255}),
      Метка44(&Рамка2, QStringLiteral("Метка44"), {0, 2010, 1500, 255}, QStringLiteral("наибольший, мм")),
      ОтверстиеMax(&Рамка2, QStringLiteral("ОтверстиеMax"), {1560, 2010, 855, 255}),
      ВалMax(&Рамка2, QStringLiteral("ВалMax"), {2820, 2010, 855, 255}),
      Метка45(&Рамка2, QStringLiteral("Метка45"), {0, 2295, 1500, 255}, QStringLiteral("наименьший, мм")),
      ОтверстиеMin(&Рамка2, QStringLiteral("ОтверстиеMin"), {1560, 2295, 855, 255}),
      ВалMin(&Рамка2, QStringLiteral("ВалMin"), {2820, 2295, 855, 255}),
      Метка36(&Рамка2, QStringLiteral("Метка36"), {1440, 2640, 1095, 255}, QStringLiteral("наибольший")),
      Метка37(&Рамка2, QStringLiteral("Метка37"), {2700, 2640, 1095, 255}, QStringLiteral("наименьший")),
      Метка38(&Рамка2, QStringLiteral("Метка38"), {0, 2910, 1500, 255}, QStringLiteral("зазор, мкм")),
      Зазор1(&Рамка2, QStringLiteral("Зазор1"), {1560, 2910, 855, 255}),
      Зазор2(&Рамка2, QStringLiteral("Зазор2"), {2820, 2910, 855, 255}),
      Метка39(&Рамка2, QStringLiteral("Метка39"), {0, 3195, 1500, 255}, QStringLiteral("натяг, мкм")),
      Натяг1(&Рамка2, QStringLiteral("Натяг1"), {1560, 3195, 855, 255}),
      Натяг2(&Рамка2, QStringLiteral("Натяг2"), {2820, 3195, 855, 255}),
      Метка40(&Рамка2, QStringLiteral("Метка40"), {0, 3480, 1500, 255}, QStringLiteral("вид посадки")),
      ВидПосадки(&Рамка2, QStringLiteral("ВидПосадки"), {1560, 3480, 2115, 255})
{
    setCaption(QStringLiteral("Допуски"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    // As wide and as high as the fit block needs, in both sizes.
    setClientSize(10815, высотаКомпактно);
    setBackColor(QColor(255, 192, 255));
    setWindowIcon(QIcon(kit::picture(tolerances::pictures::icon()).pixmap()));

    const QFont bold = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(bold);
    // Reaches the controls built in the initializer list, at whatever depth they sit. It has to
    // run before Метка5 gets its larger font, or that font would be overwritten with the common
    // one.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(bold);
    Метка5.setFont(kit::font(QStringLiteral("MS Sans Serif"), 12, true));

    // Picture1 is only a holder: Form_Paint takes the background tile from it, and its place is
    // covered by Рамка2.
    Picture1.setVisible(false);
    for (kit::Frame* r : {&Рамка1, &Рамка2}) r->setBackColor(QColor(255, 255, 192));
    for (kit::CommandButton* b : {&Комманда3, &Комманда1, &Комманда2, &Комманда4})
        b->setBackColor(QColor(192, 255, 192));
    Комманда5.setPicture(kit::picture(tolerances::pictures::replacedFieldsButton()));
    Комманда5.setToolTipText(QStringLiteral("Замена полей допусков в ранее выпущенной документации"));

    // The fit's values: the fields' deviations and limit sizes, the
    // clearances and interferences.
    const std::initializer_list<kit::Label*> значения{&ОтверстиеES,  &ВалES,  &ОтверстиеEI,  &ВалEI,
                                                      &ОтверстиеMax, &ВалMax, &ОтверстиеMin, &ВалMin,
                                                      &Зазор1,       &Зазор2, &Натяг1,       &Натяг2};
    for (kit::Label* l :
         {&Метка1,  &Метка27, &Метка2,  &Метка4,  &Метка29, &Метка3,  &Метка30, &Метка31, &Метка32, &Метка41, &Метка33,
          &Метка34, &Метка35, &Метка42, &Метка43, &Метка44, &Метка45, &Метка36, &Метка37, &Метка38, &Метка39, &Метка40})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка6, &Метка1, &Метка29}) l->setWordWrap(true);
    for (kit::Label* l : {&Метка6, &Метка1, &Метка27, &Метка5, &ВО, &НО, &Метка32, &Метка33, &Метка34, &Метка35,
                          &Метка36, &Метка37, &ВидПосадки})
        l->setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка29, &Метка41, &Метка42, &Метка43, &Метка44, &Метка45, &Метка38, &Метка39, &Метка40})
        l->setAlignment(kit::AlignRight);
    for (kit::Label* l : {&Метка6, &Метка5, &ВО, &НО, &ВидПосадки}) {
        l->setBorder(true);
        l->setBackColor(kit::windowColor());
    }
    Номинал.setAlignment(kit::AlignCenter);
    Метка6.setForeColor(kit::windowText());
    // Taken from the palette rather than fixed, so the chosen field follows the highlight colour
    // of the user's theme.
    Метка5.setForeColor(QApplication::palette().color(QPalette::Highlight));
    const QColor пурпур(128, 0, 128);
    for (kit::Label* l : {&Метка3, &Метка30, &ВО, &Метка31, &НО, &Метка42, &Метка43, &Метка44, &Метка45, &Метка36,
                          &Метка37, &Метка38, &Метка39, &Метка40, &ВидПосадки})
        l->setForeColor(пурпур);
    // The values show as the deviations do.
    for (kit::Label* l : значения) {
        l->setAlignment(kit::AlignCenter);
        l->setBorder(true);
        l->setBackColor(kit::windowColor());
        l->setForeColor(пурпур);
    }
    // Colour ties a caption to its input: dark blue for sizes and intervals, dark red for the
    // grade, green for the fields.
    Метка41.setForeColor(QColor(0, 0, 128));
    Номинал.setForeColor(QColor(0, 0, 128));
    Метка27.setForeColor(QColor(0, 0, 128));
    НР.setForeColor(QColor(0, 0, 128));
    Метка2.setForeColor(QColor(128, 0, 0));
    Комбо1.setForeColor(QColor(128, 0, 0));
    // The list type is spelled out because labels and combo boxes have different pointer types,
    // from which no common element type would be deduced.
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&ПД, &Метка33, &Метка34, &ПолеОтверстия, &Метка35, &ПолеВала})
        c->setForeColor(QColor(0, 128, 0));
    Метка29.setForeColor(QColor(0, 0, 255));
    const QString подсказка = QStringLiteral("Выберите квалитет и основное отклонение");
    Метка29.setToolTipText(подсказка);
    Метка5.setToolTipText(подсказка);

    // The items are the very texts of the table rows, since intervalRow later finds the row by
    // comparing the text exactly.
    for (const auto& row : tolerances::intervalRows) НР.AddItem(shared::qs(row.text));
    // A placeholder, not an interval: intervalRow gives null for it, which AA and a fit without a
    // size turn into a question to the user.
    НР.setText(невыбрано);
    for (auto g : tolerances::gradeTexts) Комбо1.AddItem(shared::qs(g));

    for (kit::ComboBox* c : {&НР, &Комбо1, &ПД}) {
        shared::filterKeys(*c, НаборПусто);
        // An edited text no longer names what the deviations were shown
        // for, nor, in the grade and field lists, the field shown; an
        // interval no longer what the fit was shown for, when no size is.
        c->Change = [this, c] {
            результаты.clear();
            if (c != &НР) Метка5.setCaption(QString());
            if (c == &НР && Номинал.Text().trimmed().isEmpty()) посадка.clear();
        };
    }
    // The deviations are recomputed whether or not a size is typed, because AA reads the interval
    // from НР in either case. Only the fit lists and the fit depend on the size being blank.
    НР.Click = [this] {
        // A size typed takes the fit off the interval list.
        const bool безРазмера = Номинал.Text().trimmed().isEmpty();
        if (безРазмера) заполнитьПоля();
        // One pick, one word: when the deviations have asked, what the fit
        // finds is said on its own next pick.
        const bool сказано = AA() == kit::RunEnd::Failed;
        if (безРазмера) Посадка(сказано ? kit::Results::Failure::Held : kit::Results::Failure::Reported);
    };
    shared::filterKeys(Номинал, НаборЧисло);
    // The lists are brought to the new size before the fit is computed. Unlike an edit in the hole
    // or shaft list, which only clears the fit, an edit of the size computes it again at once.
    Номинал.Change = [this] {
        заполнитьПоля();
        // Emptied while no interval is chosen: nothing to compute, nothing
        // to ask; the fit goes.
        if (Номинал.Text().trimmed().isEmpty() && !tolerances::intervalRow(НР.Text().toStdString()))
            посадка.run([] { throw kit::Incomplete{}; });
        else Посадка();
    };
    for (kit::ComboBox* c : {&ПолеОтверстия, &ПолеВала}) {
        shared::filterKeys(*c, НаборПусто);
        c->Change = [this] { посадка.clear(); };
        c->Click = [this] { Посадка(); };
    }
    // The heading belongs to the results as well, since посчитатьПосадку writes the designation of
    // the fit into its caption.
    посадка.keepTitles({&Метка32});
    // The handler copies the pointer to the label, which is a member of the window, so it does not
    // depend on the local list after the constructor ends. An empty box sends nothing to the
    // calculator.
    for (kit::Label* l : значения)
        l->DblClick = [l] {
            if (!l->Caption().isEmpty()) ВКалькулятор(l->Caption());
        };
    // a comes first because it puts the basic hole back into ПД, and показатьПоле reads that text.
    // With k shown and grade 8 picked, Метка5 must read 8 with the basic hole, not 8k; the reverse
    // order would show the old field.
    Комбо1.Click = [this] {
        a();
        показатьПоле();
    };
    // AA hands a failure back as its return value, so the field label is updated even when the
    // deviations could not be shown.
    ПД.Click = [this] {
        AA();
        показатьПоле();
    };

    // A button whose window is not part of the program yet stays disabled.
    const std::pair<kit::CommandButton*, QString> окна[] = {{&Комманда3, QStringLiteral("Форма62")},
                                                            {&Комманда1, QStringLiteral("Форма64")},
                                                            {&Комманда2, QStringLiteral("Форма63")},
                                                            {&Комманда4, QStringLiteral("Форма61")}};
    for (const auto& [кнопка, окно] : окна) {
        // Checked once, while the window is being built.
        кнопка->setEnabled(kit::forms::isRegistered(окно));
        // The name is copied into the handler, since the array it comes from is local to the
        // constructor and gone by the time of a click.
        кнопка->Click = [окно = окно] { открыть(окно); };
    }
    Комманда5.Click = [this] {
        // размер is 1 for the compact window and 2 for the enlarged one. It has to change before
        // показатьРазмер is called, which decides from it whether the heading shows.
        if (размер == 1) {
            // Drawn when it first comes into view.
            if (Изображение1.picture().isNull())
                Изображение1.setPicture(kit::picture(tolerances::pictures::replacedFields()));
            // ScaleWidth passes the current width back, so only the height changes.
            setClientSize(ScaleWidth(), высотаСКартинкой);
            размер = 2;
        } else {
            setClientSize(ScaleWidth(), высотаКомпактно);
            размер = 1;
        }
        показатьРазмер();
    };
}

// Sets the starting state: grade 7 with the basic hole above, the fit H7/k6 beside it, no interval
// and no size. Nothing is computed yet, as both calculations would have to ask for the interval.
void FitsWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    Комбо1.setText(QStringLiteral("7"));
    // Index 7 - 5 = 2 is the list of grade 7. The loop goes over the whole fixed array, so the
    // unused places after the last field are skipped as empty texts; a stops at count instead.
    for (const auto f : tolerances::fieldLists[7 - tolerances::lowestGrade].items)
        if (!f.empty()) ПД.AddItem(shared::qs(f));
    ПД.setText(shared::qs(tolerances::basicHole));
    Метка5.setCaption(QStringLiteral("7H"));
    размер = 1;
    показатьРазмер();
    // With no interval chosen the row is null, so the lists get the fields that at least one
    // interval gives.
    заполнитьПоля();
    // fit expects the hole letter as a Latin capital, while the basic hole in ПД is a Cyrillic
    // one. The texts of the two blocks are therefore not interchangeable, though they look alike.
    ПолеОтверстия.setText(QStringLiteral("H7"));
    ПолеВала.setText(QStringLiteral("k6"));
    // Setting the texts above is no edit: the deviations keep their blank,
    // set only here so that emptying them leaves no blank.
    ВО.setCaption(QStringLiteral(" "));
    НО.setCaption(QStringLiteral(" "));
}

void FitsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// Writes the grade before the letters, as in 7k; the fit block names its fields the other way
// round, as in k7.
void FitsWindow::показатьПоле() { Метка5.setCaption(Комбо1.Text() + ПД.Text()); }

// The heading of the replaced fields shows with their picture alone.
void FitsWindow::показатьРазмер() { Метка6.setVisible(размер == 2); }

void FitsWindow::заполнитьПоля()
{
    // The size's interval when the size reads and lies in the tables; else
    // the lists stay as they are until it does. No size: НР's.
    const QString текст = Номинал.Text();
    // Starts from the row already in use, so a size that does not read, or one such as 600 that
    // lies in no interval, changes nothing. Before the first fill заполнено is empty and the row
    // starts as null.
    const tolerances::IntervalRow* row = заполнено.value_or(nullptr);
    if (текст.trimmed().isEmpty()) {
        row = tolerances::intervalRow(НР.Text().toStdString());
    } else if (double мм = 0; kit::tryParseNumber(текст, &мм)) {
        // A size on a bound belongs to the lower interval: 30 gives the row of "св. 24 до 30",
        // 30,01 the next one.
        if (const auto* r = tolerances::intervalOfSize(мм)) row = r;
    }
    // An empty заполнено differs from one that holds null, so the first call fills the lists even
    // when no interval is chosen. Later calls leave them alone while the row stays the same, as
    // when 25 becomes 26.
    if (заполнено == row) return;
    заполнено = row;
    const auto fill = [](kit::ComboBox& list, const std::vector<std::string>& fields) {
        QStringList names;
        names.reserve(qsizetype(fields.size()));
        for (const auto& f : fields) names.append(shared::qs(f));
        list.Clear();
        list.AddItems(names);
    };
    // A null row asks for the fields that any interval gives, so a field picked from these lists
    // may still be refused for the size or interval chosen later.
    fill(ПолеОтверстия, tolerances::holeFieldNames(row));
    fill(ПолеВала, tolerances::shaftFieldNames(row));
}

// Refills ПД for the chosen grade and recomputes. The field returns to the basic hole on every
// grade pick, because the field shown before may not be offered by the new grade, while the basic
// hole heads the list of each.
void FitsWindow::a()
{
    ПД.Clear();
    const int grade = tolerances::gradeOf(Комбо1.Text().toStdString());
    // gradeOf gives 0 for a text that is no grade. Without this test 0 - 5 would become a huge
    // index; with it the list stays empty, and AA asks for what is missing.
    if (grade) {
        const auto& list = tolerances::fieldLists[std::size_t(grade - tolerances::lowestGrade)];
        for (int i = 0; i < list.count; ++i) ПД.AddItem(shared::qs(list.items[std::size_t(i)]));
    }
    ПД.setText(shared::qs(tolerances::basicHole));
    AA();
}

// Shows the deviations for the three texts and returns how the run ended, which the handler of НР
// uses to keep a second message back. limitDeviations checks interval, grade and field in that
// order, so with several of them wrong only the first is asked for.
kit::RunEnd FitsWindow::AA()
{
    return результаты.run([this] {
        using tolerances::Deviations;
        const Deviations d =
            tolerances::limitDeviations(НР.Text().toStdString(), Комбо1.Text().toStdString(), ПД.Text().toStdString());
        switch (d.outcome) {
        case Deviations::Values:
            ВО.setCaption(kit::formatNumber(d.upper));
            НО.setCaption(kit::formatNumber(d.lower));
            return;
        // A valid choice for which the tables hold no field is an answer, not a failure: both
        // boxes show dashes and the run ends normally.
        case Deviations::NoSuchField:
            ВО.setCaption(QStringLiteral("--"));
            НО.setCaption(QStringLiteral("--"));
            return;
        case Deviations::NoInterval: throw сообщение(безИнтервала, НР);
        case Deviations::NoGrade: throw сообщение(QStringLiteral("какой допуск Вы хотели бы посмотреть?"), Комбо1);
        // Covers NoField, the one outcome left: the text in ПД is not among the fields offered for
        // the grade.
        default: throw сообщение(QStringLiteral("уточните поле допуска"), ПД);
        }
    });
}

// отказ only tells the run how to treat a failure; the calculation is the same either way.
void FitsWindow::Посадка(kit::Results::Failure отказ)
{
    посадка.run([this] { посчитатьПосадку(); }, отказ);
}

// Reads the input, calls fit and fills the block. Every refusal of a fit is thrown before the
// first caption is written, so a failed calculation never leaves some boxes with new values and
// others without; keep new checks above the heading.
void FitsWindow::посчитатьПосадку()
{
    using tolerances::Fit;
    std::optional<double> мм;
    // A blank size means no size, not zero: мм stays empty and fit goes by the interval. A typed 0
    // does reach fit and is refused as not positive.
    if (!Номинал.Text().trimmed().isEmpty()) мм = kit::typedNumber(Номинал);
    // The interval list is read only where it decides.
    const std::string интервал = мм ? std::string() : НР.Text().toStdString();
    const QString отверстие = ПолеОтверстия.Text(), вал = ПолеВала.Text();
    const Fit f = tolerances::fit(интервал, отверстие.toStdString(), вал.toStdString(), мм);
    // What the fit is for: the size, else the interval.
    kit::Control& размеры = мм ? static_cast<kit::Control&>(Номинал) : НР;
    const QString для = мм ? QStringLiteral("размера %1 мм").arg(kit::formatNumber(*мм))
                           : QStringLiteral("размеров %1 мм").arg(НР.Text());
    // Tells where a missing field does exist. For the shaft t6 and size 20 the message names t6,
    // 20 and, from heldFor, "св. 24". It may only be used for HoleNotHeld and ShaftNotHeld, the
    // outcomes for which fit fills heldFor.
    const auto нетПоля = [&](const QString& чего, const QString& поле, kit::Control& список) {
        // All four texts go in with a single arg call, so a percent sign with a digit in a typed
        // text is not taken for a place to fill.
        return kit::Failed{QStringLiteral("поля %1 %2 для %3 в таблицах нет; оно есть для размеров %4 мм")
                               .arg(чего, поле, для, shared::qs(f.heldFor)),
                           &список,
                           заголовок,
                           kit::vbInformation,
                           {&размеры}};
    };
    // Each outcome but Values throws, so the code after the switch can rely on a complete fit.
    // There is no default: a new outcome needs its own throwing case, or it would go on to be
    // shown as values.
    switch (f.outcome) {
    case Fit::Values: break;
    case Fit::NoInterval: throw сообщение(безИнтервала, НР);
    case Fit::SizeNotPositive:
        throw сообщение(QStringLiteral("Уточните номинальный размер, он должен быть более 0!"), Номинал);
    case Fit::SizeOver500:
        throw сообщение(QStringLiteral("Уточните номинальный размер, он должен быть не более 500 мм!"), Номинал);
    case Fit::NoHole: throw сообщение(QStringLiteral("уточните поле отверстия"), ПолеОтверстия);
    case Fit::NoShaft: throw сообщение(QStringLiteral("уточните поле вала"), ПолеВала);
    case Fit::HoleNotHeld: throw нетПоля(QStringLiteral("отверстия"), отверстие, ПолеОтверстия);
    case Fit::ShaftNotHeld: throw нетПоля(QStringLiteral("вала"), вал, ПолеВала);
    // leastSize comes from the lower of the two lower deviations. At -80 µm it is 0,08 mm, and the
    // size must be greater than that for both least limit sizes to stay above zero.
    case Fit::SizeTooSmall:
        throw сообщение(QStringLiteral("Уточните номинальный размер, для посадки %1/%2 он должен быть более %3 мм!")
                            .arg(отверстие, вал, kit::formatNumber(f.leastSize)),
                        Номинал);
    }
    // Within this method the name размер means this text, not the member that holds the state of
    // the window. Its trailing space separates the size from the fields: "Посадка Ø25 H7/k6" with
    // a size, "Посадка H7/k6" without.
    const QString размер = мм ? QStringLiteral("Ø%1 ").arg(kit::formatNumber(*мм)) : QString();
    Метка32.setCaption(QStringLiteral("Посадка %1%2/%3").arg(размер, отверстие, вал));
    // A value the fit does not have writes nothing, so its box stays as it was when the
    // calculation began.
    const auto показать = [](kit::Label& box, const std::optional<double>& v) {
        if (v) box.setCaption(kit::formatNumber(*v));
    };
    показать(ОтверстиеES, f.hole.upper);
    показать(ОтверстиеEI, f.hole.lower);
    показать(ВалES, f.shaft.upper);
    показать(ВалEI, f.shaft.lower);
    // fit sets both limit sizes together and only for a given size; for a bare interval there is
    // nothing to add the deviations to.
    if (f.holeSize && f.shaftSize) {
        // To the micrometre, as gauged (40,000), and the half micrometre
        // of a symmetric field: a limit is never rounded.
        const auto предел = [](kit::Label& box, double v) {
            // Three decimals are always shown and a fourth when needed: with a tolerance of 25 µm
            // a symmetric field lies at 12,5 µm either side, and 40 mm gives 40,0125 as its upper
            // limit.
            box.setCaption(kit::formatPicture(v, QStringLiteral("0.000#")));
        };
        предел(ОтверстиеMax, f.holeSize->upper);
        предел(ОтверстиеMin, f.holeSize->lower);
        предел(ВалMax, f.shaftSize->upper);
        предел(ВалMin, f.shaftSize->lower);
    }
    // Which of the four boxes fill depends on the kind. With hole deviations 21 and 0 and shaft
    // deviations 15 and 2 the fit is transitional: the greatest clearance is 21 - 2 = 19, the
    // greatest interference 15 - 0 = 15, and both least boxes get nothing.
    показать(Зазор1, f.greatestClearance);
    показать(Зазор2, f.leastClearance);
    показать(Натяг1, f.greatestInterference);
    показать(Натяг2, f.leastInterference);
    // Indexed by Fit::Kind, so the names must keep the order of that enumeration: clearance,
    // transition, interference.
    static const QString виды[] = {QStringLiteral("с зазором"), QStringLiteral("переходная"),
                                   QStringLiteral("с натягом")};
    ВидПосадки.setCaption(виды[f.kind]);
}

// The same name as the constructor passes to kit::Form; it is by such names that открыть asks for
// a window.
KIT_FORM(FitsWindow, "Форма28")

/*
 * Shows how a seam designation is read: a sample picture with numbered captions, a list of
 * standards, the method codes of the chosen one, and seven auxiliary signs. The constructor builds
 * the controls, fills the standards from the shared tables and sets the handlers; Form_Load() then
 * makes the first choices. Picking a standard clears and refills the codes, and picking a code
 * looks up its description under that standard. The signs take a separate path, where the option
 * buttons hold the choice and Знак() reads it back.
 */
#include "welding/seam_designations_window.h"

#include "kit/picture.h"
#include "welding/references.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

#include <QFontMetrics>

namespace {

// Step, left and top of the row of signs, in twips. The last picture starts at 240 + 6 * 600 =
// 3840 and ends at 4140, clear of the description at 4560.
constexpr int знакШаг = 600, знакЛево = 240, знакВерх = 7800;

// Points into the shared table, so the result stays valid and needs no freeing; null when no
// standard has that name.
const welding::SeamStandard* standardNamed(const QString& name)
{
    for (const welding::SeamStandard& s : welding::стандартыШвов)
        if (welding::qs(s.name) == name) return &s;
    return nullptr;
}

}  // namespace

SeamDesignationsWindow::SeamDesignationsWindow()
    : kit::Form(QStringLiteral("Форма32")),
      Метка1(this, QStringLiteral("Метка1"), {120, 60, 8760, 255},
             QStringLiteral("Условное обозначение сварных швов на чертежах (ГОСТ 2.312-72)")),
      Изображение1(this, QStringLiteral("Изображение1"), {1950, 360, 5100, 1500}),
      Метка2(this, QStringLiteral("Метка2"), {120, 1920, 8760, 255},
             QStringLiteral("1 - Стандарт на тип и конструктивные элементы швов")),
      Список1(this, QStringLiteral("Список1"), {120, 2220, 1200, 1980}),
      Метка1_2(this, QStringLiteral("Метка1_2"), {1440, 2220, 7440, 480}),
      Метка1_3(this, QStringLiteral("Метка1_3"), {1440, 2700, 7440, 1500}),
      Метка3(this, QStringLiteral("Метка3"), {120, 4260, 8760, 255},
             QStringLiteral("2 - Буквенно-цифровое обозначение шва по стандарту:")),
      Метка8(this, QStringLiteral("Метка8"), {120, 4560, 8760, 480}),
      Метка4(this, QStringLiteral("Метка4"), {120, 5100, 8760, 255},
             QStringLiteral("3 - Условное обозначение способа сварки по стандарту:")),
      Список2(this, QStringLiteral("Список2"), {120, 5400, 1200, 1380}),
      Метка_способ(this, QStringLiteral("Метка_способ"), {1440, 5400, 7440, 1380}),
      Метка5(this, QStringLiteral("Метка5"), {120, 6900, 8760, 255},
             QStringLiteral("4 - Знак    и размеры катета шва (для угловых швов)")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {900, 6930, 180, 180}),
      Метка6(this, QStringLiteral("Метка6"), {120, 7200, 8760, 255},
             QStringLiteral("5 - Размеры и знаки, обозначающие характер прерывистого шва")),
      Метка7(this, QStringLiteral("Метка7"), {120, 7500, 8760, 255},
             QStringLiteral("6 - Вспомогательные знаки для обозначения сварных швов")),
      Метка_знак(this, QStringLiteral("Метка_знак"), {4560, 7800, 4320, 840}),
      Комманда2(this, QStringLiteral("Комманда2"), {7560, 8700, 1320, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Обозначения СШ"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(9000, 9180);

    for (int i = 0; i < 7; ++i) {
        const int x = знакЛево + i * знакШаг;
        // Index 0 is Изображение2, as Изображение1 is the sample picture, while the buttons and
        // sign pictures count from 1. One index thus ties together picture, button and
        // description.
        Изображение[std::size_t(i)] = std::make_unique<kit::Image>(this, QStringLiteral("Изображение%1").arg(i + 2),
                                                                   kit::Tw{x, знакВерх, 300, 300});
        Изображение[std::size_t(i)]->setPicture(kit::picture(welding::pictures::auxiliarySign(i + 1)));
        Знаки[std::size_t(i)] = std::make_unique<kit::OptionButton>(this, QStringLiteral("Знак%1").arg(i + 1),
                                                                    kit::Tw{x + 30, знакВерх + 360, 255, 255});
    }
    Изображение1.setPicture(kit::picture(welding::pictures::designation));
    Рисунок1.setPicture(kit::picture(welding::pictures::legSign));
    for (const welding::SeamStandard& s : welding::стандартыШвов) Список1.AddItem(welding::qs(s.name));

    // The common font has to come first: it would overwrite the bold captions set next, and the
    // measuring below needs the final font of Метка5.
    welding::useFontEverywhere(*this, welding::windowFont());
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка1_2})
        l->setFont(welding::windowFont(true));
    Метка1.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка1_2, &Метка1_3, &Метка8, &Метка_способ, &Метка_знак}) l->setWordWrap(true);
    Метка8.setForeColor(QColor(0, 0, 128));
    // The sign stands in the middle of the blanks after "Знак" of its caption.
    const QFontMetricsF fm(Метка5.shownFont());
    const double от = fm.horizontalAdvance(QStringLiteral("4 - Знак")),
                 до = fm.horizontalAdvance(QStringLiteral("4 - Знак    "));
    // Pixels become twips at 15 each, and 0.5 rounds to the nearest. If the text ended at 60 px
    // and the blanks at 76, the middle 68 would give 1020 - 90 = 930 twips from the left of the
    // caption.
    Рисунок1.Move(Метка5.Left() + int((от + до) / 2 * 15 - Рисунок1.Width() / 2.0 + 0.5), Рисунок1.Top());

    Список1.Click = [this] {
        // Clearing comes before the lookup, so codes of the previous standard never mix with the
        // new ones, even when no standard is found.
        Способ();
        const welding::SeamStandard* s = standardNamed(Список1.Text());
        if (!s) return;
        Метка1_2.setCaption(welding::qs(s->title));
        Метка1_3.setCaption(welding::qs(s->scope));
        // No standard's list may stand beside one that has none.
        Метка8.setCaption(welding::qs(s->seams));
        for (std::string_view c : s->codes)
            if (!c.empty()) Список2.AddItem(welding::qs(c));
    };
    Список2.Click = [this] {
        // The temporary strings live until the call returns, and the result views the table rather
        // than them, so d may be used afterwards.
        const std::string_view d =
            welding::methodDescription(Список1.Text().toStdString(), Список2.Text().toStdString());
        if (!d.empty()) Метка_способ.setCaption(welding::qs(d));
    };
    for (int i = 0; i < 7; ++i) {
        Знаки[std::size_t(i)]->Click = [this] { Знак(); };
        // A click on a sign checks the button below it.
        Изображение[std::size_t(i)]->Click = [this, i] {
            // A button that is already on has nothing left to switch, so the description is
            // refreshed directly.
            if (Знаки[std::size_t(i)]->Value()) Знак();
            else Знаки[std::size_t(i)]->setValue(true);
        };
    }
    Комманда2.Click = [this] { Unload(); };
}

// Nothing else fills the texts at opening: they come from the Click handlers, which the
// constructor has already set.
void SeamDesignationsWindow::Form_Load()
{
    Список1.setListIndex(0);
    Знаки[0]->setValue(true);
}

void SeamDesignationsWindow::Способ()
{
    Список2.Clear();
    Метка_способ.setCaption(QString());
}

void SeamDesignationsWindow::Знак()
{
    // Finds the chosen button by scanning, so one handler serves all seven; with none on, the old
    // description stays.
    for (std::size_t i = 0; i < Знаки.size(); ++i)
        if (Знаки[i]->Value()) Метка_знак.setCaption(welding::qs(welding::вспомогательныеЗнаки[i]));
}

KIT_FORM(SeamDesignationsWindow, "Форма32")

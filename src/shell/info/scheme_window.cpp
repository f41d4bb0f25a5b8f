/*
 * Builds a window of fixed size from the tables of the scheme: for every field a box, a caption,
 * two leader lines and, where there is one, a separator. Below them stand the notes and a list of
 * the worked examples. The constructor also sets the handlers, through which the chosen list row
 * decides the explanation shown in Метка7. Form_Load then selects the first example, when the list
 * and its handlers are already in place.
 */
#include "shell/info/scheme_window.h"

#include "shell/info/info_pictures.h"
#include "shell/info/late_icon.h"
#include "shell/info/scheme_layout.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"

using namespace Модуль1;

namespace {
QFont шрифт(double points, bool underline = false)
{
    return kit::font(QStringLiteral("MS Sans Serif"), points, true, false, underline);
}
}  // namespace

SchemeWindow::SchemeWindow()
    : kit::Form(QStringLiteral("Cxema")),
      Метка1(this, QStringLiteral("Метка1"), {240, 120, 8655, 375},
             QStringLiteral("Схема условного обозначения болтов, винтов, шпилек и гаек")),
      Метка5(this, QStringLiteral("Метка5"), {2880, 480, 2655, 255}, QStringLiteral("по ГОСТ 1759.0-87")),
      Метка4(this, QStringLiteral("Метка4"), {240, 5520, 8775, 1215}, QString::fromUtf8(info::kSchemeNotes)),
      Комманда1(this, QStringLiteral("Комманда1"), {7560, 5040, 1215, 405}, QStringLiteral("Выход")),
      Метка6(this, QStringLiteral("Метка6"), {3840, 6600, 4935, 255},
             QStringLiteral("Примеры условных обозначений крепежных изделий")),
      Комбо1(this, QStringLiteral("Комбо1"), {3720, 6840, 5055, 315}),
      Метка7(this, QStringLiteral("Метка7"), {240, 7200, 8775, 735})
{
    setCaption(QStringLiteral("Схема обозначения метиза"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setMinButton(true);
    setClientSize(9075, 8010);
    // Only the picture's id is handed over here; the icon is drawn and set after the first paint.
    info::iconAfterFirstPaint(*this, info::pictures::schemeIcon());
    const QFont font = шрифт(8.25);
    setFont(font);

    const QColor вишня = kit::RGB(128, 0, 0);
    Метка1.setFont(шрифт(12, true));
    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setForeColor(вишня);
    Метка5.setFont(шрифт(9.75, true));
    Метка5.setAlignment(kit::AlignCenter);
    Метка5.setForeColor(вишня);

    for (const info::SchemeField& f : info::kSchemeFields) {
        // The place comes from the field's box number, not from the order of the table: box 0
        // starts at 360, box 11 at 8280 and ends at 8775, inside the width of 9075.
        auto* box = new kit::Shape(this, QStringLiteral("Форма5"), {360 + 720 * f.box, 2640, 495, 255},
                                   kit::Shape::Rectangle, f.box);
        box->setFill(kit::windowColor());
        Форма5.add(box);

        // Fields without a separator add nothing, so a position in Метка2 need not equal the box
        // number.
        if (f.separator.index >= 0) {
            const info::SchemeSeparator& s = f.separator;
            auto* sep = new kit::Label(this, QStringLiteral("Метка2"), {s.left, s.top, 255, s.height},
                                       QString::fromUtf8(s.text), s.index);
            sep->setFont(s.large ? шрифт(13.5) : font);
            sep->setAlignment(kit::AlignCenter);
            // A hidden separator is still created and added, so its element exists like the
            // others.
            if (s.hidden) sep->setVisible(false);
            sep->setTransparent(true);
            Метка2.add(sep);
        }

        const info::SchemeCaption& c = f.caption;
        auto* name = new kit::Label(this, QStringLiteral("Метка3"), {c.left, c.top, c.width, 255},
                                    QString::fromUtf8(c.text), c.index);
        name->setFont(font);
        name->setTransparent(true);
        Метка3.add(name);

        // The lines are not kept in a member; they can be told apart by the number in their names.
        for (const info::SchemeLine& l : {f.toCaption, f.alongFoot})
            new kit::Line(this, QStringLiteral("Строка%1").arg(l.number), l.x1, l.y1, l.x2, l.y2);
    }

    Метка4.setFont(font);
    Метка4.setForeColor(kit::RGB(0, 0, 192));
    Комманда1.setFont(font);
    Комманда1.setBackColor(kit::RGB(255, 224, 192));
    const QColor хвоя = kit::RGB(0, 64, 0);
    Метка6.setFont(font);
    Метка6.setForeColor(хвоя);
    Комбо1.setFont(font);
    Комбо1.setForeColor(хвоя);
    Комбо1.AddItems(shared::textsOf(info::kSchemeExamples,
                                    [](const info::SchemeExample& e) { return QString::fromUtf8(e.designation); }));
    Метка7.setFont(font);

    // Every label of the window lies on its background.
    for (kit::Label* l : {&Метка1, &Метка5, &Метка4, &Метка6, &Метка7}) l->setTransparent(true);

    Комбо1.Click = [this] {
        // Every row but 0, and also -1 for no row, gives the second example, so the index stays
        // inside the table of two. A third example would need this choice changed.
        Метка7.setCaption(QString::fromUtf8(info::kSchemeExamples[Комбо1.ListIndex() == 0 ? 0 : 1].explanation));
    };
    // Backspace is the one key the list lets through: a text that names no
    // example shows no explanation.
    Комбо1.Change = [this] {
        // The check has to come first: with no row selected, Click would show the second
        // explanation.
        if (Комбо1.ListIndex() >= 0) Комбо1.Click();
        else Метка7.setCaption(QString());
    };
    // The key is passed by reference, so the filter's result replaces what was typed.
    Комбо1.KeyPress = [](int& key) { key = ФильтрКлавиш(key, НаборПусто); };
    Комманда1.Click = [this] { Unload(); };
}

void SchemeWindow::Form_Load()
{
    setBackColor(kit::RGB(252, 255, 252));
    Комбо1.setListIndex(0);
}

KIT_FORM(SchemeWindow, "Cxema")

// Which control a click meets where controls overlap: an input (a box, a
// list, a button) over the labels and images on it, however they were made
// and moved; labels over the pictures and frames they were placed on.
#include "kit/controls.h"

#include <gtest/gtest.h>
#include <QWidget>

namespace {

// The control under a point of the host, as a click finds it.
QString hit(QWidget& host, QPoint at)
{
    for (QWidget* w = host.childAt(at); w; w = w->parentWidget())
        if (auto* c = dynamic_cast<kit::Control*>(w); c && c->widget() == w) return c->name();
    return QString();
}

TEST(Stacking, AnInputTakesTheClicksOverTheLabelsAndImagesOnIt)
{
    // Each case makes its controls in order, an upper-case letter at the
    // place, a lower-case one elsewhere and then moved to the place (in the
    // order of the letters): a label (L), an image (I), a drop-down list
    // (C), a text box (T), a button (B).
    const struct {
        const char* steps;
        const char* under;  // the control a click at the place meets
    } cases[] = {
        {"CL", "C"}, {"LC", "C"}, {"TL", "T"}, {"BI", "B"}, {"IC", "C"},
        // made apart, then moved: the list under a label made after it (or
        // before), a label onto a list, an image onto a box, a label onto a
        // box over a list
        {"cL", "C"}, {"Lc", "C"}, {"Cl", "C"}, {"Ti", "T"}, {"CTl", "T"},
    };
    const kit::Tw place{120, 120, 1500, 315};
    const kit::Tw apart{3000, 3000, 1500, 315};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        QWidget host;
        host.resize(400, 400);
        std::vector<std::unique_ptr<kit::Control>> made;
        for (const char* s = c.steps; *s; ++s) {
            const bool later = *s >= 'a' && *s <= 'z';
            const char kind = later ? char(*s - 'a' + 'A') : *s;
            const QString name(QChar::fromLatin1(kind));
            const kit::Tw at = later ? apart : place;
            switch (kind) {
            case 'L': made.push_back(std::make_unique<kit::Label>(&host, name, at, QStringLiteral("Подпись"))); break;
            case 'I': made.push_back(std::make_unique<kit::Image>(&host, name, at)); break;
            case 'C':
                made.push_back(std::make_unique<kit::ComboBox>(&host, name, at, kit::ComboBox::DropDownList));
                break;
            case 'T': made.push_back(std::make_unique<kit::TextBox>(&host, name, at)); break;
            case 'B': made.push_back(std::make_unique<kit::CommandButton>(&host, name, at, QStringLiteral("OK"))); break;
            }
        }
        for (size_t i = 0; c.steps[i]; ++i)
            if (c.steps[i] >= 'a' && c.steps[i] <= 'z') made[i]->Move(place.left, place.top);
        EXPECT_EQ(hit(host, place.toPixels().center()), QString::fromLatin1(c.under));
    }
}

TEST(Stacking, ALabelStaysOverThePictureAndTheLabelItWasPlacedOn)
{
    QWidget host;
    host.resize(400, 400);
    kit::PictureBox picture(&host, QStringLiteral("Рисунок"), {120, 120, 3000, 3000});
    kit::Frame frame(&host, QStringLiteral("Рамка"), {3300, 120, 1500, 1500});
    kit::Label first(&host, QStringLiteral("Первая"), {600, 600, 3900, 255}, QStringLiteral("Подпись"));
    kit::Label second(&host, QStringLiteral("Вторая"), {600, 600, 1200, 255}, QStringLiteral("Другая"));
    EXPECT_EQ(hit(host, kit::Tw{600, 600, 300, 255}.toPixels().center()), QStringLiteral("Вторая"));
    EXPECT_EQ(hit(host, kit::Tw{3600, 600, 300, 255}.toPixels().center()), QStringLiteral("Первая"));
    second.Move(1800, 600);
    EXPECT_EQ(hit(host, kit::Tw{1800, 600, 300, 255}.toPixels().center()), QStringLiteral("Вторая"));
}

}  // namespace

/*
 * Shows a list of welding terms beside the definition and, where there is one, the picture of the
 * chosen term. The constructor fills the list from the term table and lays hidden images on one
 * spot. Each click first hides every image, then finds the term by its text and shows what belongs
 * to it.
 */
#include "welding/weld_terms_window.h"

#include "kit/picture.h"
#include "welding/references.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

WeldTermsWindow::WeldTermsWindow()
    : kit::Form(QStringLiteral("Форма33")),
      Заголовок(this, QStringLiteral("Заголовок"), {120, 60, 8400, 255},
                QStringLiteral("Термины и определения сварных соединений и швов")),
      Список1(this, QStringLiteral("Список1"), {120, 420, 3240, 4560}),
      Метка1(this, QStringLiteral("Метка1"), {3480, 420, 5040, 1500}),
      Комманда2(this, QStringLiteral("Комманда2"), {7200, 4620, 1320, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Термины"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(8640, 5100);

    for (int i = 0; i < 13; ++i) {
        const QSize size = welding::pictures::termPictureSize(i + 1);
        // Picture numbers start at 1 and slots at 0, so picture 13 sits in slot 12. The factor 15
        // turns pixels into twips.
        Изображение[std::size_t(i)] =
            std::make_unique<kit::Image>(this, QStringLiteral("Изображение%1").arg(i + 1),
                                         kit::Tw{3480, 2040, size.width() * 15, size.height() * 15});
        Изображение[std::size_t(i)]->setVisible(false);
    }
    for (const welding::WeldTerm& t : welding::терминыСварки) Список1.AddItem(welding::qs(t.term));

    welding::useFontEverywhere(*this, welding::windowFont());
    // Must follow the window-wide font, which would otherwise undo the bold.
    Заголовок.setFont(welding::windowFont(true));
    Заголовок.setAlignment(kit::AlignCenter);
    Метка1.setWordWrap(true);

    Список1.Click = [this] {
        Рисунок();
        const QString term = Список1.Text();
        for (const welding::WeldTerm& t : welding::терминыСварки)
            if (welding::qs(t.term) == term) {
                Метка1.setCaption(welding::qs(t.definition));
                // A picture number of 0 means the term has none, and the image area stays empty.
                if (t.picture > 0)
                    welding::showSketch(*Изображение[std::size_t(t.picture - 1)],
                                        welding::pictures::termPicture(t.picture));
            }
    };
    Комманда2.Click = [this] { Unload(); };
}

void WeldTermsWindow::Form_Load() { Список1.setListIndex(0); }

void WeldTermsWindow::Рисунок()
{
    for (auto& p : Изображение) p->setVisible(false);
}

KIT_FORM(WeldTermsWindow, "Форма33")

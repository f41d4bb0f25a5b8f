#include "geometry/hole_circle_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/platform.h"
#include "kit/rational.h"
#include "kit/sketch.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/limits.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <algorithm>
#include <cmath>

using namespace Модуль1;
using kit::LineKind;
using kit::Sketch;
namespace holes = geometry::holes;

namespace {

// The picture: the circle of holes with its axes; the holes are drawn over
// it for the inputs shown.
constexpr int kSize = 200;
constexpr QPointF kCentre{100, 100};
constexpr double kRadius = 66;
// The room a number of up to three digits takes along the circle, in pixels.
constexpr double kLabelRoom = 16;

const kit::PictureRegistration circlePicture("hole-circle", [] {
    return Sketch::make(kSize, kSize, [](Sketch& s) {
        s.centreLine({12, kCentre.y()}, {kSize - 16.0, kCentre.y()});
        s.centreLine({kCentre.x(), kSize - 12.0}, {kCentre.x(), 16});
        s.setColor(QColor(0, 0, 128));
        s.arrowhead({kSize - 8.0, kCentre.y()}, 0);
        s.arrowhead({kCentre.x(), 8}, 90);
        s.line({kSize - 16.0, kCentre.y()}, {kSize - 8.0, kCentre.y()}, LineKind::Thin);
        s.line({kCentre.x(), 16}, {kCentre.x(), 8}, LineKind::Thin);
        s.text({kSize - 10.0, kCentre.y() + 4}, QStringLiteral("X"), kit::Anchor::TopRight);
        s.text({kCentre.x() + 5, 6}, QStringLiteral("Y"), kit::Anchor::TopLeft);
        s.setColor(Qt::black);
        s.circle(kCentre, kRadius, LineKind::Centre);
    });
});

// A coordinate or an angle with three decimals (no minus before a nought).
QString сТремяЗнаками(double x) { return kit::formatPicture(x, QStringLiteral("0.000")); }

// An angle to three decimals within one turn: a hair below 360° is 0°, as
// the hole is.
QString углом(double a)
{
    const double показано = ОкруглитьДо(a, 3);
    return сТремяЗнаками(показано >= 360 ? показано - 360 : показано);
}

QString вСтолбец(const QString& s, int width) { return s.rightJustified(width, u' '); }

// The numbers a picture labels holes by, at least this many apart: the
// first of these that leaves a label room beside the next.
int шагПодписей(double пикселейНаОтверстие)
{
    for (int шаг : {1, 2, 5, 10, 15, 20, 30, 45, 60, 90, 120, 180})
        if (шаг * пикселейНаОтверстие >= kLabelRoom) return шаг;
    return 360;
}

bool заполнено(const kit::TextBox& t) { return !t.Text().trimmed().isEmpty(); }

}  // namespace

HoleCircleWindow::HoleCircleWindow()
    : kit::Form(QStringLiteral("Окружность")),
      Метка1(this, QStringLiteral("Метка1"), {120, 150, 2520, 255}, QStringLiteral("Число отверстий")),
      Текст1(this, QStringLiteral("Текст1"), {2700, 120, 1080, 315}),
      Метка2(this, QStringLiteral("Метка2"), {120, 570, 2520, 255}, QStringLiteral("Диаметр окружности, мм")),
      Текст2(this, QStringLiteral("Текст2"), {2700, 540, 1080, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 990, 2520, 255}, QStringLiteral("Угол первого отверстия, °")),
      Текст3(this, QStringLiteral("Текст3"), {2700, 960, 1080, 315}, QStringLiteral("0")),
      Метка8(this, QStringLiteral("Метка8"), {120, 1410, 2520, 255}, QStringLiteral("Шаг, град")),
      Текст7(this, QStringLiteral("Текст7"), {2700, 1380, 1080, 315}),
      Метка4(this, QStringLiteral("Метка4"), {120, 1830, 2520, 255}, QStringLiteral("Центр окружности: X, мм")),
      Текст4(this, QStringLiteral("Текст4"), {2700, 1800, 1080, 315}, QStringLiteral("0")),
      Метка5(this, QStringLiteral("Метка5"), {120, 2250, 2520, 255}, QStringLiteral("Центр окружности: Y, мм")),
      Текст5(this, QStringLiteral("Текст5"), {2700, 2220, 1080, 315}, QStringLiteral("0")),
      Метка6(this, QStringLiteral("Метка6"), {120, 2640, 2520, 480},
             QStringLiteral("Расстояние между соседними отверстиями, мм")),
      Текст6(this, QStringLiteral("Текст6"), {2700, 2700, 1080, 315}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {3960, 120, 3030, 3030}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 3270, 3420, 615}, QStringLiteral("Угол отсчитывается")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 270, 1740, 255}, QStringLiteral("от оси X (3 ч)")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1980, 270, 1320, 255}, QStringLiteral("от 12 ч")),
      Рамка2(this, QStringLiteral("Рамка2"), {3660, 3270, 3330, 615}, QStringLiteral("Направление отсчета")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 270, 1800, 255}, QStringLiteral("против часовой")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {1980, 270, 1260, 255}, QStringLiteral("по часовой")),
      Метка7(this, QStringLiteral("Метка7"), {120, 4005, 6870, 255}),
      Список1(this, QStringLiteral("Список1"), {120, 4260, 6870, 2100}),
      Комманда1(this, QStringLiteral("Комманда1"), {4470, 6480, 1200, 375}, QStringLiteral("Копировать")),
      Комманда2(this, QStringLiteral("Комманда2"), {5790, 6480, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Отверстия по окружности"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7110, 6975);

    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка8, &Метка4, &Метка5, &Метка6, &Метка7})
        l->setTransparent(true);
    Метка6.setWordWrap(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст7, &Текст4, &Текст5, &Текст6})
        t->setAlignment(kit::AlignRight);
    const QFont моноширинный = kit::font(QStringLiteral("Courier New"), 9);
    Список1.setFont(моноширинный);
    Метка7.setFont(kit::font(QStringLiteral("Courier New"), 9, true));
    Метка7.setCaption(вСтолбец(QStringLiteral("№"), 4) + вСтолбец(QStringLiteral("угол, °"), 12)
                      + вСтолбец(QStringLiteral("X, мм"), 15) + вСтолбец(QStringLiteral("Y, мм"), 15));
    Список1.setToolTipText(QStringLiteral("Ctrl+C копирует всю таблицу; двойной щелчок передает X в калькулятор"));
    Текст7.setToolTipText(QStringLiteral("Пусто: отверстия делят всю окружность"));

    // The count takes what a number is written with, exponent and sign
    // included, so that what is typed is read, or refused, as typed ("1E+9"
    // never becomes 19).
    shared::filterKeys(Текст1, НаборЧислоЗнак + QStringLiteral("Ee+"));
    shared::filterKeys(Текст2, НаборЧисло);
    shared::filterKeys(Текст7, НаборЧисло);
    for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5}) shared::filterKeys(*t, НаборЧислоЗнак);
    shared::filterKeys(Текст6, НаборПусто);

    // The table is copied from anywhere in the window.
    KeyPreview = true;
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст7, &Текст4, &Текст5}) t->Change = [this] { AA(); };
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4}) o->Click = [this] { AA(); };
    Текст6.DblClick = [this] { ВКалькулятор(Текст6.Text()); };
    Список1.DblClick = [this] {
        const int i = Список1.ListIndex();
        if (i >= 0 && i < m_x.size()) ВКалькулятор(m_x[i]);
    };
    Рисунок1.Paint = [this](QPainter& p) { нарисоватьОтверстия(p); };
    Комманда1.Click = [this] { копировать(); };
    Комманда2.Click = [this] { Unload(); };
}

void HoleCircleWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    Рисунок1.setBackColor(Qt::white);
    Рисунок1.setPicture(kit::picture(QStringLiteral("hole-circle")));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &Рамка2, &Опция1, &Опция2, &Опция3, &Опция4})
        c->setBackColor(BackColor());
    Опция1.setValue(true);
    Опция3.setValue(true);
    AA();
}

void HoleCircleWindow::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == 'C' && shift == 2) {
        копировать();
        keyCode = 0;
    }
}

void HoleCircleWindow::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 3) keyAscii = 0;  // Ctrl+C, taken above
}

void HoleCircleWindow::копировать()
{
    if (m_rows.isEmpty()) return;
    kit::setClipboardText(QStringLiteral("№\tУгол\tX\tY\n") + m_rows.join(u'\n'));
}

void HoleCircleWindow::AA()
{
    m_rows.clear();
    m_x.clear();
    m_shown = {};
    Рисунок1.update();
    результаты.run([this] {
        // Each input is judged as soon as it holds something, whatever the
        // others hold.
        holes::Раскладка р;
        if (заполнено(Текст1)) {
            const double n = kit::typedNumber(Текст1);
            if (!shared::целоеКоличество(n) || n < holes::наименьшееЧисло || n > holes::наибольшееЧисло)
                throw kit::Failed{QStringLiteral("Уточните число отверстий: оно должно быть целым, не менее ")
                                      + kit::formatNumber(holes::наименьшееЧисло) + QStringLiteral(" и не более ")
                                      + kit::formatNumber(holes::наибольшееЧисло) + QStringLiteral("!"),
                                  &Текст1};
            р.число = int(n);
        }
        if (заполнено(Текст2)) {
            р.диаметр = kit::typedNumber(Текст2);
            if (!(р.диаметр > 0))
                throw kit::Failed{QStringLiteral("Уточните диаметр окружности, он должен быть более 0!"), &Текст2};
        }
        if (заполнено(Текст7)) {
            р.шаг = kit::typedNumber(Текст7);
            if (!(р.шаг > 0)) throw kit::Failed{QStringLiteral("Уточните шаг, он должен быть более 0!"), &Текст7};
            // n holes at the pitch stay within one turn, the last no nearer
            // the first than the pitch.
            if (р.число && !shared::неБолее(р.шаг, holes::наибольшийШаг(р.число)))
                throw kit::Failed{QStringLiteral("Уточните шаг: при ") + kit::formatNumber(р.число)
                                      + QStringLiteral(" отверстиях он должен быть не более ")
                                      + kit::formatNumber(shared::граница(holes::наибольшийШаг(р.число), shared::вниз))
                                      + QStringLiteral("°!"),
                                  &Текст7};
        }
        kit::needFilled({&Текст1, &Текст2});
        // An emptied angle or centre is the default, 0. The first angle is
        // taken to one turn from its digits as typed, exactly, whatever its
        // size.
        const auto илиНоль = [](kit::TextBox& t) { return t.Text().isEmpty() ? 0.0 : kit::typedNumber(t); };
        р.первый =
            илиНоль(Текст3) == 0 ? 0.0 : kit::toDouble(kit::remainderOfTurn(kit::parseExactNumber(Текст3.Text()), 360));
        р.cx = илиНоль(Текст4);
        р.cy = илиНоль(Текст5);
        р.отсчет = Опция2.Value() ? holes::Отсчет::От12 : holes::Отсчет::ОтОсиX;
        р.направление = Опция4.Value() ? holes::Направление::ПоЧасовой : holes::Направление::ПротивЧасовой;

        QStringList shown;
        for (int i = 0; const holes::Hole& h : holes::layout(р)) {
            const QString номер = QString::number(++i), угол = углом(h.angle), x = сТремяЗнаками(h.x),
                          y = сТремяЗнаками(h.y);
            shown << вСтолбец(номер, 4) + вСтолбец(угол, 12) + вСтолбец(x, 15) + вСтолбец(y, 15);
            m_rows << номер + u'\t' + угол + u'\t' + x + u'\t' + y;
            m_x << x;
        }
        Текст6.setText(kit::formatNumber(ОкруглитьДо(kit::checked(holes::chord(р)), 3)));
        Список1.AddItems(shown);
        m_shown = р;
    });
    Комманда1.setEnabled(!m_rows.isEmpty());
}

void HoleCircleWindow::нарисоватьОтверстия(QPainter& p)
{
    if (m_shown.число == 0) return;
    if (m_drawn != m_shown) {
        m_drawn = m_shown;
        holes::Раскладка р = m_shown;
        р.диаметр = 2 * kRadius;
        р.cx = kCentre.x();
        р.cy = kCentre.y();
        const std::vector<holes::Hole> h = holes::layout(р);
        const double шаг = holes::шагРаскладки(р) * Пи / 180;  // between neighbours, radians
        const double r = std::min(6.0, kRadius * шаг * 0.3);
        const double доПодписи = kRadius + std::max(r, 2.5) + 9;
        // Labels only where they fit: the first always, then every hole
        // whose number is a multiple of the step, unless it would crowd a
        // label already drawn (the first, round the circle).
        const int подписи = шагПодписей(доПодписи * шаг);
        // A label a little ahead of its hole: half a step, but never so
        // little that an axis through the hole runs through its number.
        const double вперед = (р.направление == holes::Направление::ПоЧасовой ? -1 : 1)
            * std::min(10.0, std::max(шаг / 2, kLabelRoom / 2 / доПодписи) * 180 / Пи);
        m_holes = Sketch::make(
            kSize, kSize,
            [&](Sketch& s) {
                s.setFont(kit::font(QStringLiteral("Arial"), 7));
                std::vector<double> подписаны;  // the labels' angles, degrees
                for (std::size_t i = 0; i < h.size(); ++i) {
                    const double dx = h[i].x - kCentre.x(), dy = h[i].y - kCentre.y();
                    // y grows downwards on the picture
                    const QPointF c{h[i].x, 2 * kCentre.y() - h[i].y};
                    // the first is marked, and seen however small the holes
                    if (i == 0) s.circle(c, std::max(r, 2.5), LineKind::Contour, QColor(192, 0, 0));
                    else s.circle(c, r, LineKind::Contour, QColor(255, 255, 255));
                    if (i != 0 && (i + 1) % std::size_t(подписи) != 0) continue;
                    const double угол = std::atan2(dy, dx) * 180 / Пи + вперед;
                    const auto тесно = [&](double a) {
                        const double d = std::fabs(std::remainder(угол - a, 360.0));
                        return d * Пи / 180 * доПодписи < kLabelRoom;
                    };
                    if (std::any_of(подписаны.begin(), подписаны.end(), тесно)) continue;
                    подписаны.push_back(угол);
                    const double a = угол * Пи / 180;
                    s.text({kCentre.x() + доПодписи * std::cos(a), kCentre.y() - доПодписи * std::sin(a)},
                           QString::number(i + 1));
                }
            },
            Qt::transparent);
    }
    p.drawPixmap(0, 0, m_holes);
}

KIT_FORM(HoleCircleWindow, "Окружность")

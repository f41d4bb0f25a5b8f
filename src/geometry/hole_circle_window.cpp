#include "geometry/hole_circle_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/platform.h"
#include "kit/sketch.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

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

QString вСтолбец(const QString& s, int width) { return s.rightJustified(width, u' '); }

}  // namespace

HoleCircleWindow::HoleCircleWindow()
    : kit::Form(QStringLiteral("Окружность")),
      Метка1(this, QStringLiteral("Метка1"), {120, 150, 2520, 255}, QStringLiteral("Число отверстий")),
      Текст1(this, QStringLiteral("Текст1"), {2700, 120, 1080, 315}),
      Метка2(this, QStringLiteral("Метка2"), {120, 570, 2520, 255}, QStringLiteral("Диаметр окружности, мм")),
      Текст2(this, QStringLiteral("Текст2"), {2700, 540, 1080, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 990, 2520, 255}, QStringLiteral("Угол первого отверстия, °")),
      Текст3(this, QStringLiteral("Текст3"), {2700, 960, 1080, 315}, QStringLiteral("0")),
      Метка4(this, QStringLiteral("Метка4"), {120, 1410, 2520, 255}, QStringLiteral("Центр окружности: X, мм")),
      Текст4(this, QStringLiteral("Текст4"), {2700, 1380, 1080, 315}, QStringLiteral("0")),
      Метка5(this, QStringLiteral("Метка5"), {120, 1830, 2520, 255}, QStringLiteral("Центр окружности: Y, мм")),
      Текст5(this, QStringLiteral("Текст5"), {2700, 1800, 1080, 315}, QStringLiteral("0")),
      Метка6(this, QStringLiteral("Метка6"), {120, 2370, 2520, 480},
             QStringLiteral("Расстояние между соседними отверстиями, мм")),
      Текст6(this, QStringLiteral("Текст6"), {2700, 2400, 1080, 315}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {3960, 120, 3030, 3030}),
      Метка7(this, QStringLiteral("Метка7"), {120, 3270, 6870, 255}),
      Список1(this, QStringLiteral("Список1"), {120, 3525, 6870, 2100}),
      Комманда1(this, QStringLiteral("Комманда1"), {5790, 5745, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Отверстия по окружности"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7110, 6240);

    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7}) l->setTransparent(true);
    Метка6.setWordWrap(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6}) t->setAlignment(kit::AlignRight);
    const QFont моноширинный = kit::font(QStringLiteral("Courier New"), 9);
    Список1.setFont(моноширинный);
    Метка7.setFont(kit::font(QStringLiteral("Courier New"), 9, true));
    Метка7.setCaption(вСтолбец(QStringLiteral("№"), 4) + вСтолбец(QStringLiteral("угол, °"), 12)
                      + вСтолбец(QStringLiteral("X, мм"), 15) + вСтолбец(QStringLiteral("Y, мм"), 15));
    Список1.setToolTipText(QStringLiteral("Ctrl+C копирует все строки; двойной щелчок передает X в калькулятор"));

    shared::filterKeys(Текст1, НаборЧисло);
    shared::filterKeys(Текст2, НаборЧисло);
    for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5}) shared::filterKeys(*t, НаборЧислоЗнак);
    shared::filterKeys(Текст6, НаборПусто);

    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5}) t->Change = [this] { AA(); };
    Текст6.DblClick = [this] { ВКалькулятор(Текст6.Text()); };
    Список1.DblClick = [this] {
        const int i = Список1.ListIndex();
        if (i >= 0 && i < m_x.size()) ВКалькулятор(m_x[i]);
    };
    // Ctrl+C copies every row, tab-separated, where a list would copy its
    // current row alone.
    Список1.KeyDown = [this](int& key, int shift) {
        if (key == 'C' && shift == 2) {
            if (!m_rows.isEmpty()) kit::setClipboardText(m_rows.join(u'\n'));
            key = 0;
        }
    };
    Список1.KeyPress = [](int& key) {
        if (key == 3) key = 0;  // Ctrl+C, taken above
    };
    Рисунок1.Paint = [this](QPainter& p) { нарисоватьОтверстия(p); };
    Комманда1.Click = [this] { Unload(); };
}

void HoleCircleWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    Рисунок1.setBackColor(Qt::white);
    Рисунок1.setPicture(kit::picture(QStringLiteral("hole-circle")));
    AA();
}

void HoleCircleWindow::AA()
{
    m_rows.clear();
    m_x.clear();
    m_n = 0;
    Рисунок1.update();
    результаты.run([this] {
        kit::needFilled({&Текст1, &Текст2});
        const double n = kit::typedNumber(Текст1);
        if (!shared::целоеКоличество(n) || n < holes::наименьшееЧисло || n > holes::наибольшееЧисло)
            throw kit::Failed{QStringLiteral("Уточните число отверстий: оно должно быть целым, не менее 2 и не более 360!"),
                              &Текст1};
        const double D = kit::typedNumber(Текст2);
        if (!(D > 0)) throw kit::Failed{QStringLiteral("Уточните диаметр окружности, он должен быть более 0!"), &Текст2};
        // An emptied angle or centre is the default, 0.
        const auto илиНоль = [](kit::TextBox& t) { return t.Text().isEmpty() ? 0.0 : kit::typedNumber(t); };
        const double первый = илиНоль(Текст3), cx = илиНоль(Текст4), cy = илиНоль(Текст5);

        const int число = int(n);
        QStringList shown;
        for (int i = 0; const holes::Hole& h : holes::layout(число, D, kit::checked(первый), cx, cy)) {
            const QString номер = QString::number(++i), угол = сТремяЗнаками(h.angle), x = сТремяЗнаками(h.x),
                          y = сТремяЗнаками(h.y);
            shown << вСтолбец(номер, 4) + вСтолбец(угол, 12) + вСтолбец(x, 15) + вСтолбец(y, 15);
            m_rows << номер + u'\t' + угол + u'\t' + x + u'\t' + y;
            m_x << x;
        }
        Текст6.setText(kit::formatNumber(ОкруглитьДо(kit::checked(holes::chord(число, D)), 3)));
        Список1.AddItems(shown);
        m_n = число;
        m_first = первый;
    });
}

void HoleCircleWindow::нарисоватьОтверстия(QPainter& p)
{
    if (m_n == 0) return;
    if (m_drawnN != m_n || m_drawnFirst != m_first) {
        m_drawnN = m_n;
        m_drawnFirst = m_first;
        const std::vector<holes::Hole> h = holes::layout(m_n, 2 * kRadius, m_first, kCentre.x(), kCentre.y());
        // Every hole is drawn; with many, only some are numbered, the first
        // and the second always, so that the sense of counting shows.
        const int шаг = m_n <= 24 ? 1 : (m_n + 11) / 12;
        const double r = std::min(6.0, Пи * kRadius / m_n * 0.6);
        m_holes = Sketch::make(
            kSize, kSize,
            [&](Sketch& s) {
                s.setFont(kit::font(QStringLiteral("Arial"), 7));
                for (std::size_t i = 0; i < h.size(); ++i) {
                    // y grows downwards on the picture
                    const QPointF c{h[i].x, 2 * kCentre.y() - h[i].y};
                    s.circle(c, r, LineKind::Contour, i == 0 ? QColor(192, 0, 0) : QColor(255, 255, 255));
                    if (i % std::size_t(шаг) != 0 && i != 1) continue;
                    // a little ahead of its hole, off the axes that may run through it
                    const double a = (h[i].angle + std::min(10.0, 180.0 / m_n)) * Пи / 180;
                    const QPointF at{kCentre.x() + (kRadius + r + 9) * std::cos(a),
                                     kCentre.y() - (kRadius + r + 9) * std::sin(a)};
                    s.text(at, QString::number(i + 1));
                }
            },
            Qt::transparent);
    }
    p.drawPixmap(0, 0, m_holes);
}

KIT_FORM(HoleCircleWindow, "Окружность")

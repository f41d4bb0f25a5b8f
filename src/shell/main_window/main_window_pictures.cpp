// Pictures of the main window's keys (the symbol on each key face, on a
// transparent ground so the key's face colour shows), the memory-2 drag
// picture and the program icon.
#include "kit/picture.h"
#include "kit/style.h"
#include "shell/main_window/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <initializer_list>

namespace {

const QColor Чернила(20, 20, 20);
const QColor Синий(0, 0, 150);
const QColor Красный(170, 0, 0);

using Рисунок = std::function<void(QPainter&)>;

QPixmap холст(int w, int h, const Рисунок& рисовать)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    рисовать(p);
    return pm;
}

void надпись(QPainter& p, const QRectF& r, const QString& t, int пикселей, const QColor& цвет, bool жирный = true)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(пикселей);
    f.setBold(жирный);
    p.setFont(f);
    p.setPen(цвет);
    p.drawText(r, Qt::AlignCenter, t);
}

// A symbol of 16 x 16 for the keypad keys.
QPixmap знак16(const QString& t, int пикселей = 15, const QColor& цвет = Чернила)
{
    return холст(16, 16, [&](QPainter& p) { надпись(p, QRectF(0, 0, 16, 16), t, пикселей, цвет); });
}

// A closed outline through the points, in their order.
QPainterPath контур(std::initializer_list<QPointF> точки)
{
    QPainterPath путь;
    путь.addPolygon(QPolygonF(точки));
    путь.closeSubpath();
    return путь;
}

// Strokes on a 16 x 16 grid (operation signs), drawn as lines so that they
// look alike on every machine.
QPixmap линии16(const std::function<void(QPainter&)>& рисовать)
{
    return холст(16, 16, [&](QPainter& p) {
        p.setPen(QPen(Синий, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Синий);
        рисовать(p);
    });
}

// "X²", "√Y" and the like for the function keys (36 x 18): the letter, a
// small raised or lowered index, and an optional root sign.
QPixmap степень(QChar буква, const QString& индекс, bool корень)
{
    return холст(36, 18, [&](QPainter& p) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(14);
        QFont мелкий = f;
        мелкий.setPixelSize(9);
        // Measured in the fonts as the painter draws them (completed from
        // the application's font): measuring then loads no font of its own.
        p.setFont(мелкий);
        const QFontMetricsF fmм(p.font());
        p.setFont(f);
        const QFontMetricsF fm(p.font());
        const QString b(буква);
        const double wb = fm.horizontalAdvance(b);
        const double wi = индекс.isEmpty() ? 0 : fmм.horizontalAdvance(индекс);
        const double wr = корень ? 10 : 0;
        double x = (36 - (wb + wi + wr)) / 2;
        const double base = 14.5;
        p.setPen(Чернила);
        if (корень) {
            // Index of the root above its hook, then the sign over the letter.
            if (!индекс.isEmpty()) {
                p.setFont(мелкий);
                p.drawText(QPointF(x, 8), индекс);
                x += wi - 2;
            }
            QPainterPath путь;
            путь.moveTo(x, 10);
            путь.lineTo(x + 3, 9);
            путь.lineTo(x + 6, 16);
            путь.lineTo(x + 9, 2);
            путь.lineTo(x + wr + wb + 1, 2);
            p.setPen(QPen(Чернила, 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(путь);
            p.setFont(f);
            p.setPen(Чернила);
            p.drawText(QPointF(x + wr, base + 1), b);
            return;
        }
        p.setFont(f);
        p.drawText(QPointF(x, base), b);
        p.setFont(мелкий);
        p.setPen(Красный);
        p.drawText(QPointF(x + wb + 0.5, 8), индекс);
    });
}

void регистрация(const char* id, kit::PictureMaker сделать)
{
    kit::registerPicture(QString::fromUtf8(id), std::move(сделать));
}

KIT_PICTURES(регистрацияРисунков)
{
    for (int d = 0; d < 10; ++d)
        kit::registerPicture(QStringLiteral("Форма1.цифра") + QString::number(d),
                             [d] { return знак16(QString::number(d)); });

    регистрация("Форма1.плюс", [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
        });
    });
    регистрация("Форма1.минус", [] { return линии16([](QPainter& p) { p.drawLine(QPointF(3, 8), QPointF(13, 8)); }); });
    регистрация("Форма1.умножить", [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
    });
    регистрация("Форма1.делить", [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(8, 4), 1.6, 1.6);
            p.drawEllipse(QPointF(8, 12), 1.6, 1.6);
        });
    });
    регистрация("Форма1.процент", [] { return знак16(QStringLiteral("%"), 13, Синий); });
    регистрация("Форма1.равно", [] {
        return линии16([](QPainter& p) {
            p.setPen(QPen(Красный, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 6), QPointF(13, 6));
            p.drawLine(QPointF(3, 11), QPointF(13, 11));
        });
    });
    регистрация("Форма1.пи", [] {
        return холст(16, 16, [](QPainter& p) { надпись(p, QRectF(0, 0, 16, 16), QStringLiteral("π"), 16, Чернила); });
    });
    регистрация("Форма1.дюйм", [] { return знак16(QStringLiteral("\""), 16); });
    регистрация("Форма1.запятая", [] {
        return холст(16, 16, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Чернила);
            p.drawEllipse(QPointF(8, 11), 2, 2);
            p.setPen(QPen(Чернила, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9.5, 11.5), QPointF(7, 15));
        });
    });
    регистрация("Форма1.плюсминус", [] {
        return линии16([](QPainter& p) {
            p.setPen(QPen(Чернила, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 6), QPointF(13, 6));
            p.drawLine(QPointF(8, 1.5), QPointF(8, 10.5));
            p.drawLine(QPointF(3, 14), QPointF(13, 14));
        });
    });
    регистрация("Форма1.возврат", [] {
        // An arrow pointing left into a key cap with a cross: delete back.
        return холст(30, 14, [](QPainter& p) {
            p.setPen(QPen(Красный, 1.4));
            p.setBrush(QColor(255, 255, 255, 160));
            p.drawPath(контур({{2, 7}, {8, 1}, {27, 1}, {27, 13}, {8, 13}}));
            p.setPen(QPen(Красный, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13, 4), QPointF(20, 10));
            p.drawLine(QPointF(20, 4), QPointF(13, 10));
        });
    });
    регистрация("Форма1.строка", [] {
        // A line of an expression: a small screen strip over two rows of keys.
        return холст(16, 16, [](QPainter& p) {
            p.setPen(QPen(Чернила, 1));
            p.setBrush(QColor(250, 250, 235));
            p.drawRect(QRectF(1.5, 1.5, 13, 5));
            надпись(p, QRectF(1, 1, 14, 6), QStringLiteral("1+2"), 6, Синий);
            p.setPen(Qt::NoPen);
            p.setBrush(Синий);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) p.drawRect(QRectF(2 + c * 4.5, 9 + r * 3.5, 3, 2.5));
        });
    });
    регистрация("Форма1.X2", [] { return степень(u'X', QStringLiteral("2"), false); });
    регистрация("Форма1.Y2", [] { return степень(u'Y', QStringLiteral("2"), false); });
    регистрация("Форма1.X3", [] { return степень(u'X', QStringLiteral("3"), false); });
    регистрация("Форма1.Y3", [] { return степень(u'Y', QStringLiteral("3"), false); });
    регистрация("Форма1.Xa", [] { return степень(u'X', QStringLiteral("a"), false); });
    регистрация("Форма1.Ya", [] { return степень(u'Y', QStringLiteral("a"), false); });
    регистрация("Форма1.корень.X", [] { return степень(u'X', QString(), true); });
    регистрация("Форма1.корень.Y", [] { return степень(u'Y', QString(), true); });
    регистрация("Форма1.кубкорень.X", [] { return степень(u'X', QStringLiteral("3"), true); });
    регистрация("Форма1.кубкорень.Y", [] { return степень(u'Y', QStringLiteral("3"), true); });

    регистрация("Форма1.документ", [] {
        // A sheet with a folded corner and lines of numbers.
        return холст(32, 32, [](QPainter& p) {
            p.setPen(QPen(Чернила, 1.2));
            p.setBrush(Qt::white);
            p.drawPath(контур({{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}}));
            p.drawLine(QPointF(20, 2), QPointF(20, 9));
            p.drawLine(QPointF(20, 9), QPointF(27, 9));
            p.setPen(QPen(Синий, 1.5));
            for (int i = 0; i < 5; ++i) p.drawLine(QPointF(9, 13 + i * 3.5), QPointF(i % 2 ? 20 : 24, 13 + i * 3.5));
        });
    });
    регистрация("Форма1.значок",
                [] { return холст(shell::ProgramIconGrid, shell::ProgramIconGrid, shell::paintProgramIcon); });
}

}  // namespace

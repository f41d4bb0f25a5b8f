// Pictures of the main window's keys (the symbol on each key face, on a
// transparent ground so the key's face colour shows), the memory-2 drag
// picture and the program icon. The keys' and the drag picture are drawn
// once and kept in the user's cache: a start reads them instead of loading
// the fonts of their sizes.
#include "kit/kept_pictures.h"
#include "kit/picture.h"
#include "kit/style.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <initializer_list>
#include <vector>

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
    p.setFont(kit::pixelFont(QStringLiteral("Arial"), пикселей, жирный));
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
        const QFont f = kit::pixelFont(QStringLiteral("Arial"), 14, true);
        const QFont мелкий = kit::pixelFont(QStringLiteral("Arial"), 9, true);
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

// The registers are drawn in it (main_window.cpp), their "0" at every
// start: of the face the keys' symbols are drawn in.
QFont шрифтРегистров() { return kit::font(QStringLiteral("MS Sans Serif"), 9.75, true); }

}  // namespace

void сохранитьНадписиФормы1(std::vector<kit::KeptPicture> надписи)
{
    kit::registerKeptPictures(QStringLiteral("key-captions"), шрифтРегистров, std::move(надписи));
}

namespace {

KIT_PICTURES_OF(регистрацияРисунков, "Форма1.")
{
    const QSize клавиша(16, 16), функция(36, 18);
    std::vector<kit::KeptPicture> клавиши;
    const auto кнопка = [&](const char* id, QSize размер, kit::PictureMaker сделать) {
        клавиши.push_back({QString::fromUtf8(id), размер, std::move(сделать)});
    };
    for (int d = 0; d < 10; ++d)
        клавиши.push_back(
            {QStringLiteral("Форма1.цифра") + QString::number(d), клавиша, [d] { return знак16(QString::number(d)); }});

    кнопка("Форма1.плюс", клавиша, [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
        });
    });
    кнопка("Форма1.минус", клавиша,
           [] { return линии16([](QPainter& p) { p.drawLine(QPointF(3, 8), QPointF(13, 8)); }); });
    кнопка("Форма1.умножить", клавиша, [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
    });
    кнопка("Форма1.делить", клавиша, [] {
        return линии16([](QPainter& p) {
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(8, 4), 1.6, 1.6);
            p.drawEllipse(QPointF(8, 12), 1.6, 1.6);
        });
    });
    кнопка("Форма1.процент", клавиша, [] { return знак16(QStringLiteral("%"), 13, Синий); });
    кнопка("Форма1.равно", клавиша, [] {
        return линии16([](QPainter& p) {
            p.setPen(QPen(Красный, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 6), QPointF(13, 6));
            p.drawLine(QPointF(3, 11), QPointF(13, 11));
        });
    });
    кнопка("Форма1.пи", клавиша, [] {
        return холст(16, 16, [](QPainter& p) { надпись(p, QRectF(0, 0, 16, 16), QStringLiteral("π"), 16, Чернила); });
    });
    кнопка("Форма1.дюйм", клавиша, [] { return знак16(QStringLiteral("\""), 16); });
    кнопка("Форма1.запятая", клавиша, [] {
        return холст(16, 16, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Чернила);
            p.drawEllipse(QPointF(8, 11), 2, 2);
            p.setPen(QPen(Чернила, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9.5, 11.5), QPointF(7, 15));
        });
    });
    кнопка("Форма1.плюсминус", клавиша, [] {
        return линии16([](QPainter& p) {
            p.setPen(QPen(Чернила, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 6), QPointF(13, 6));
            p.drawLine(QPointF(8, 1.5), QPointF(8, 10.5));
            p.drawLine(QPointF(3, 14), QPointF(13, 14));
        });
    });
    кнопка("Форма1.возврат", QSize(30, 14), [] {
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
    кнопка("Форма1.строка", клавиша, [] {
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
    кнопка("Форма1.X2", функция, [] { return степень(u'X', QStringLiteral("2"), false); });
    кнопка("Форма1.Y2", функция, [] { return степень(u'Y', QStringLiteral("2"), false); });
    кнопка("Форма1.X3", функция, [] { return степень(u'X', QStringLiteral("3"), false); });
    кнопка("Форма1.Y3", функция, [] { return степень(u'Y', QStringLiteral("3"), false); });
    кнопка("Форма1.Xa", функция, [] { return степень(u'X', QStringLiteral("a"), false); });
    кнопка("Форма1.Ya", функция, [] { return степень(u'Y', QStringLiteral("a"), false); });
    кнопка("Форма1.корень.X", функция, [] { return степень(u'X', QString(), true); });
    кнопка("Форма1.корень.Y", функция, [] { return степень(u'Y', QString(), true); });
    кнопка("Форма1.кубкорень.X", функция, [] { return степень(u'X', QStringLiteral("3"), true); });
    кнопка("Форма1.кубкорень.Y", функция, [] { return степень(u'Y', QStringLiteral("3"), true); });

    кнопка("Форма1.документ", QSize(32, 32), [] {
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
    kit::registerKeptPictures(QStringLiteral("key-faces"), шрифтРегистров, std::move(клавиши));

    // The program's icon, asked for as the application is made ready,
    // before any window: drawn at every start (it draws no text).
    kit::registerPicture(QStringLiteral("Форма1.значок"),
                         [] { return холст(shell::ProgramIconGrid, shell::ProgramIconGrid, shell::paintProgramIcon); });
}

}  // namespace

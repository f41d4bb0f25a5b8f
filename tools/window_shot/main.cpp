// What an X window shows, saved as a PNG, and two such pictures compared
// pixel for pixel (scripts/gui-check.sh compares the main window's look):
//   window-shot WINDOW-ID OUT.png    the window's pixels into OUT.png
//   window-shot --same A.png B.png   status 0 when both hold the same pixels
//   window-shot --qt                 the version of Qt it runs with
// On an error the status is 2.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--qt")) {
        std::printf("%s\n", qVersion());
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("--same")) {
        const QImage a(args[2]), b(args[3]);
        if (a.isNull() || b.isNull()) {
            std::fprintf(stderr, "window-shot: %s cannot be read\n", qPrintable(a.isNull() ? args[2] : args[3]));
            return 2;
        }
        if (a.size() != b.size()) {
            std::printf("sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
            return 1;
        }
        const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        QPoint first;
        for (int row = 0; row < x.height(); ++row)
            for (int col = 0; col < x.width(); ++col)
                if (x.pixel(col, row) != y.pixel(col, row) && differ++ == 0) first = QPoint(col, row);
        if (differ == 0) return 0;
        std::printf("%d pixels differ, the first at %d,%d\n", differ, first.x(), first.y());
        return 1;
    }
    bool ok = false;
    const WId window = args.size() == 3 ? WId(args[1].toULongLong(&ok, 0)) : 0;
    if (!ok || !app.primaryScreen()) {
        std::fprintf(stderr, "usage: window-shot WINDOW-ID OUT.png | --same A.png B.png | --qt\n");
        return 2;
    }
    const QPixmap shot = app.primaryScreen()->grabWindow(window);
    if (shot.isNull() || !shot.save(args[2], "PNG")) {
        std::fprintf(stderr, "window-shot: window %s not saved into %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 2;
    }
    return 0;
}

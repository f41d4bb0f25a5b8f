// Writes the program's icon as PNG files for the desktop's icon theme, drawn
// by the same code the windows' icon is drawn by, at each size asked for:
//   torvin-icons OUTPUT_FOLDER NAME SIZE...
// makes OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png for each size.
#include "shell/main_window/program_icon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "torvin-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(double(size) / shell::ProgramIconGrid, double(size) / shell::ProgramIconGrid);
            shell::paintProgramIcon(p);
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "torvin-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

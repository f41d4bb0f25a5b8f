// The yardstick for start-up time and memory: the smallest Qt Widgets
// window, built with the same compiler and flags as the program. Prints
// "shown <resident kB>" once its window has been painted, then quits.
#include "shown.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    bench::PaintWatch watch([&](QWidget* w) { return w == &window; });
    watch.onPainted = [&] {
        std::printf("shown %ld\n", bench::residentKb());
        std::fflush(stdout);
        app.quit();
    };
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Минимальное окно")));
    window.setWindowTitle(QStringLiteral("Минимальное окно"));
    window.resize(400, 240);
    window.show();
    return app.exec();
}

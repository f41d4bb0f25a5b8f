// The print module: the one part of the program that links Qt's printing,
// a Qt plugin loaded by kit/print.cpp on the first print.
#include "kit/print_module.h"

#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QString>

namespace {

class QtPrintModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TORVIN_PRINT_MODULE_IID)
    Q_INTERFACES(kit::PrintModule)

public:
    bool printShot(const QPixmap& shot, const QString& pdfFile) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!pdfFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfFile);
        }
        QPainter p;
        if (!p.begin(&printer)) return false;
        // Scaled to fit the page, never above the window's own size.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const double scale = qMin(double(page.width()) / shot.width(), double(page.height()) / shot.height());
        const double s = qMin(scale, printer.resolution() / 96.0);
        p.scale(s, s);
        p.drawPixmap(0, 0, shot);
        p.end();
        return true;
    }
};

}  // namespace

#include "print_library.moc"

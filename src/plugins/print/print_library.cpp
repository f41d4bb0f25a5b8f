// The print library: the one part of the program that links Qt's printing,
// loaded by kit/print.cpp on the first print.
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QString>

extern "C" Q_DECL_EXPORT bool torvin_print_shot(const QPixmap& shot, const QString& pdfFile)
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

// The print module: the one part of the program that links Qt's printing,
// a Qt plugin loaded by kit/print.cpp on the first print.
#include "kit/print_module.h"
#include "kit/print_page.h"

#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace {

class QtPrintModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TORVIN_PRINT_MODULE_IID)
    Q_INTERFACES(kit::PrintModule)

public:
    bool hasDefaultPrinter() override { return !QPrinterInfo::defaultPrinter().isNull(); }

    bool printShot(const QPixmap& shot, const QString& pdfFile) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!pdfFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfFile);
        }
        QPainter p;
        if (!p.begin(&printer)) return false;
        kit::drawOnPage(p, printer, shot);
        p.end();
        return true;
    }
};

}  // namespace

#include "print_library.moc"

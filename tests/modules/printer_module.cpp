// A print module of this program whose printing system names a default
// printer: what it is given to print it writes, as "<width>x<height>
// <file>", into the file TORVIN_TEST_PRINTED names.
#include "kit/print_module.h"

#include <QFile>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace {

class PrinterModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TORVIN_PRINT_MODULE_IID)
    Q_INTERFACES(kit::PrintModule)

public:
    bool hasDefaultPrinter() override { return true; }
    bool printShot(const QPixmap& shot, const QString& pdfFile) override
    {
        QFile printed(QFile::decodeName(qgetenv("TORVIN_TEST_PRINTED")));
        if (!printed.open(QIODevice::WriteOnly)) return false;
        printed.write(QStringLiteral("%1x%2 %3").arg(shot.width()).arg(shot.height()).arg(pdfFile).toUtf8());
        return true;
    }
};

}  // namespace

#include "printer_module.moc"

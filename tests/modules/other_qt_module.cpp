// A print module of this version of the program, as another Qt would
// build it: its plugin header names Qt OTHER_QT_MAJOR.OTHER_QT_MINOR. The
// program must refuse it from its metadata, without loading it.
#include <QObject>
#include <QPixmap>
#include <QString>

#undef QT_VERSION_MAJOR
#undef QT_VERSION_MINOR
#define QT_VERSION_MAJOR OTHER_QT_MAJOR
#define QT_VERSION_MINOR OTHER_QT_MINOR
#include "kit/print_module.h"

namespace {

class OtherQtModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TORVIN_PRINT_MODULE_IID)
    Q_INTERFACES(kit::PrintModule)

public:
    bool hasDefaultPrinter() override { return true; }
    bool printShot(const QPixmap&, const QString&) override { return true; }
};

}  // namespace

#include "other_qt_module.moc"

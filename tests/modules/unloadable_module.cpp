// A print module of this version for this Qt that cannot be loaded: it
// needs a variable nothing defines, so the loader's dlopen fails.
#include "kit/print_module.h"

#include <QObject>
#include <QPixmap>
#include <QString>

extern "C" int torvin_check_nowhere;

namespace {

class UnloadableModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TORVIN_PRINT_MODULE_IID)
    Q_INTERFACES(kit::PrintModule)

public:
    bool hasDefaultPrinter() override { return torvin_check_nowhere != 0; }
    bool printShot(const QPixmap&, const QString&) override { return true; }
};

}  // namespace

#include "unloadable_module.moc"

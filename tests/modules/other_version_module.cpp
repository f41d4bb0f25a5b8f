// A print module of another version of the program: the same interface
// under another interface id. The program must refuse it from its
// metadata, without loading it.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QtPlugin>

namespace kit {
class PrintModule {
public:
    virtual ~PrintModule() = default;
    virtual bool printShot(const QPixmap& shot, const QString& pdfFile) = 0;
};
}  // namespace kit

Q_DECLARE_INTERFACE(kit::PrintModule, "torvin.PrintModule/0")

namespace {

class OtherVersionModule : public QObject, public kit::PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "torvin.PrintModule/0")
    Q_INTERFACES(kit::PrintModule)

public:
    bool printShot(const QPixmap&, const QString&) override { return true; }
};

}  // namespace

#include "other_version_module.moc"

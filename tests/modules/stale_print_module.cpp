// A print module as builds before the plugin made it: a C function and no
// plugin metadata. The program must refuse it without loading it.
#include <QPixmap>
#include <QString>

extern "C" Q_DECL_EXPORT bool torvin_print_shot(const QPixmap&, const QString&) { return true; }

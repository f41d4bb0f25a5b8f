// What the print module gives the program: a Qt plugin (src/plugins/print)
// loaded by kit/print.cpp at the first print. Its interface id names this
// interface's version; Qt's plugin loader refuses a module built against
// another Qt or in another build mode, and the interface id one of
// another version of this interface.
#pragma once

#include <QtPlugin>

class QPixmap;
class QString;

namespace kit {

class PrintModule {
public:
    virtual ~PrintModule() = default;
    // Whether the printing system names a default printer.
    virtual bool hasDefaultPrinter() = 0;
    // Prints a window's picture, scaled to the page: on the default
    // printer, or into a PDF file. False when it was not printed.
    virtual bool printShot(const QPixmap& shot, const QString& pdfFile) = 0;
};

}  // namespace kit

#define TORVIN_PRINT_MODULE_IID "torvin.PrintModule/2"
Q_DECLARE_INTERFACE(kit::PrintModule, TORVIN_PRINT_MODULE_IID)

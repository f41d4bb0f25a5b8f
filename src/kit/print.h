// Printing a window: its picture, scaled to the page. Qt's printing (and
// the printing system it loads) lives in a module of the program's own, a
// Qt plugin loaded on the first print: a start loads none of it. It is
// loaded only from where no other user could have put or changed it.
#pragma once

#include <QString>

class QPixmap;
class QWidget;

namespace kit {

// Where printing goes: the default printer, or another target (a test's
// prints into a file of its own and keeps the picture).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual bool print(const QPixmap& shot) = 0;
};
// Sets the target (nullptr: the default printer); returns the one set before.
PrintTarget* setPrintTarget(PrintTarget* target);
// Prints a window: its picture, scaled to the page.
bool printWidget(QWidget* w);
// Prints a window's picture, scaled to the page: on the default printer, or
// into a PDF file. False when it was not printed, the print module not
// found or refused among the reasons (said once on standard error).
bool printShot(const QPixmap& shot, const QString& pdfFile = QString());
// The folder the print module is loaded from. Unset, it is where the
// install put it beside the program's folder, else the program's folder
// (a build's); tests set their build's.
void setPrintLibraryFolder(const QString& folder);

}  // namespace kit

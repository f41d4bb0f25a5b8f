// Printing a window: its picture, scaled to the page. Qt's printing (and
// the printing system it loads) lives in a module of the program's own, a
// Qt plugin loaded on the first print: a start loads none of it. It is
// loaded only from where no other user could have put or changed it.
// Where there is no default printer (or no module to print with), the same
// page is saved as a PDF where the user chooses; that needs no module.
#pragma once

#include "kit/path_walk.h"

#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

namespace kit {

// Where printing goes: the default printer and the user's file dialog, or
// a test's stand-ins (a test's printer prints into a file of its own and
// keeps the picture; its dialog is answered at once).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Whether there is a default printer to print on.
    virtual bool hasPrinter() = 0;
    virtual bool print(const QPixmap& shot) = 0;
    // The PDF file the user chooses to save a page in, asked over the
    // window of `over` with `suggested` offered; empty when cancelled.
    virtual QString askPdfFile(QWidget* over, const QString& suggested) = 0;
};
// Sets the target (nullptr: the default printer and the real dialog);
// returns the one set before.
PrintTarget* setPrintTarget(PrintTarget* target);

// What became of a page to print.
struct PrintOutcome {
    enum Kind {
        Printed,     // on the default printer
        PrintFailed, // the printer (or the print module) failed
        Saved,       // no printer: saved as a PDF in `file`
        SaveFailed,  // no printer: `file` could not be written
        Cancelled,   // no printer: the user cancelled the file dialog
    };
    Kind kind;
    QString file;  // the PDF's full path, when one was chosen
};

// Prints a window's picture (taken as it is to be printed) on the default
// printer. Where there is none, or printing is unavailable, offers to save
// the same page as a PDF: the file dialog over the window of `over`, the
// file `name`.pdf offered (suggestedPdfFile).
PrintOutcome printPage(const QPixmap& shot, QWidget* over, const QString& name);

// The PDF file offered for a page named `name` (a window's caption): in the
// user's documents folder, else the home folder; a slash in the name is no
// folder.
QString suggestedPdfFile(const QString& name);
// The real file dialog: Qt's own, in save mode, PDF files shown and ".pdf"
// added to a name typed without it, `suggested` offered; overwriting a file
// only when the user confirms it there. Empty when cancelled.
QString askPdfFile(QWidget* over, const QString& suggested);
// Writes a window's picture as a one-page PDF laid out as a print is (the
// page, its margins and the scale). The file is replaced only when written
// whole; false when it was not.
bool writePdf(const QPixmap& shot, const QString& file);

// Whether the print module names a default printer; false when the module
// is not found or refused (said once on standard error).
bool hasDefaultPrinter();
// Prints a window's picture, scaled to the page: on the default printer, or
// into a PDF file, through the print module. False when it was not printed,
// the print module not found or refused among the reasons.
bool printShot(const QPixmap& shot, const QString& pdfFile = QString());
// The folders the print module is looked for in, in order: the first that
// holds it decides. None set, where the install put it beside the
// program's folder, then the program's folder (a build's); tests set their
// build's, and may name whom the path is judged to trust (kit/own_file.h).
// Set, the module is looked for anew at the next print; one loaded before
// stays loaded.
void setPrintLibraryFolders(const QStringList& folders, const Trust& trust = Trust::forLoading());
// The folders the print module is looked for in now.
QStringList printLibraryFolders();

}  // namespace kit

#include "kit/system_library.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

#include <cstring>

namespace kit {

void* systemFunction(const char* file, const char* name)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // A folder in the name would be searched instead of the system's path.
    if (std::strchr(file, '/')) throw LibraryMissing{file, {}};
    // Qt keeps a library loaded once for every QLibrary of its name, and a
    // QLibrary gone does not unload it. A SONAME given as Qt's name and
    // version is the first file Qt asks for; given whole, Qt would first look
    // for it with ".so" added.
    const QString soname = QString::fromUtf8(file);
    const qsizetype so = soname.indexOf(QLatin1String(".so."));
    QLibrary library;
    if (soname.startsWith(QLatin1String("lib")) && so > 3)
        library.setFileNameAndVersion(soname.mid(3, so - 3), soname.mid(so + 4));
    else
        library.setFileName(soname);
    if (!library.load()) throw LibraryMissing{file, {}};
    const QFunctionPointer f = library.resolve(name);
    if (!f) throw LibraryMissing{file, name};
    return reinterpret_cast<void*>(f);
}

}  // namespace kit

#include "kit/datafile.h"

#include "kit/keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace kit {

namespace {
QString g_folder;
}

QString programFolder()
{
    if (!g_folder.isEmpty()) return g_folder;
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QFileInfo fi(exeDir);
    if (!exeDir.isEmpty() && fi.isDir() && fi.isWritable()) {
        g_folder = exeDir;
    } else {
        g_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(g_folder);
    }
    return g_folder;
}

void setProgramFolder(const QString& folder) { g_folder = folder; }

namespace datafile {

QString fileName() { return QStringLiteral("Cal\u0441.d\u0430t"); }

QString path() { return QDir(programFolder()).filePath(fileName()); }

QByteArray readBytes(qint64 position, int count)
{
    QByteArray out(count, '\0');
    QFile f(path());
    // Opening creates the file when it is absent, as the original did; a
    // file that may only be read is read all the same.
    if (!(f.exists() ? f.open(QIODevice::ReadOnly) : f.open(QIODevice::ReadWrite))) return out;
    if (position >= 1 && f.size() >= position) {
        f.seek(position - 1);
        const QByteArray got = f.read(count);
        std::memcpy(out.data(), got.constData(), size_t(got.size()));
    }
    return out;
}

bool writeBytes(qint64 position, const QByteArray& bytes)
{
    if (position < 1) return false;
    QFile f(path());
    // A file that may not be written is left as it is.
    if (!f.open(QIODevice::ReadWrite)) return false;
    if (f.size() < position - 1) {
        f.seek(f.size());
        f.write(QByteArray(int(position - 1 - f.size()), '\0'));
    }
    f.seek(position - 1);
    return f.write(bytes) == bytes.size();
}

namespace {
template <typename T>
T readValue(qint64 position)
{
    const QByteArray b = readBytes(position, int(sizeof(T)));
    return qFromLittleEndian<T>(b.constData());
}

template <typename T>
void writeValue(qint64 position, T value)
{
    QByteArray b(int(sizeof(T)), '\0');
    qToLittleEndian<T>(value, b.data());
    writeBytes(position, b);
}
}  // namespace

double readDouble(qint64 position) { return readValue<double>(position); }
void writeDouble(qint64 position, double value) { writeValue<double>(position, value); }
int16_t readInt16(qint64 position) { return readValue<qint16>(position); }
void writeInt16(qint64 position, int16_t value) { writeValue<qint16>(position, value); }
int32_t readInt32(qint64 position) { return readValue<qint32>(position); }
void writeInt32(qint64 position, int32_t value) { writeValue<qint32>(position, value); }

QString readText(qint64 position, int length)
{
    const QByteArray b = readBytes(position, length);
    QString s;
    for (char c : b) s += fromAnsi(static_cast<unsigned char>(c));
    return s;
}

void writeText(qint64 position, const QString& text, int length)
{
    QByteArray b(length, ' ');
    for (int i = 0; i < length && i < text.size(); ++i) b[i] = char(toAnsi(text[i]));
    writeBytes(position, b);
}

}  // namespace datafile
}  // namespace kit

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
    // Opening creates the file when it is absent, as the original did.
    if (!f.open(QIODevice::ReadWrite)) return out;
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
    if (!f.open(QIODevice::ReadWrite)) return false;
    if (f.size() < position - 1) {
        f.seek(f.size());
        f.write(QByteArray(int(position - 1 - f.size()), '\0'));
    }
    f.seek(position - 1);
    return f.write(bytes) == bytes.size();
}

double readDouble(qint64 position)
{
    const QByteArray b = readBytes(position, 8);
    return qFromLittleEndian<double>(b.constData());
}

void writeDouble(qint64 position, double value)
{
    QByteArray b(8, '\0');
    qToLittleEndian<double>(value, b.data());
    writeBytes(position, b);
}

int16_t readInt16(qint64 position)
{
    const QByteArray b = readBytes(position, 2);
    return qFromLittleEndian<qint16>(b.constData());
}

void writeInt16(qint64 position, int16_t value)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(value, b.data());
    writeBytes(position, b);
}

int32_t readInt32(qint64 position)
{
    const QByteArray b = readBytes(position, 4);
    return qFromLittleEndian<qint32>(b.constData());
}

void writeInt32(qint64 position, int32_t value)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(value, b.data());
    writeBytes(position, b);
}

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

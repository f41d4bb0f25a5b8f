// A file that the test process may read but not write, also when the tests
// run as root: the mode bits are cleared, and on this thread the capability
// that lets root write past them is set aside until the end of the scope.
#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : m_path(path)
    {
        ::chmod(QFile::encodeName(path).constData(), 0444);
        // Capabilities belong to each thread: this one alone loses the
        // override, the permitted set keeps it for the way back.
        if (::syscall(SYS_capget, &m_header, m_saved) == 0 && (m_saved[0].effective & (1u << CAP_DAC_OVERRIDE))) {
            __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
            reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        }
    }
    ~ReadOnlyFile()
    {
        if (m_dropped) ::syscall(SYS_capset, &m_header, m_saved);
        ::chmod(QFile::encodeName(m_path).constData(), 0644);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Whether opening the file for writing really fails here (a test that
    // cannot make it so has nothing to show).
    bool holds() const
    {
        QFile f(m_path);
        return !f.open(QIODevice::ReadWrite);
    }

private:
    QString m_path;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

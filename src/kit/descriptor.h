// A file descriptor owned by one object: the data file and the folder walk
// both open by descriptor, never by a path looked up twice.
#pragma once

#include <unistd.h>
#include <cerrno>

namespace kit {

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Whether the data reached the file: a delayed write error shows here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

}  // namespace kit

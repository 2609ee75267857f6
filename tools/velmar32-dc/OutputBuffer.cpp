#include "tools/velmar32-dc/OutputBuffer.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace v32::dc {

OutputBuffer::OutputBuffer(Kind kind, std::size_t capacity)
    : m_kind(kind)
    , m_capacity(capacity) {}

bool OutputBuffer::write(int fd, std::span<const std::uint8_t> bytes) {
    if (m_pending.size() + bytes.size() > m_capacity) {
        return false;
    }
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    flush(fd);
    return true;
}

bool OutputBuffer::flush(int fd) {
    while (!m_pending.empty()) {
        // A peer that has gone must cost an error return, not the process (SIGPIPE).
        const ssize_t written = m_kind == Kind::Socket
                                    ? ::send(fd, m_pending.data(), m_pending.size(), MSG_NOSIGNAL)
                                    : ::write(fd, m_pending.data(), m_pending.size());
        if (written < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + written);
    }
    return true;
}

} // namespace v32::dc

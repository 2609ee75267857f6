#include "tools/velmar32-dc/ControlConsole.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace v32::dc {

ControlConsole::ControlConsole(ControlCommands& commands, std::atomic<bool>& stop, int inputFd,
                               std::FILE* out)
    : m_commands(commands)
    , m_stop(stop)
    , m_inputFd(inputFd)
    , m_out(out) {}

void ControlConsole::addPollFds(std::vector<pollfd>& fds) {
    if (m_inputFd >= 0) {
        fds.push_back({m_inputFd, POLLIN, 0});
    }
}

void ControlConsole::onPolled(std::span<const pollfd> fds) {
    if (!fds.empty() && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        readInput();
    }
}

void ControlConsole::readInput() {
    std::array<char, 512> bytes{};
    const ssize_t received = ::read(m_inputFd, bytes.data(), bytes.size());
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (received <= 0) {
        m_inputFd = -1;
        return;
    }
    for (const char c : std::span(bytes).first(static_cast<std::size_t>(received))) {
        if (c == '\n') {
            runLine();
        } else if (m_line.size() < kMaxLineLength) {
            m_line += c;
        } else {
            m_overlong = true;
        }
    }
}

void ControlConsole::runLine() {
    if (!m_line.empty() && m_line.back() == '\r') {
        m_line.pop_back();
    }
    ControlCommands::Reply reply =
        m_overlong ? ControlCommands::Reply{"error: line too long", false} : m_commands.run(m_line);
    m_line.clear();
    m_overlong = false;
    if (!reply.text.empty()) {
        if (reply.text.back() != '\n') {
            reply.text += '\n';
        }
        std::fputs(reply.text.c_str(), m_out);
        std::fflush(m_out);
    }
    if (reply.quit) {
        m_stop = true;
    }
}

} // namespace v32::dc

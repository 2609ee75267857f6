#include "tools/velmar32-dc/SerialServer.h"

#include "app/link/SerialCustomBaud.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace v32::dc {

namespace {

struct StandardSpeed {
    std::uint32_t baudRate;
    speed_t code;
};

constexpr std::array<StandardSpeed, 8> kStandardSpeeds{{{9600, B9600},
                                                        {19200, B19200},
                                                        {38400, B38400},
                                                        {57600, B57600},
                                                        {115200, B115200},
                                                        {230400, B230400},
                                                        {460800, B460800},
                                                        {921600, B921600}}};

bool makeRaw(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        return false;
    }
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS | CSTOPB);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

bool setSpeed(int fd, std::uint32_t baudRate) {
    for (const StandardSpeed& speed : kStandardSpeeds) {
        if (speed.baudRate == baudRate) {
            termios settings{};
            return ::tcgetattr(fd, &settings) == 0 && ::cfsetspeed(&settings, speed.code) == 0 &&
                   ::tcsetattr(fd, TCSANOW, &settings) == 0;
        }
    }
    return setCustomBaudRate(fd, baudRate);
}

} // namespace

// The line's way out for the frames of its client.
class SerialServer::Line final : public FrameSink {
public:
    explicit Line(int fd)
        : m_fd(fd) {}

    bool sendFrame(std::span<const std::uint8_t> frame) override {
        // A line nobody reads loses the frames that no longer fit, as a real one would.
        return m_output.write(m_fd, frame);
    }

    OutputBuffer& output() { return m_output; }

private:
    const int m_fd;
    OutputBuffer m_output{OutputBuffer::Kind::Terminal, kOutputCapacity};
};

SerialServer::SerialServer(Switchboard& switchboard, const Clock& clock)
    : m_switchboard(switchboard)
    , m_clock(clock) {}

SerialServer::~SerialServer() {
    m_switchboard.disconnect(m_client);
}

bool SerialServer::openPseudoTerminal() {
    m_device.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    std::array<char, 128> name{};
    if (!m_device.isValid() || ::grantpt(m_device.get()) != 0 || ::unlockpt(m_device.get()) != 0 ||
        ::ptsname_r(m_device.get(), name.data(), name.size()) != 0 ||
        ::fcntl(m_device.get(), F_SETFL, O_NONBLOCK) != 0) {
        m_device.reset();
        return false;
    }
    m_path = name.data();
    // Raw from the start: a terminal's default echo would send every probe straight back.
    const FileDescriptor otherEnd(::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!otherEnd.isValid() || !makeRaw(otherEnd.get())) {
        m_device.reset();
        return false;
    }
    m_pseudoTerminal = true;
    m_line = std::make_unique<Line>(m_device.get());
    return true;
}

bool SerialServer::openDevice(const std::string& path, std::uint32_t baudRate) {
    m_device.reset(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!m_device.isValid() || !makeRaw(m_device.get()) || !setSpeed(m_device.get(), baudRate)) {
        m_device.reset();
        return false;
    }
    ::tcflush(m_device.get(), TCIOFLUSH);
    m_path = path;
    m_pseudoTerminal = false;
    m_line = std::make_unique<Line>(m_device.get());
    peerAppeared();
    return true;
}

void SerialServer::addPollFds(std::vector<pollfd>& fds) {
    // Without a peer a pseudo-terminal reports a hang-up at every wait; it is looked at on
    // the tick instead.
    if (m_device.isValid() && hasPeer()) {
        const short writable = m_line->output().hasPending() ? POLLOUT : 0;
        fds.push_back({m_device.get(), static_cast<short>(POLLIN | writable), 0});
    }
}

void SerialServer::onPolled(std::span<const pollfd> fds) {
    if (fds.empty()) {
        return;
    }
    const short events = fds[0].revents;
    if ((events & POLLOUT) != 0) {
        m_line->output().flush(m_device.get());
    }
    if ((events & POLLIN) != 0) {
        readBytes();
    } else if ((events & (POLLHUP | POLLERR)) != 0) {
        peerLeft(m_clock.nowMs());
    }
}

void SerialServer::tick(std::uint32_t nowMs) {
    if (!m_pseudoTerminal || hasPeer() ||
        static_cast<std::int32_t>(nowMs - m_nextPeerCheckMs) < 0) {
        return;
    }
    m_nextPeerCheckMs = nowMs + kPeerCheckMs;
    if (otherEndIsOpen()) {
        peerAppeared();
    }
}

void SerialServer::readBytes() {
    const std::size_t room = std::min(m_readBuffer.size(), m_incoming.room());
    const ssize_t received = room == 0 ? 0 : ::read(m_device.get(), m_readBuffer.data(), room);
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (received <= 0) {
        peerLeft(m_clock.nowMs());
        return;
    }
    m_incoming.append(std::span(m_readBuffer).first(static_cast<std::size_t>(received)));
    m_incoming.cut(
        [this](std::span<const std::uint8_t> frame) { m_switchboard.receive(m_client, frame); });
}

void SerialServer::peerAppeared() {
    m_client = m_switchboard.connect(*m_line, "serial " + m_path, ClientOptions{true});
}

void SerialServer::peerLeft(std::uint32_t nowMs) {
    m_switchboard.disconnect(m_client);
    m_client = kNoClient;
    m_incoming.clear();
    m_line->output().clear();
    if (!m_pseudoTerminal) {
        // A device that has gone does not come back under the same descriptor.
        m_device.reset();
    }
    m_nextPeerCheckMs = nowMs + kPeerCheckMs;
}

bool SerialServer::otherEndIsOpen() const {
    pollfd probe{m_device.get(), POLLIN, 0};
    return ::poll(&probe, 1, 0) >= 0 && (probe.revents & POLLHUP) == 0;
}

} // namespace v32::dc

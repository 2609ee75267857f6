#include "app/link/UdpLink.h"

#include "app/link/RingTransfer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace v32 {

UdpLink::UdpLink(const UdpTarget& target, UiWakeup& wakeup, const FrameDump& dump,
                 std::uint16_t targetPort)
    : m_target(target)
    , m_wakeup(wakeup)
    , m_dump(dump)
    , m_targetPort(targetPort) {}

UdpLink::~UdpLink() {
    close();
}

bool UdpLink::open() {
    close();
    m_socket.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!m_socket.isValid()) {
        return false;
    }
    m_ring.clear();
    m_running.store(true, std::memory_order_relaxed);
    m_receiver = std::thread(&UdpLink::receiveLoop, this, m_socket.get());
    return true;
}

void UdpLink::close() {
    m_running.store(false, std::memory_order_relaxed);
    if (m_receiver.joinable()) {
        m_receiver.join();
    }
    // Closed only after the receiver has stopped using it.
    m_socket.reset();
}

bool UdpLink::sendFrame(std::span<const std::uint8_t> frame) {
    bool sent = false;
    const std::uint32_t address = m_target.address();
    if (m_socket.isValid() && address != 0) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(m_targetPort);
        to.sin_addr.s_addr = htonl(address);
        const ssize_t written = ::sendto(m_socket.get(), frame.data(), frame.size(), 0,
                                         reinterpret_cast<const sockaddr*>(&to), sizeof to);
        sent = written == static_cast<ssize_t>(frame.size());
    }
    m_dump.printSent(frame);
    return sent;
}

std::size_t UdpLink::poll(ReceiveQueue& queue) {
    if (!m_socket.isValid()) {
        return 0;
    }
    return moveRingToQueue(m_ring, queue, m_dump);
}

void UdpLink::receiveLoop(int socketFd) {
    while (m_running.load(std::memory_order_relaxed)) {
        pollfd readable{socketFd, POLLIN, 0};
        if (::poll(&readable, 1, kReceiveWaitMs) > 0) {
            receiveDatagram(socketFd);
        }
    }
}

void UdpLink::receiveDatagram(int socketFd) {
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    // An error here is most often the echo of an earlier send to a port nobody listens on;
    // reading it clears it, and the loop goes on.
    const ssize_t received = ::recvfrom(socketFd, m_datagram.data(), m_datagram.size(), 0,
                                        reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (received <= 0 || from.sin_family != AF_INET) {
        return;
    }
    const std::uint32_t address = m_target.address();
    if (address == 0 || ntohl(from.sin_addr.s_addr) != address) {
        return;
    }
    m_ring.pushBytes(std::span(m_datagram).first(static_cast<std::size_t>(received)));
    m_wakeup.release();
}

} // namespace v32

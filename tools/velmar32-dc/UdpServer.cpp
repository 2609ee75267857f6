#include "tools/velmar32-dc/UdpServer.h"

#include "app/protocol/MessageCode.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

namespace v32::dc {

namespace {

constexpr std::uint32_t kLastNumber = 0xFFU;
constexpr std::size_t kCodeOffset = 2;

FileDescriptor boundUdpSocket(const Ipv4Endpoint& bindTo) {
    FileDescriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_in address = bindTo.toSocketAddress();
    if (socket.isValid() &&
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        socket.reset();
    }
    return socket;
}

Ipv4Endpoint boundEndpoint(const FileDescriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (!socket.isValid() ||
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return {};
    }
    return Ipv4Endpoint::from(address);
}

} // namespace

// One sender address: frames for it go back as datagrams from the server's socket.
class UdpServer::Peer final : public FrameSink {
public:
    Peer(int socketFd, const Ipv4Endpoint& address, std::uint32_t nowMs)
        : m_socketFd(socketFd)
        , m_address(address.toSocketAddress())
        , m_lastHeardMs(nowMs) {}

    bool sendFrame(std::span<const std::uint8_t> frame) override {
        // A datagram the socket cannot take now is lost, as on any UDP link.
        const ssize_t sent =
            ::sendto(m_socketFd, frame.data(), frame.size(), MSG_DONTWAIT,
                     reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address);
        return sent == static_cast<ssize_t>(frame.size());
    }

    ClientId client() const { return m_client; }
    void setClient(ClientId client) { m_client = client; }
    std::uint32_t lastHeardMs() const { return m_lastHeardMs; }
    void heardAt(std::uint32_t nowMs) { m_lastHeardMs = nowMs; }

private:
    const int m_socketFd;
    const sockaddr_in m_address;
    std::uint32_t m_lastHeardMs = 0;
    ClientId m_client = kNoClient;
};

UdpServer::UdpServer(Switchboard& switchboard, const Clock& clock, bool allowRemote)
    : m_switchboard(switchboard)
    , m_clock(clock)
    , m_allowRemote(allowRemote) {}

UdpServer::~UdpServer() {
    for (const auto& [address, peer] : m_peers) {
        m_switchboard.disconnect(peer->client());
    }
}

bool UdpServer::open(const Ipv4Endpoint& bindTo) {
    m_socket = boundUdpSocket(bindTo);
    return m_socket.isValid();
}

Ipv4Endpoint UdpServer::localEndpoint() const {
    return boundEndpoint(m_socket);
}

bool UdpServer::openLoopbackBroadcast() {
    const Ipv4Endpoint local = localEndpoint();
    const Ipv4Endpoint broadcast{local.address | kLastNumber, local.port};
    if (!local.isLoopback() || broadcast == local) {
        return true;
    }
    m_broadcastSocket = boundUdpSocket(broadcast);
    return m_broadcastSocket.isValid();
}

Ipv4Endpoint UdpServer::broadcastEndpoint() const {
    return boundEndpoint(m_broadcastSocket);
}

void UdpServer::addPollFds(std::vector<pollfd>& fds) {
    for (const FileDescriptor* socket : {&m_socket, &m_broadcastSocket}) {
        if (socket->isValid()) {
            fds.push_back({socket->get(), POLLIN, 0});
        }
    }
}

void UdpServer::onPolled(std::span<const pollfd> fds) {
    for (const pollfd& ready : fds) {
        if ((ready.revents & POLLIN) == 0) {
            continue;
        }
        // A broadcast is only ever a question of who is there.
        receiveAll(ready.fd,
                   ready.fd == m_socket.get() ? Accepted::AnyFrame : Accepted::IdentifyOnly);
    }
}

void UdpServer::receiveAll(int socketFd, Accepted accepted) {
    for (int i = 0; i < kMaxDatagramsPerRound && receiveDatagram(socketFd, accepted); ++i) {
    }
}

void UdpServer::tick(std::uint32_t nowMs) {
    for (auto it = m_peers.begin(); it != m_peers.end();) {
        if (nowMs - it->second->lastHeardMs() >= kIdleTimeoutMs) {
            m_switchboard.disconnect(it->second->client());
            it = m_peers.erase(it);
        } else {
            ++it;
        }
    }
}

bool UdpServer::receiveDatagram(int socketFd, Accepted accepted) {
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t received = ::recvfrom(socketFd, m_datagram.data(), m_datagram.size(), 0,
                                        reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (received < 0) {
        return false;
    }
    const Ipv4Endpoint sender = Ipv4Endpoint::from(from);
    Peer* peer = m_allowRemote || sender.isLoopback() ? peerFor(sender) : nullptr;
    if (peer == nullptr) {
        return true;
    }
    peer->heardAt(m_clock.nowMs());
    // A frame never spans datagrams, so what is left of one is dropped with it.
    m_incoming.clear();
    m_incoming.append(std::span(m_datagram).first(static_cast<std::size_t>(received)));
    const ClientId client = peer->client();
    m_incoming.cut([this, client, accepted](std::span<const std::uint8_t> frame) {
        if (accepted == Accepted::AnyFrame || frame[kCodeOffset] == MSG_IDENTIFY) {
            m_switchboard.receive(client, frame);
        }
    });
    return true;
}

UdpServer::Peer* UdpServer::peerFor(const Ipv4Endpoint& sender) {
    const auto found = m_peers.find(sender);
    if (found != m_peers.end()) {
        return found->second.get();
    }
    if (m_peers.size() == kMaxPeers) {
        return nullptr;
    }
    auto peer = std::make_unique<Peer>(m_socket.get(), sender, m_clock.nowMs());
    peer->setClient(m_switchboard.connect(*peer, "udp " + sender.toString()));
    if (peer->client() == kNoClient) {
        return nullptr;
    }
    return m_peers.emplace(sender, std::move(peer)).first->second.get();
}

} // namespace v32::dc

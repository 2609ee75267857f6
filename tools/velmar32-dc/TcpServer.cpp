#include "tools/velmar32-dc/TcpServer.h"

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

namespace v32::dc {

namespace {

constexpr int kListenBacklog = 8;

} // namespace

// One accepted connection: its incoming bytes, its output and its client.
class TcpServer::Connection final : public FrameSink {
public:
    explicit Connection(FileDescriptor socket)
        : m_socket(std::move(socket)) {}

    bool sendFrame(std::span<const std::uint8_t> frame) override {
        if (m_broken || !m_output.write(m_socket.get(), frame)) {
            // Closed by the server later: never from inside a send.
            m_broken = true;
            return false;
        }
        return true;
    }

    int fd() const { return m_socket.get(); }
    OutputBuffer& output() { return m_output; }
    IncomingFrames& incoming() { return m_incoming; }
    ClientId client() const { return m_client; }
    void setClient(ClientId client) { m_client = client; }
    bool isBroken() const { return m_broken; }
    void markBroken() { m_broken = true; }

private:
    FileDescriptor m_socket;
    OutputBuffer m_output{OutputBuffer::Kind::Socket, kOutputCapacity};
    IncomingFrames m_incoming;
    ClientId m_client = kNoClient;
    bool m_broken = false;
};

TcpServer::TcpServer(Switchboard& switchboard, bool allowRemote)
    : m_switchboard(switchboard)
    , m_allowRemote(allowRemote) {}

TcpServer::~TcpServer() {
    for (const auto& [fd, connection] : m_connections) {
        m_switchboard.disconnect(connection->client());
    }
}

bool TcpServer::open(const Ipv4Endpoint& bindTo) {
    m_listener.reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_listener.isValid()) {
        return false;
    }
    // A restarted stand-in must get its port back at once, not after TIME_WAIT.
    const int reuse = 1;
    ::setsockopt(m_listener.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address = bindTo.toSocketAddress();
    if (::bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
            0 ||
        ::listen(m_listener.get(), kListenBacklog) != 0) {
        m_listener.reset();
        return false;
    }
    return true;
}

Ipv4Endpoint TcpServer::localEndpoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (!m_listener.isValid() ||
        ::getsockname(m_listener.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return {};
    }
    return Ipv4Endpoint::from(address);
}

void TcpServer::addPollFds(std::vector<pollfd>& fds) {
    if (m_listener.isValid()) {
        fds.push_back({m_listener.get(), POLLIN, 0});
    }
    for (const auto& [fd, connection] : m_connections) {
        const short writable = connection->output().hasPending() ? POLLOUT : 0;
        fds.push_back({fd, static_cast<short>(POLLIN | writable), 0});
    }
}

void TcpServer::onPolled(std::span<const pollfd> fds) {
    for (const pollfd& ready : fds) {
        if (ready.revents == 0) {
            continue;
        }
        if (ready.fd == m_listener.get()) {
            acceptConnections();
            continue;
        }
        const auto found = m_connections.find(ready.fd);
        if (found != m_connections.end()) {
            serve(*found->second, ready.revents);
        }
    }
    dropBrokenConnections();
}

void TcpServer::tick(std::uint32_t) {
    // Sends outside a round (ticks, console commands) can break a connection too.
    dropBrokenConnections();
}

void TcpServer::acceptConnections() {
    for (;;) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        FileDescriptor socket(::accept4(m_listener.get(), reinterpret_cast<sockaddr*>(&from),
                                        &fromSize, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.isValid()) {
            return;
        }
        const Ipv4Endpoint peer = Ipv4Endpoint::from(from);
        if ((!m_allowRemote && !peer.isLoopback()) || m_connections.size() == kMaxConnections) {
            continue;
        }
        auto connection = std::make_unique<Connection>(std::move(socket));
        connection->setClient(m_switchboard.connect(*connection, "tcp " + peer.toString()));
        if (connection->client() != kNoClient) {
            const int fd = connection->fd();
            m_connections.emplace(fd, std::move(connection));
        }
    }
}

void TcpServer::serve(Connection& connection, short events) {
    if ((events & POLLOUT) != 0 && !connection.output().flush(connection.fd())) {
        connection.markBroken();
        return;
    }
    if ((events & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return;
    }
    // Reading no more than the queue can take leaves the rest in the socket for the next
    // round, so the stream never loses bytes here.
    const std::size_t room = std::min(m_readBuffer.size(), connection.incoming().room());
    if (room == 0) {
        return;
    }
    const ssize_t received = ::recv(connection.fd(), m_readBuffer.data(), room, 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (received <= 0) {
        connection.markBroken();
        return;
    }
    connection.incoming().append(std::span(m_readBuffer).first(static_cast<std::size_t>(received)));
    const ClientId client = connection.client();
    connection.incoming().cut([this, client](std::span<const std::uint8_t> frame) {
        m_switchboard.receive(client, frame);
    });
}

void TcpServer::dropBrokenConnections() {
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (it->second->isBroken()) {
            m_switchboard.disconnect(it->second->client());
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace v32::dc

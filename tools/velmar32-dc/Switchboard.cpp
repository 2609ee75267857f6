#include "tools/velmar32-dc/Switchboard.h"

#include <utility>

namespace v32::dc {

// A client's way out: what the data centre sends it goes through the switchboard.
class Switchboard::ClientPath final : public FrameSink {
public:
    ClientPath(Switchboard& board, FrameSink& wire, std::string name)
        : m_board(board)
        , m_wire(wire)
        , m_name(std::move(name)) {}

    bool sendFrame(std::span<const std::uint8_t> frame) override {
        m_board.sendOut(*this, frame);
        return true;
    }

    ClientId id() const { return m_id; }
    void setId(ClientId id) { m_id = id; }
    FrameSink& wire() { return m_wire; }
    const std::string& name() const { return m_name; }

private:
    Switchboard& m_board;
    FrameSink& m_wire;
    const std::string m_name;
    ClientId m_id = kNoClient;
};

Switchboard::Switchboard(DataCentre& dataCentre, FaultInjector& faults, TrafficLog& log,
                         const Clock& clock)
    : m_dataCentre(dataCentre)
    , m_faults(faults)
    , m_log(log)
    , m_clock(clock) {}

Switchboard::~Switchboard() {
    while (!m_paths.empty()) {
        disconnect(m_paths.begin()->first);
    }
}

ClientId Switchboard::connect(FrameSink& wire, std::string name, ClientOptions options) {
    auto path = std::make_unique<ClientPath>(*this, wire, std::move(name));
    path->setId(m_dataCentre.connectClient(*path, options));
    if (path->id() == kNoClient) {
        m_log.event(path->name(), "refused: too many clients");
        return kNoClient;
    }
    m_log.event(path->name(), "connected");
    const ClientId id = path->id();
    m_paths.emplace(id, std::move(path));
    return id;
}

void Switchboard::disconnect(ClientId client) {
    const auto found = m_paths.find(client);
    if (found == m_paths.end()) {
        return;
    }
    m_log.event(found->second->name(), "disconnected");
    m_dataCentre.disconnectClient(client);
    m_faults.forget(client);
    m_paths.erase(found);
}

void Switchboard::receive(ClientId client, std::span<const std::uint8_t> frame) {
    ClientPath* path = find(client);
    if (path == nullptr) {
        return;
    }
    ++m_framesReceived;
    m_log.received(path->name(), frame);
    const FaultInjector::Fault fault = m_faults.pass(
        TrafficDirection::In, client, frame, m_clock.nowMs(),
        [this](ClientId to, std::span<const std::uint8_t> bytes) { deliverIn(to, bytes); });
    m_log.fault(path->name(), TrafficDirection::In, fault, frame);
}

void Switchboard::tick() {
    m_faults.releaseDue(m_clock.nowMs(), [this](TrafficDirection direction, ClientId client,
                                                std::span<const std::uint8_t> frame) {
        if (direction == TrafficDirection::In) {
            deliverIn(client, frame);
        } else {
            deliverOut(client, frame);
        }
    });
}

void Switchboard::sendOut(ClientPath& path, std::span<const std::uint8_t> frame) {
    const FaultInjector::Fault fault = m_faults.pass(
        TrafficDirection::Out, path.id(), frame, m_clock.nowMs(),
        [this](ClientId to, std::span<const std::uint8_t> bytes) { deliverOut(to, bytes); });
    m_log.fault(path.name(), TrafficDirection::Out, fault, frame);
}

void Switchboard::deliverIn(ClientId client, std::span<const std::uint8_t> frame) {
    m_dataCentre.handleFrame(client, frame);
}

void Switchboard::deliverOut(ClientId client, std::span<const std::uint8_t> frame) {
    ClientPath* path = find(client);
    if (path == nullptr) {
        return;
    }
    ++m_framesSent;
    m_log.sent(path->name(), frame);
    path->wire().sendFrame(frame);
}

Switchboard::ClientPath* Switchboard::find(ClientId client) {
    const auto found = m_paths.find(client);
    return found == m_paths.end() ? nullptr : found->second.get();
}

} // namespace v32::dc

#include "tools/velmar32-dc/StandIn.h"

#include "tools/velmar32-dc/UsbDiskDirectory.h"
#include "tools/velmar32-dc/UsbDiskSample.h"

#include <cerrno>
#include <cstring>

namespace v32::dc {

namespace {

std::string failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

StandIn::StandIn(const ProgramOptions& options, const Clock& clock, std::FILE* logOut)
    : m_options(options)
    , m_dataCentre(clock, options.mixer)
    , m_faults(options.mixer.seed)
    , m_log(clock, logOut)
    , m_switchboard(m_dataCentre, m_faults, m_log, clock)
    , m_commands(m_dataCentre, m_switchboard, m_faults, m_log)
    , m_loop(clock)
    , m_clock(clock) {
    m_faults.setShares(TrafficDirection::In, options.faultsIn);
    m_faults.setShares(TrafficDirection::Out, options.faultsOut);
    m_faults.setDelayMs(options.faultDelayMs);
    m_log.setEnabled(options.log);
    m_loop.addTicker([this](std::uint32_t) {
        m_switchboard.tick();
        m_dataCentre.tick();
    });
}

StandIn::~StandIn() {
    m_dataCentre.setMediaModule(nullptr);
    m_commands.setMediaCommands(nullptr);
}

bool StandIn::start(std::string& error) {
    return startMedia(error) && startUdp(error) && startTcp(error) && startSerial(error);
}

Ipv4Endpoint StandIn::udpEndpoint() const {
    return m_udp ? m_udp->localEndpoint() : Ipv4Endpoint{};
}

Ipv4Endpoint StandIn::udpBroadcastEndpoint() const {
    return m_udp ? m_udp->broadcastEndpoint() : Ipv4Endpoint{};
}

Ipv4Endpoint StandIn::tcpEndpoint() const {
    return m_tcp ? m_tcp->localEndpoint() : Ipv4Endpoint{};
}

std::string StandIn::serialPath() const {
    return m_serial ? m_serial->path() : std::string();
}

bool StandIn::startUdp(std::string& error) {
    if (!m_options.udpEnabled) {
        return true;
    }
    m_udp = std::make_unique<UdpServer>(m_switchboard, m_clock, m_options.allowRemote);
    const Ipv4Endpoint bindTo{m_options.effectiveBindAddress(), m_options.udpPort};
    if (!m_udp->open(bindTo)) {
        error = failure("cannot open UDP " + bindTo.toString());
        return false;
    }
    if (!m_udp->openLoopbackBroadcast()) {
        error =
            failure("cannot listen for discovery beside UDP " + m_udp->localEndpoint().toString());
        return false;
    }
    m_loop.add(*m_udp);
    return true;
}

bool StandIn::startTcp(std::string& error) {
    if (!m_options.tcpEnabled) {
        return true;
    }
    m_tcp = std::make_unique<TcpServer>(m_switchboard, m_options.allowRemote);
    const Ipv4Endpoint bindTo{m_options.effectiveBindAddress(), m_options.tcpPort};
    if (!m_tcp->open(bindTo)) {
        error = failure("cannot open TCP " + bindTo.toString());
        return false;
    }
    m_loop.add(*m_tcp);
    return true;
}

bool StandIn::startSerial(std::string& error) {
    if (m_options.serial.empty()) {
        return true;
    }
    m_serial = std::make_unique<SerialServer>(m_switchboard, m_clock);
    const bool opened = m_options.serial == ProgramOptions::kPseudoTerminal
                            ? m_serial->openPseudoTerminal()
                            : m_serial->openDevice(m_options.serial, m_options.baudRate);
    if (!opened) {
        error = failure("cannot open serial " + m_options.serial);
        return false;
    }
    m_loop.add(*m_serial);
    return true;
}

bool StandIn::startMedia(std::string& error) {
    if (!m_options.media) {
        return true;
    }
    std::optional<UsbDisk> disk = m_options.mediaDir.empty()
                                      ? makeSampleDisk()
                                      : readDiskFromDirectory(m_options.mediaDir, error);
    if (!disk) {
        error = "cannot use the media directory: " + error;
        return false;
    }
    m_media = std::make_unique<MediaSimulator>(m_dataCentre.clients(), m_clock);
    m_media->loadDisk(std::move(*disk));
    m_mediaCommands = std::make_unique<MediaLineCommands>(*m_media, m_dataCentre);
    m_dataCentre.setMediaModule(m_media.get());
    m_commands.setMediaCommands(m_mediaCommands.get());
    return true;
}

} // namespace v32::dc

#include "app/link/LinkFactory.h"

#include "app/link/NullLink.h"
#include "app/link/SerialLink.h"
#include "app/link/TcpLink.h"
#include "app/link/UdpLink.h"

#include <string>

namespace v32 {

LinkFactory::LinkFactory(const SerialSettings& serial, const UdpTarget& udpTarget, UiWakeup& wakeup,
                         const Clock& clock, const FrameDump& dump, std::FILE* log,
                         std::uint16_t udpPort)
    : m_serial(serial)
    , m_udpTarget(udpTarget)
    , m_wakeup(wakeup)
    , m_clock(clock)
    , m_dump(dump)
    , m_log(log)
    , m_udpPort(udpPort) {}

std::unique_ptr<Link> LinkFactory::create(LinkType type) const {
    switch (type) {
    case LinkType::Serial:
        // The name buffer always holds a NUL; a name that filled it is cut there.
        return std::make_unique<SerialLink>(std::string(m_serial.portName.data()),
                                            m_serial.baudRate, m_wakeup, m_dump, m_log);
    case LinkType::Udp:
        return std::make_unique<UdpLink>(m_udpTarget, m_wakeup, m_dump, m_udpPort);
    case LinkType::Tcp:
        return std::make_unique<TcpLink>(m_clock, m_dump);
    case LinkType::None:
    case LinkType::Disabled:
        break;
    }
    return std::make_unique<NullLink>(type, m_dump);
}

} // namespace v32

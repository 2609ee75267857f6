#include "app/link/SerialLink.h"

#include "app/link/RingTransfer.h"

#include <utility>

namespace v32 {

SerialLink::SerialLink(std::string portName, std::uint32_t baudRate, UiWakeup& wakeup,
                       const FrameDump& dump, std::FILE* log)
    : m_portName(std::move(portName))
    , m_baudRate(baudRate)
    , m_wakeup(wakeup)
    , m_dump(dump)
    , m_log(log) {}

SerialLink::~SerialLink() {
    close();
}

bool SerialLink::open() {
    close();
    m_ring.clear();
    const bool opened = m_port.open(
        m_portName, m_baudRate, [this](std::span<const std::uint8_t> bytes) { receive(bytes); });
    if (opened) {
        std::fprintf(m_log, "open serial port '%s' success!\r\n", m_portName.c_str());
    } else {
        std::fprintf(m_log, "open serial port '%s' fail\r\n", m_portName.c_str());
    }
    return opened;
}

void SerialLink::close() {
    m_port.close();
}

bool SerialLink::sendFrame(std::span<const std::uint8_t> frame) {
    const bool sent = m_port.write(frame);
    m_dump.printSent(frame);
    return sent;
}

std::size_t SerialLink::poll(ReceiveQueue& queue) {
    // Bytes read before a device went away are still delivered.
    return moveRingToQueue(m_ring, queue, m_dump);
}

void SerialLink::receive(std::span<const std::uint8_t> bytes) {
    m_ring.pushBytes(bytes);
    m_wakeup.release();
}

} // namespace v32

#include "app/link/FrameDump.h"

namespace v32 {

FrameDump::FrameDump(const DebugSwitches& switches, const Clock& clock, std::FILE* out)
    : m_switches(switches)
    , m_clock(clock)
    , m_out(out) {}

void FrameDump::printSent(std::span<const std::uint8_t> frame) const {
    if (m_switches.print_sent) {
        print("S: ", frame);
    }
}

void FrameDump::printReceived(std::span<const std::uint8_t> bytes) const {
    if (m_switches.print_received) {
        print("R: ", bytes);
    }
}

void FrameDump::print(const char* prefix, std::span<const std::uint8_t> bytes) const {
    std::fputs(prefix, m_out);
    for (const std::uint8_t byte : bytes) {
        std::fprintf(m_out, "%02X", static_cast<unsigned>(byte));
    }
    std::fprintf(m_out, " ts: %u\n", static_cast<unsigned>(m_clock.nowMs()));
}

} // namespace v32

#include "app/link/NullLink.h"

namespace v32 {

NullLink::NullLink(LinkType type, const FrameDump& dump)
    : m_type(type)
    , m_dump(dump) {}

bool NullLink::sendFrame(std::span<const std::uint8_t> frame) {
    m_dump.printSent(frame);
    return false;
}

} // namespace v32

#pragma once

#include "app/link/FrameReader.h"
#include "app/link/ReceiveQueue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace v32::dc {

// The bytes one client has sent and not yet cut into frames, read the way the control
// surface reads its own link: frames at the front first, then a scan further in past
// whatever cannot start a frame.
class IncomingFrames {
public:
    using FrameHandler = std::function<void(std::span<const std::uint8_t>)>;

    std::size_t room() const { return m_queue.freeSpace(); }
    // All or nothing, like the queue.
    bool append(std::span<const std::uint8_t> bytes) { return m_queue.append(bytes); }
    // Hands every whole, checked frame to handle; what may still become a frame stays.
    void cut(const FrameHandler& handle);
    void clear() { m_queue.clear(); }

private:
    void cutIn(FrameReader::Mode mode, const FrameHandler& handle);

    ReceiveQueue m_queue;
    FrameReader m_reader{m_queue};
};

} // namespace v32::dc

#include "tools/velmar32-dc/IncomingFrames.h"

namespace v32::dc {

void IncomingFrames::cut(const FrameHandler& handle) {
    cutIn(FrameReader::Mode::Normal, handle);
    if (!m_queue.empty()) {
        cutIn(FrameReader::Mode::Scan, handle);
    }
}

void IncomingFrames::cutIn(FrameReader::Mode mode, const FrameHandler& handle) {
    for (std::span<const std::uint8_t> frame = m_reader.next(mode); !frame.empty();
         frame = m_reader.next(mode)) {
        handle(frame);
    }
}

} // namespace v32::dc

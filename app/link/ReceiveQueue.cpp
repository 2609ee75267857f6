#include "app/link/ReceiveQueue.h"

#include <algorithm>

namespace v32 {

bool ReceiveQueue::append(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > freeSpace()) {
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    const std::size_t untilEnd = std::min(bytes.size(), kCapacity - m_writeIndex);
    std::copy_n(bytes.begin(), untilEnd, m_storage.begin() + m_writeIndex);
    std::copy(bytes.begin() + untilEnd, bytes.end(), m_storage.begin());
    m_writeIndex = wrap(m_writeIndex + bytes.size());
    m_full = m_writeIndex == m_readIndex;
    return true;
}

std::size_t ReceiveQueue::size() const {
    if (m_full) {
        return kCapacity;
    }
    return wrap(m_writeIndex + kCapacity - m_readIndex);
}

std::optional<std::uint8_t> ReceiveQueue::peek(std::size_t offset) const {
    if (offset >= size()) {
        return std::nullopt;
    }
    return m_storage[wrap(m_readIndex + offset)];
}

std::size_t ReceiveQueue::copyOut(std::size_t offset, std::span<std::uint8_t> out) const {
    const std::size_t queued = size();
    if (offset >= queued) {
        return 0;
    }
    const std::size_t count = std::min(out.size(), queued - offset);
    const std::size_t start = wrap(m_readIndex + offset);
    const std::size_t untilEnd = std::min(count, kCapacity - start);
    std::copy_n(m_storage.begin() + start, untilEnd, out.begin());
    std::copy_n(m_storage.begin(), count - untilEnd, out.begin() + untilEnd);
    return count;
}

void ReceiveQueue::consume(std::size_t count) {
    const std::size_t dropped = std::min(count, size());
    m_readIndex = wrap(m_readIndex + dropped);
    if (dropped > 0) {
        m_full = false;
    }
}

void ReceiveQueue::clear() {
    m_readIndex = 0;
    m_writeIndex = 0;
    m_full = false;
}

} // namespace v32

#include "app/link/LinkByteRing.h"

namespace v32 {

// Each side owns one index: it reads its own relaxed, reads the other's with acquire (so the
// bytes or the free slots behind it are visible) and publishes its own with release after
// touching the storage.

bool LinkByteRing::push(std::uint8_t byte) {
    const std::size_t write = m_writeIndex.load(std::memory_order_relaxed);
    const std::size_t following = next(write);
    if (following == m_readIndex.load(std::memory_order_acquire)) {
        return false;
    }
    m_storage[write] = byte;
    m_writeIndex.store(following, std::memory_order_release);
    return true;
}

std::size_t LinkByteRing::pushBytes(std::span<const std::uint8_t> bytes) {
    std::size_t stored = 0;
    while (stored < bytes.size() && push(bytes[stored])) {
        ++stored;
    }
    return stored;
}

bool LinkByteRing::pop(std::uint8_t& byte) {
    const std::size_t read = m_readIndex.load(std::memory_order_relaxed);
    if (read == m_writeIndex.load(std::memory_order_acquire)) {
        return false;
    }
    byte = m_storage[read];
    m_readIndex.store(next(read), std::memory_order_release);
    return true;
}

std::size_t LinkByteRing::popBytes(std::span<std::uint8_t> out) {
    std::size_t taken = 0;
    while (taken < out.size() && pop(out[taken])) {
        ++taken;
    }
    return taken;
}

std::size_t LinkByteRing::size() const {
    const std::size_t read = m_readIndex.load(std::memory_order_acquire);
    const std::size_t write = m_writeIndex.load(std::memory_order_acquire);
    return (write + kStorageSize - read) % kStorageSize;
}

void LinkByteRing::clear() {
    m_readIndex.store(0, std::memory_order_relaxed);
    m_writeIndex.store(0, std::memory_order_relaxed);
}

} // namespace v32

#include "app/core/ManualClock.h"

namespace v32 {

ManualClock::ManualClock(std::uint32_t startMs)
    : m_nowMs(startMs) {}

std::uint32_t ManualClock::nowMs() const {
    return m_nowMs.load(std::memory_order_relaxed);
}

void ManualClock::set(std::uint32_t ms) {
    m_nowMs.store(ms, std::memory_order_relaxed);
}

void ManualClock::advance(std::uint32_t ms) {
    m_nowMs.fetch_add(ms, std::memory_order_relaxed);
}

} // namespace v32

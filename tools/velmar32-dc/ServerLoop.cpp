#include "tools/velmar32-dc/ServerLoop.h"

#include <cerrno>
#include <poll.h>
#include <span>
#include <utility>

namespace v32::dc {

ServerLoop::ServerLoop(const Clock& clock)
    : m_clock(clock) {}

void ServerLoop::add(Pollable& pollable) {
    m_pollables.push_back(&pollable);
}

void ServerLoop::addTicker(Ticker ticker) {
    m_tickers.push_back(std::move(ticker));
}

bool ServerLoop::runOnce(int waitMs) {
    m_fds.clear();
    m_counts.clear();
    for (Pollable* pollable : m_pollables) {
        const std::size_t before = m_fds.size();
        pollable->addPollFds(m_fds);
        m_counts.push_back(m_fds.size() - before);
    }
    const int ready = ::poll(m_fds.data(), m_fds.size(), waitMs);
    if (ready < 0 && errno != EINTR) {
        return false;
    }
    if (ready > 0) {
        std::size_t first = 0;
        for (std::size_t i = 0; i < m_pollables.size(); ++i) {
            m_pollables[i]->onPolled(std::span(m_fds).subspan(first, m_counts[i]));
            first += m_counts[i];
        }
    }
    const std::uint32_t nowMs = m_clock.nowMs();
    for (Pollable* pollable : m_pollables) {
        pollable->tick(nowMs);
    }
    for (const Ticker& ticker : m_tickers) {
        ticker(nowMs);
    }
    return true;
}

void ServerLoop::run(const std::atomic<bool>& stop) {
    while (!stop.load() && runOnce()) {
    }
}

} // namespace v32::dc

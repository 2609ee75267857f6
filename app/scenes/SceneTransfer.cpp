#include "app/scenes/SceneTransfer.h"

#include "app/protocol/ParamId.h"

#include <algorithm>

namespace v32 {

namespace {

std::uint8_t chunkFrom(std::uint16_t start) {
    return static_cast<std::uint8_t>(
        std::min<int>(SceneTransfer::kChunkValues, kParamCount - start));
}

} // namespace

SceneTransfer::SceneTransfer(MessageSender& sender, SceneTransferState& state, SceneImage& image)
    : m_sender(sender)
    , m_state(state)
    , m_image(image) {}

void SceneTransfer::start(Direction direction, std::uint8_t scene, std::uint32_t nowMs) {
    m_direction = direction;
    m_scene = scene;
    m_stage = Stage::Values;
    m_start = 0;
    m_count = chunkFrom(0);
    m_textIndex = 0;
    m_state.done.reset();
    m_lastProgressMs = nowMs;
    send(nowMs);
}

SceneTransfer::Outcome SceneTransfer::tick(std::uint32_t nowMs) {
    if (m_stage == Stage::Idle) {
        return Outcome::Running;
    }
    if (replySeen()) {
        m_lastProgressMs = nowMs;
        advance(nowMs);
        return m_stage == Stage::Idle ? Outcome::Succeeded : Outcome::Running;
    }
    if (nowMs - m_lastProgressMs > kTimeoutMs) {
        m_stage = Stage::Idle;
        return Outcome::Failed;
    }
    if (nowMs - m_lastSendMs > resendMs()) {
        send(nowMs);
    }
    return Outcome::Running;
}

// The value chunks cover exactly the identifiers 0 to 5862: the last one is shortened
// rather than asking for values the mixer does not have.
void SceneTransfer::advance(std::uint32_t nowMs) {
    switch (m_stage) {
    case Stage::Values:
        if (m_start + m_count >= kParamCount) {
            m_stage = Stage::Texts;
            m_textIndex = 0;
        } else {
            m_start = static_cast<std::uint16_t>(m_start + m_count);
            m_count = chunkFrom(m_start);
        }
        break;
    case Stage::Texts:
        if (++m_textIndex == kSceneTextCount) {
            m_stage = Stage::Name;
        }
        break;
    case Stage::Name:
        m_stage = m_direction == Direction::Import ? Stage::Commit : Stage::Idle;
        break;
    case Stage::Commit:
    case Stage::Idle:
        m_stage = Stage::Idle;
        break;
    }
    if (m_stage != Stage::Idle) {
        send(nowMs);
    }
}

void SceneTransfer::send(std::uint32_t nowMs) {
    m_lastSendMs = nowMs;
    if (m_direction == Direction::Export) {
        sendExportRequest();
    } else {
        sendImportRequest();
    }
}

void SceneTransfer::sendExportRequest() {
    switch (m_stage) {
    case Stage::Values:
        m_sender.sendBlockRead(m_state, m_scene, m_start, m_count);
        break;
    case Stage::Texts:
        m_sender.sendBlockNameRead(m_state, m_scene, m_textIndex);
        break;
    case Stage::Name:
        m_sender.sendBlockTextRead(m_state, m_scene);
        break;
    case Stage::Commit:
    case Stage::Idle:
        break;
    }
}

void SceneTransfer::sendImportRequest() {
    switch (m_stage) {
    case Stage::Values:
        m_sender.sendBlockWrite(m_state, m_image, m_scene, m_start, m_count);
        break;
    case Stage::Texts:
        m_sender.sendBlockNameWrite(m_state, m_image, m_scene, m_textIndex);
        break;
    case Stage::Name:
        m_sender.sendBlockTextWrite(m_state, m_image, m_scene);
        break;
    case Stage::Commit:
        m_sender.sendBlockCommit(m_state, m_scene);
        break;
    case Stage::Idle:
        break;
    }
}

bool SceneTransfer::replySeen() const {
    const bool exporting = m_direction == Direction::Export;
    switch (m_stage) {
    case Stage::Values:
        return m_state.isDone(exporting ? TransferRequest::BlockRead : TransferRequest::BlockWrite);
    case Stage::Texts:
        return m_state.isDone(exporting ? TransferRequest::BlockNameRead
                                        : TransferRequest::BlockNameWrite);
    case Stage::Name:
        return m_state.isDone(exporting ? TransferRequest::BlockTextRead
                                        : TransferRequest::BlockTextWrite);
    case Stage::Commit:
        return m_state.isDone(TransferRequest::BlockCommit);
    case Stage::Idle:
        return false;
    }
    return false;
}

std::uint32_t SceneTransfer::resendMs() const {
    return m_stage == Stage::Commit ? kCommitResendMs : kResendMs;
}

} // namespace v32

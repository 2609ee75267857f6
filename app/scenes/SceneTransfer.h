#pragma once

#include "app/protocol/MessageSender.h"
#include "app/protocol/SceneImage.h"
#include "app/protocol/SceneTransferState.h"

#include <cstdint>

namespace v32 {

// Moves one whole scene between the mixer and the scene image in small requests: the
// parameter values in chunks of at most 60, the 64 text items one by one, the name, and for
// an import the commit. Each request goes out again while its reply is missing, and the
// transfer fails when nothing has moved for three seconds. Driven by tick() every 10 ms; it
// never waits.
class SceneTransfer {
public:
    enum class Direction {
        Export,
        Import
    };
    enum class Outcome {
        Running,
        Succeeded,
        Failed
    };

    static constexpr std::uint32_t kTickMs = 10;
    static constexpr std::uint32_t kResendMs = 100;
    static constexpr std::uint32_t kCommitResendMs = 500;
    static constexpr std::uint32_t kTimeoutMs = 3000;
    static constexpr std::uint8_t kChunkValues = 60;

    SceneTransfer(MessageSender& sender, SceneTransferState& state, SceneImage& image);

    // Starts moving scene (1 to 12) in the given direction and sends the first request.
    void start(Direction direction, std::uint8_t scene, std::uint32_t nowMs);
    bool isRunning() const { return m_stage != Stage::Idle; }
    Direction direction() const { return m_direction; }
    std::uint8_t scene() const { return m_scene; }

    // Succeeded or Failed exactly once, on the tick that ends the transfer.
    Outcome tick(std::uint32_t nowMs);

private:
    enum class Stage {
        Idle,
        Values,
        Texts,
        Name,
        Commit
    };

    void advance(std::uint32_t nowMs);
    void send(std::uint32_t nowMs);
    void sendExportRequest();
    void sendImportRequest();
    bool replySeen() const;
    std::uint32_t resendMs() const;

    MessageSender& m_sender;
    SceneTransferState& m_state;
    SceneImage& m_image;
    Direction m_direction = Direction::Export;
    Stage m_stage = Stage::Idle;
    std::uint8_t m_scene = 0;
    std::uint16_t m_start = 0;
    std::uint8_t m_count = 0;
    std::uint8_t m_textIndex = 0;
    std::uint32_t m_lastProgressMs = 0;
    std::uint32_t m_lastSendMs = 0;
};

} // namespace v32

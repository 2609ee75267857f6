#include "app/scenes/SceneTransfer.h"

#include "app/core/ManualClock.h"
#include "app/protocol/SceneTransferReplies.h"
#include "tests/dc/TestClient.h"
#include "tools/velmar32-dc/DataCentre.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace v32 {
namespace {

using dc::test::ReceivedFrame;
using dc::test::TestClient;
using Outcome = SceneTransfer::Outcome;
using Direction = SceneTransfer::Direction;

constexpr ParamId kInputFader = 75;

// The transfer against the stand-in's scene store, with the stand-in's replies handed to
// the reply checks the dispatcher uses, as a dispatch pass would between two ticks.
class SceneTransferTest : public ::testing::Test {
protected:
    ManualClock clock{1000};
    dc::DataCentre dataCentre{clock, dc::DataCentreConfig{}};
    TestClient surface{dataCentre};
    SceneTransferState state;
    std::unique_ptr<SceneImage> image = std::make_unique<SceneImage>();
    SceneTransfer transfer{surface.ui(), state, *image};
    // Every block request the transfer sent, as (start, count).
    std::vector<std::pair<int, int>> chunks;
    bool repliesDropped = false;

    void SetUp() override { surface.join(); }

    void deliverReplies() {
        for (const ReceivedFrame& frame : surface.frames()) {
            if (!repliesDropped) {
                accept(frame);
            }
        }
        surface.clear();
    }

    void accept(const ReceivedFrame& frame) {
        const auto bytes = std::span<const std::uint8_t>(frame.bytes);
        switch (frame.code()) {
        case MSG_BLOCK_READ:
            acceptBlockReadReply(bytes, state, *image);
            break;
        case MSG_BLOCK_WRITE:
            acceptBlockWriteReply(bytes, state);
            break;
        case MSG_BLOCK_COMMIT:
            acceptBlockCommitReply(bytes, state);
            break;
        case MSG_BLOCK_NAME_READ:
            acceptBlockNameReadReply(bytes, state, *image);
            break;
        case MSG_BLOCK_NAME_WRITE:
            acceptBlockNameWriteReply(bytes, state);
            break;
        case MSG_BLOCK_TEXT_READ:
            acceptBlockTextReadReply(bytes, state, *image);
            break;
        case MSG_BLOCK_TEXT_WRITE:
            acceptBlockTextWriteReply(bytes, state);
            break;
        default:
            break;
        }
        if (frame.code() == MSG_BLOCK_READ || frame.code() == MSG_BLOCK_WRITE) {
            chunks.emplace_back(state.start, state.count);
        }
    }

    // Ticks every 10 ms until the transfer ends or a minute has passed.
    Outcome run(Direction direction, std::uint8_t scene) {
        transfer.start(direction, scene, clock.nowMs());
        for (int tick = 0; tick < 6000; ++tick) {
            deliverReplies();
            clock.advance(SceneTransfer::kTickMs);
            const Outcome outcome = transfer.tick(clock.nowMs());
            if (outcome != Outcome::Running) {
                return outcome;
            }
        }
        return Outcome::Running;
    }
};

TEST_F(SceneTransferTest, ExportReadsTheWholeSceneInChunksThatEndAtTheLastIdentifier) {
    surface.ui().sendSinglePair(kInputFader, 1234);
    surface.ui().sendSinglePair(kParamCount - 1, 77);
    surface.ui().sendChannelName(63, "Last");
    surface.ui().sendSceneSave(2);
    surface.ui().sendSceneName(2, "Matinee");
    surface.clear();
    const SceneImage& stored = dataCentre.scenes().scene(2);

    ASSERT_EQ(run(Direction::Export, 2), Outcome::Succeeded);

    EXPECT_EQ(image->data, stored.data);
    EXPECT_EQ(image->data[kInputFader], 1234);
    EXPECT_EQ(image->data[kParamCount - 1], 77);
    EXPECT_EQ(sceneText(image->text[63]), "Last");
    EXPECT_EQ(sceneText(image->name), "Matinee");
    ASSERT_EQ(chunks.size(), 98U);
    EXPECT_EQ(chunks.front(), std::make_pair(0, 60));
    EXPECT_EQ(chunks[96], std::make_pair(5760, 60));
    EXPECT_EQ(chunks.back(), std::make_pair(5820, 43));
    EXPECT_FALSE(transfer.isRunning());
}

TEST_F(SceneTransferTest, ImportWritesCommitsAndReplacesTheStoredScene) {
    image->data[0] = 11;
    image->data[5862] = 22;
    setSceneText(image->text[0], "Vox");
    setSceneText(image->name, "Imported");

    ASSERT_EQ(run(Direction::Import, 5), Outcome::Succeeded);

    const SceneImage& stored = dataCentre.scenes().scene(5);
    EXPECT_EQ(stored.data[0], 11);
    EXPECT_EQ(stored.data[5862], 22);
    EXPECT_EQ(sceneText(stored.text[0]), "Vox");
    EXPECT_EQ(dataCentre.scenes().name(5), "Imported");
    EXPECT_EQ(chunks.back(), std::make_pair(5820, 43));
}

TEST_F(SceneTransferTest, SilenceFailsAfterThreeSecondsWhileRequestsAreRepeated) {
    repliesDropped = true;
    const std::uint32_t started = clock.nowMs();
    int requests = 0;
    transfer.start(Direction::Export, 1, started);
    Outcome outcome = Outcome::Running;
    while (outcome == Outcome::Running && clock.nowMs() - started < 10000) {
        requests += static_cast<int>(surface.frames().size());
        deliverReplies();
        clock.advance(SceneTransfer::kTickMs);
        outcome = transfer.tick(clock.nowMs());
    }
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_GT(clock.nowMs() - started, SceneTransfer::kTimeoutMs);
    EXPECT_LE(clock.nowMs() - started, SceneTransfer::kTimeoutMs + SceneTransfer::kTickMs);
    // One request, then one more each time more than 100 ms have passed without a reply.
    EXPECT_GE(requests, 25);
    EXPECT_LE(requests, 31);
    EXPECT_EQ(transfer.tick(clock.nowMs()), Outcome::Running) << "the end is reported once";
}

} // namespace
} // namespace v32

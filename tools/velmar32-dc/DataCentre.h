#pragma once

#include "app/core/Clock.h"
#include "app/protocol/FrameSink.h"
#include "app/protocol/MessageCode.h"
#include "app/protocol/PairList.h"
#include "app/protocol/SceneImage.h"
#include "tools/velmar32-dc/ClientTable.h"
#include "tools/velmar32-dc/MeterSimulator.h"
#include "tools/velmar32-dc/MixerParameters.h"
#include "tools/velmar32-dc/PanelMirror.h"
#include "tools/velmar32-dc/SceneStore.h"
#include "tools/velmar32-dc/SceneTransferService.h"
#include "tools/velmar32-dc/TextCommands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace v32::dc {

class MediaModule;

// Who the mixer says it is, and where its simulation starts.
struct DataCentreConfig {
    std::uint16_t productId = 0xE001;
    std::uint8_t modelCode = 0x2F;
    std::string deviceName = "unnamed";
    std::string firmwareVersion = "1.0.0";
    std::uint32_t seed = 1;
    // Starts from a sound-check mix instead of the factory settings.
    bool demoMix = false;
};

// The mixer's data centre as its clients see it: the parameter words, the scenes, the
// channel names, the text settings and the panel, answering every request frame the way
// the control surface expects. It knows nothing of transports: clients are frame sinks,
// frames come in whole, and time comes from the clock it is given.
//
// A parameter write is acknowledged with the values stored afterwards (a word the mixer
// owns keeps its value, identifiers beyond the last are left out), and every change is
// notified to every other client. Notifications and panel events that clients echo back
// are their acknowledgements, never new changes.
class DataCentre {
public:
    static constexpr std::uint32_t kKeepAliveIntervalMs = 1000;
    static constexpr std::size_t kChannelNameCount = kSceneTextCount;

    DataCentre(const Clock& clock, DataCentreConfig config);

    // kNoClient when no more clients can be served.
    ClientId connectClient(FrameSink& sink, ClientOptions options = {});
    void disconnectClient(ClientId client);
    // One whole frame from a client; a frame that fails its check is dropped.
    void handleFrame(ClientId client, std::span<const std::uint8_t> frame);
    // Moves the live data on, probes the clients that want it and runs the media module.
    void tick();

    // Changes made at the mixer itself, as if someone worked the desk: every client hears
    // of them.
    void changeParameter(ParamId id, std::uint16_t value);
    void sendPanelEvents(std::span<const ParamPair> events);

    // The module must outlive the data centre or be removed (nullptr) first.
    void setMediaModule(MediaModule* module) { m_media = module; }

    const MixerParameters& parameters() const { return m_parameters; }
    const SceneStore& scenes() const { return m_scenes; }
    const TextCommands& settings() const { return m_settings; }
    const PanelMirror& panel() const { return m_panel; }
    std::string_view channelName(std::size_t slot) const;
    bool isLocked() const;
    ClientTable& clients() { return m_clients; }
    const ClientTable& clients() const { return m_clients; }
    std::uint64_t rejectedFrames() const { return m_rejectedFrames; }

private:
    void dispatch(ClientId client, MessageCode code, std::span<const std::uint8_t> frame);
    void answerIdentify(ClientId client);
    void callScene(ClientId client, std::span<const std::uint8_t> payload);
    void saveScene(ClientId client, std::span<const std::uint8_t> payload);
    void setParameters(ClientId client, std::span<const std::uint8_t> payload);
    void reportParameters(ClientId client, std::span<const std::uint8_t> payload);
    void sendSceneName(ClientId client, std::span<const std::uint8_t> payload);
    void renameScene(ClientId client, std::span<const std::uint8_t> payload);
    void sendChannelName(ClientId client, std::span<const std::uint8_t> payload);
    void renameChannel(ClientId client, std::span<const std::uint8_t> payload);
    void sendWifiList(ClientId client);
    void answerTextQuery(ClientId client, std::span<const std::uint8_t> payload);
    void runTextCommand(ClientId client, std::span<const std::uint8_t> payload);
    void sendStatusBytes(ClientId client, std::span<const std::uint8_t> payload);
    void mirrorPanel(ClientId client, std::span<const std::uint8_t> payload);
    void transferScene(ClientId client, MessageCode code, std::span<const std::uint8_t> payload);

    void setLock(bool locked);
    void factoryReset();
    void probeKeepAliveClients(std::uint32_t nowMs);
    static bool isSessionFrame(std::span<const std::uint8_t> frame);

    const Clock& m_clock;
    const DataCentreConfig m_config;
    ClientTable m_clients;
    MixerParameters m_parameters;
    SceneStore m_scenes;
    SceneTransferService m_sceneTransfer{m_scenes};
    TextCommands m_settings;
    MeterSimulator m_meters;
    PanelMirror m_panel;
    std::array<SceneText, kChannelNameCount> m_channelNames{};
    MediaModule* m_media = nullptr;
    PayloadWriter m_reply;
    std::optional<std::uint32_t> m_lastKeepAliveMs;
    std::uint64_t m_rejectedFrames = 0;
};

} // namespace v32::dc

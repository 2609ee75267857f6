#include "tools/velmar32-dc/DataCentre.h"

#include "app/protocol/FixedFrames.h"
#include "app/protocol/FixedParams.h"
#include "app/protocol/Frame.h"
#include "app/protocol/PayloadText.h"
#include "tools/velmar32-dc/DemoMix.h"
#include "tools/velmar32-dc/MediaModule.h"
#include "tools/velmar32-dc/NetworkSettings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace v32::dc {

namespace {

// Stored in the identify reply after the model code; the control surface does not read it.
constexpr std::uint8_t kThirdCode = 0x01;
constexpr std::uint16_t kLocked = 1;
constexpr std::uint16_t kUnlocked = 0;

bool isChannelSlot(std::size_t slot) {
    return slot < DataCentre::kChannelNameCount;
}

} // namespace

DataCentre::DataCentre(const Clock& clock, DataCentreConfig config)
    : m_clock(clock)
    , m_config(std::move(config))
    , m_settings(m_config.deviceName, m_config.firmwareVersion)
    , m_meters(m_config.seed) {
    if (m_config.demoMix) {
        applyDemoMix(m_parameters);
    }
    m_meters.advance(m_clock.nowMs(), m_parameters);
}

ClientId DataCentre::connectClient(FrameSink& sink, ClientOptions options) {
    return m_clients.add(sink, options);
}

void DataCentre::disconnectClient(ClientId client) {
    m_clients.remove(client);
}

void DataCentre::handleFrame(ClientId client, std::span<const std::uint8_t> frame) {
    const FrameCheck check = checkFrame(frame);
    if (check.status != FrameStatus::Ok || check.length != frame.size() ||
        !m_clients.contains(client)) {
        ++m_rejectedFrames;
        return;
    }
    if (isSessionFrame(frame)) {
        m_clients.subscribe(client);
    }
    dispatch(client, static_cast<MessageCode>(frame[2]), frame);
}

void DataCentre::tick() {
    const std::uint32_t nowMs = m_clock.nowMs();
    m_meters.advance(nowMs, m_parameters);
    probeKeepAliveClients(nowMs);
    if (m_media != nullptr) {
        m_media->tick(nowMs);
    }
}

void DataCentre::changeParameter(ParamId id, std::uint16_t value) {
    if (m_parameters.store(id, value)) {
        const ParamPair change{id, value};
        m_clients.broadcastPairs(MSG_PARAM_NOTIFY, std::span(&change, 1));
    }
}

void DataCentre::sendPanelEvents(std::span<const ParamPair> events) {
    m_clients.broadcastPairs(MSG_PANEL_EVENT, events);
}

std::string_view DataCentre::channelName(std::size_t slot) const {
    return isChannelSlot(slot) ? sceneText(m_channelNames[slot]) : std::string_view{};
}

bool DataCentre::isLocked() const {
    return m_parameters.value(FixedParam::kLockState) != kUnlocked;
}

void DataCentre::dispatch(ClientId client, MessageCode code, std::span<const std::uint8_t> frame) {
    const std::span<const std::uint8_t> payload = framePayload(frame);
    switch (code) {
    case MSG_IDENTIFY:
        return answerIdentify(client);
    case MSG_SCENE_CALL:
        return callScene(client, payload);
    case MSG_SCENE_SAVE:
        return saveScene(client, payload);
    case MSG_PARAM_SET:
        return setParameters(client, payload);
    case MSG_PARAM_QUERY:
        return reportParameters(client, payload);
    case MSG_SCENE_NAME_GET:
        return sendSceneName(client, payload);
    case MSG_SCENE_NAME_SET:
        return renameScene(client, payload);
    case MSG_NAME_GET:
        return sendChannelName(client, payload);
    case MSG_NAME_SET:
        return renameChannel(client, payload);
    case MSG_STRING_LIST:
        return sendWifiList(client);
    case MSG_TEXT_QUERY:
        return answerTextQuery(client, payload);
    case MSG_TEXT_COMMAND:
        return runTextCommand(client, payload);
    case MSG_STATUS_GET:
        return sendStatusBytes(client, payload);
    case MSG_PANEL_SET:
        return mirrorPanel(client, payload);
    case MSG_MEDIA_COMMAND:
        if (m_media != nullptr) {
            m_media->handleCommand(client, frame);
        }
        return;
    default:
        // Echoed notifications and panel events end here, as does anything unknown.
        if (SceneTransferService::handles(code)) {
            transferScene(client, code, payload);
        }
        return;
    }
}

void DataCentre::answerIdentify(ClientId client) {
    m_reply.clear();
    m_reply.putByte(0x00);
    m_reply.putWord(m_config.productId);
    m_reply.putByte(m_config.modelCode);
    m_reply.putByte(kThirdCode);
    m_reply.putText(m_settings.deviceName());
    m_reply.putByte(0x00);
    m_clients.send(client, MSG_IDENTIFY, m_reply.bytes());
}

void DataCentre::callScene(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !SceneStore::isScene(payload[0])) {
        return;
    }
    const std::uint8_t scene = payload[0];
    const SceneImage& image = m_scenes.scene(scene);
    m_parameters.loadScene(image.data);
    m_channelNames = image.text;
    m_parameters.store(FixedParam::kLastCalledScene, scene);
    m_clients.send(client, MSG_SCENE_CALL, payload.first(1));
    // The caller reads everything again after the acknowledgement; this change makes the
    // other clients do the same.
    const ParamPair called{FixedParam::kLastCalledScene, scene};
    m_clients.broadcastPairs(MSG_PARAM_NOTIFY, std::span(&called, 1), client);
}

void DataCentre::saveScene(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !SceneStore::isScene(payload[0])) {
        return;
    }
    m_scenes.save(payload[0], m_parameters.values(), m_channelNames);
    m_clients.send(client, MSG_SCENE_SAVE, payload.first(1));
}

void DataCentre::setParameters(ClientId client, std::span<const std::uint8_t> payload) {
    const PairListView pairs(payload);
    std::vector<ParamPair> changes;
    bool resetAsked = false;
    for (const ParamPair pair : pairs) {
        if (pair.id == FixedParam::kFactoryReset) {
            // The reset word is a trigger, never stored.
            resetAsked = resetAsked || pair.value == FixedParam::kFactoryResetCode;
        } else if (MixerParameters::isClientWritable(pair.id) &&
                   m_parameters.store(pair.id, pair.value)) {
            changes.push_back(pair);
        }
    }
    std::vector<ParamPair> acknowledged;
    for (const ParamPair pair : pairs) {
        if (MixerParameters::exists(pair.id)) {
            acknowledged.push_back({pair.id, m_parameters.value(pair.id)});
        }
    }
    m_clients.sendPairs(client, MSG_PARAM_SET, acknowledged);
    m_clients.broadcastPairs(MSG_PARAM_NOTIFY, changes, client);
    if (resetAsked) {
        factoryReset();
    }
}

void DataCentre::reportParameters(ClientId client, std::span<const std::uint8_t> payload) {
    if (std::ranges::equal(framePayload(kKeepAliveReply), payload)) {
        // A client answering the serial keep-alive probe, not asking anything.
        return;
    }
    std::vector<ParamPair> report;
    for (std::size_t offset = 0; offset + kIdSize <= payload.size(); offset += kIdSize) {
        const ParamId id = readWord(payload, offset);
        report.push_back({id, m_parameters.value(id)});
    }
    m_clients.sendPairs(client, MSG_PARAM_QUERY, report);
}

void DataCentre::sendSceneName(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !SceneStore::isScene(payload[0])) {
        return;
    }
    m_reply.clear();
    m_reply.putByte(payload[0]);
    m_reply.putText(m_scenes.name(payload[0]));
    m_clients.send(client, MSG_SCENE_NAME_GET, m_reply.bytes());
}

void DataCentre::renameScene(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !SceneStore::isScene(payload[0])) {
        return;
    }
    m_scenes.rename(payload[0], payloadText(payload.subspan(1)));
    m_clients.send(client, MSG_SCENE_NAME_SET, payload.first(1));
}

void DataCentre::sendChannelName(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !isChannelSlot(payload[0])) {
        return;
    }
    m_reply.clear();
    m_reply.putByte(payload[0]);
    m_reply.putText(channelName(payload[0]));
    m_clients.send(client, MSG_NAME_GET, m_reply.bytes());
}

void DataCentre::renameChannel(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.empty() || !isChannelSlot(payload[0])) {
        return;
    }
    setSceneText(m_channelNames[payload[0]], payloadText(payload.subspan(1)));
    m_clients.send(client, MSG_NAME_SET, payload.first(1));
}

void DataCentre::sendWifiList(ClientId client) {
    m_reply.clear();
    m_reply.putByte(static_cast<std::uint8_t>(NetworkSettings::kScannedNetworks.size()));
    for (const std::string_view network : NetworkSettings::kScannedNetworks) {
        m_reply.putText(network);
        m_reply.putByte(0x00);
    }
    m_clients.send(client, MSG_STRING_LIST, m_reply.bytes());
}

void DataCentre::answerTextQuery(ClientId client, std::span<const std::uint8_t> payload) {
    const std::string reply = m_settings.answerQuery(payloadText(payload));
    m_clients.sendText(client, MSG_TEXT_QUERY, reply);
}

void DataCentre::runTextCommand(ClientId client, std::span<const std::uint8_t> payload) {
    const TextCommandOutcome outcome = m_settings.execute(payloadText(payload));
    m_clients.sendText(client, MSG_TEXT_COMMAND, outcome.reply);
    m_clients.broadcastText(MSG_TEXT_COMMAND, outcome.announcement, client);
    if (outcome.lock) {
        setLock(*outcome.lock);
    }
    if (outcome.factoryReset) {
        factoryReset();
    }
}

void DataCentre::sendStatusBytes(ClientId client, std::span<const std::uint8_t> payload) {
    if (payload.size() < 2) {
        return;
    }
    const std::span<const std::uint8_t> status = m_meters.analyserBytes();
    const std::size_t first = std::min<std::size_t>(payload[0], status.size());
    const std::size_t count = std::min<std::size_t>(payload[1], status.size() - first);
    m_reply.clear();
    m_reply.putByte(payload[0]);
    m_reply.putByte(static_cast<std::uint8_t>(count));
    m_reply.putBytes(status.subspan(first, count));
    m_clients.send(client, MSG_STATUS_GET, m_reply.bytes());
}

void DataCentre::mirrorPanel(ClientId client, std::span<const std::uint8_t> payload) {
    std::array<ParamPair, PanelMirror::kMaxPairs> acknowledged{};
    const std::size_t count = m_panel.apply(PairListView(payload), acknowledged);
    if (count == 0) {
        return;
    }
    std::array<std::uint8_t, PanelMirror::kMaxPairs * kPairSize> reply{};
    encodePairs(std::span(acknowledged).first(count), reply, PanelMirror::kMaxPairs);
    m_clients.send(client, MSG_PANEL_SET, std::span(reply).first(count * kPairSize));
}

void DataCentre::transferScene(ClientId client, MessageCode code,
                               std::span<const std::uint8_t> payload) {
    if (m_sceneTransfer.answer(code, payload, m_reply)) {
        m_clients.send(client, code, m_reply.bytes());
    }
}

void DataCentre::setLock(bool locked) {
    changeParameter(FixedParam::kLockState, locked ? kLocked : kUnlocked);
}

void DataCentre::factoryReset() {
    m_parameters.resetToDefaults();
    m_channelNames = {};
    m_settings.resetToDefaults();
    m_clients.broadcastText(MSG_TEXT_COMMAND, TextCommands::kResetReply);
    // A change of the scene number makes every client read the whole mixer again.
    const ParamPair reload{FixedParam::kLastCalledScene,
                           m_parameters.value(FixedParam::kLastCalledScene)};
    m_clients.broadcastPairs(MSG_PARAM_NOTIFY, std::span(&reload, 1));
}

void DataCentre::probeKeepAliveClients(std::uint32_t nowMs) {
    if (m_lastKeepAliveMs && nowMs - *m_lastKeepAliveMs < kKeepAliveIntervalMs) {
        return;
    }
    m_lastKeepAliveMs = nowMs;
    m_clients.forEachClient([this](ClientId client) {
        if (m_clients.wantsKeepAliveProbes(client)) {
            m_clients.sendFrame(client, kKeepAliveProbe);
        }
    });
}

bool DataCentre::isSessionFrame(std::span<const std::uint8_t> frame) {
    return frame[2] != MSG_IDENTIFY && !std::ranges::equal(frame, kKeepAliveProbe) &&
           !std::ranges::equal(frame, kKeepAliveReply);
}

} // namespace v32::dc

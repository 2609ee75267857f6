#include "tools/velmar32-dc/MediaSimulator.h"

#include "app/protocol/Frame.h"
#include "app/protocol/MessageCode.h"
#include "tools/velmar32-dc/MediaStatusMessage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace v32::dc {

MediaSimulator::MediaSimulator(ClientTable& clients, const Clock& clock)
    : m_clients(clients)
    , m_clock(clock)
    , m_advancedToMs(clock.nowMs()) {}

void MediaSimulator::loadDisk(UsbDisk disk) {
    m_player.loadDisk(std::move(disk));
    m_enteredFolders.clear();
}

void MediaSimulator::handleCommand(ClientId client, std::span<const std::uint8_t> frame) {
    const std::uint32_t nowMs = m_clock.nowMs();
    catchUp(nowMs);
    bool changed = false;
    for (const MediaCommand& command : MediaCommand::readAll(framePayload(frame))) {
        changed = run(client, command) || changed;
    }
    if (changed) {
        broadcastStatus(nowMs);
    }
}

void MediaSimulator::tick(std::uint32_t nowMs) {
    catchUp(nowMs);
    if (!m_lastStatusMs || Clock::elapsed(*m_lastStatusMs, nowMs) >= kStatusIntervalMs) {
        forgetGoneClients();
        broadcastStatus(nowMs);
    }
}

void MediaSimulator::setDiskInserted(bool inserted) {
    changeAtTheDesk([inserted](MediaPlayer& player) { player.setDiskInserted(inserted); });
}

void MediaSimulator::setUsbAudioPlugged(bool plugged) {
    changeAtTheDesk([plugged](MediaPlayer& player) { player.setUsbAudioPlugged(plugged); });
}

void MediaSimulator::setBluetoothConnected(bool connected) {
    changeAtTheDesk([connected](MediaPlayer& player) { player.setBluetoothConnected(connected); });
}

void MediaSimulator::changeAtTheDesk(const std::function<void(MediaPlayer&)>& change) {
    const std::uint32_t nowMs = m_clock.nowMs();
    catchUp(nowMs);
    change(m_player);
    // The control surface sees plugging by the edges of the storage state, so it hears of
    // the change before the next regular report.
    broadcastStatus(nowMs);
}

bool MediaSimulator::run(ClientId client, const MediaCommand& command) {
    switch (command.kind) {
    case MediaCommand::Kind::EnterFolder:
        enterFolder(client, command.argument);
        return false;
    case MediaCommand::Kind::QueryItem:
        sendItemAfter(client, static_cast<std::uint16_t>(command.argument));
        return false;
    case MediaCommand::Kind::ReportPlayingFile:
        reportPlayingFile(client);
        return false;
    default:
        runTransport(command);
        return true;
    }
}

void MediaSimulator::runTransport(const MediaCommand& command) {
    switch (command.kind) {
    case MediaCommand::Kind::Play:
        return m_player.play();
    case MediaCommand::Kind::Pause:
        return m_player.pause();
    case MediaCommand::Kind::BluetoothPlayPause:
        return m_player.bluetoothPlayPause();
    case MediaCommand::Kind::Previous:
        return m_player.previous();
    case MediaCommand::Kind::Next:
        return m_player.next();
    case MediaCommand::Kind::Repeat:
        return m_player.toggleRepeat();
    case MediaCommand::Kind::SourcePlayer:
        return m_player.selectSource(PlayDevice::UsbDisk);
    case MediaCommand::Kind::SourceRecorder:
        return m_player.selectSource(PlayDevice::Recorder);
    case MediaCommand::Kind::SourceBluetooth:
        return m_player.selectSource(PlayDevice::Bluetooth);
    case MediaCommand::Kind::SourceUsbAudio:
        return m_player.selectSource(PlayDevice::UsbAudio);
    case MediaCommand::Kind::SourceSpdif:
        return m_player.selectSpdifInput(command.argument);
    case MediaCommand::Kind::Record:
        return m_player.toggleRecording();
    case MediaCommand::Kind::PlayFile:
        return m_player.playFile(command.argument);
    default:
        return;
    }
}

void MediaSimulator::enterFolder(ClientId client, std::uint32_t folderId) {
    const UsbDisk* disk = m_player.disk();
    if (disk == nullptr) {
        return;
    }
    const DiskFolder* folder = disk->folder(folderId);
    if (folder != nullptr) {
        m_enteredFolders[client] = folderId;
    }
    if (folder == nullptr || folder->entryCount() == 0) {
        // A folder that cannot be opened has nothing to list either.
        sendRecord(client, {MediaItemRecord::Kind::EmptyFolder, 0, false, true, folderId,
                            folder == nullptr ? std::string_view{} : folder->name});
        return;
    }
    sendItem(client, *disk, *folder, 0);
}

void MediaSimulator::sendItemAfter(ClientId client, std::uint16_t index) {
    const UsbDisk* disk = m_player.disk();
    if (disk == nullptr) {
        return;
    }
    const auto entered = m_enteredFolders.find(client);
    const DiskFolder* folder =
        disk->folder(entered == m_enteredFolders.end() ? UsbDisk::kRootId : entered->second);
    sendItem(client, *disk, *folder, std::size_t{index} + 1);
}

void MediaSimulator::sendItem(ClientId client, const UsbDisk& disk, const DiskFolder& folder,
                              std::size_t index) {
    if (const std::optional<DiskEntry> entry = disk.entry(folder, index)) {
        sendRecord(client,
                   {MediaItemRecord::Kind::FolderItem, static_cast<std::uint16_t>(index),
                    entry->isFile, index + 1 == folder.entryCount(), entry->id, entry->name});
    }
}

void MediaSimulator::reportPlayingFile(ClientId client) {
    if (const DiskFile* file = m_player.currentFile()) {
        sendRecord(client, {MediaItemRecord::Kind::PlayingFile, file->index, true, false, file->id,
                            file->name});
    }
}

void MediaSimulator::sendRecord(ClientId client, const MediaItemRecord& record) {
    const std::vector<std::uint8_t> bytes = record.encode();
    for (std::size_t offset = 0; offset < bytes.size();
         offset += MediaStatusMessage::kMaxChunkBytes) {
        const std::size_t count =
            std::min(MediaStatusMessage::kMaxChunkBytes, bytes.size() - offset);
        m_clients.send(client, MSG_MEDIA_EVENT,
                       MediaStatusMessage::dataChunk(std::span(bytes).subspan(offset, count)));
    }
}

void MediaSimulator::catchUp(std::uint32_t nowMs) {
    m_player.advance(Clock::elapsed(m_advancedToMs, nowMs));
    m_advancedToMs = nowMs;
}

void MediaSimulator::broadcastStatus(std::uint32_t nowMs) {
    m_lastStatusMs = nowMs;
    m_clients.broadcast(MSG_MEDIA_EVENT, MediaStatusMessage::stateReport(m_player.stateReport()));
    if (const std::optional<MediaPositionReport> position = m_player.positionReport()) {
        m_clients.broadcast(MSG_MEDIA_EVENT, MediaStatusMessage::positionReport(*position));
    }
}

void MediaSimulator::forgetGoneClients() {
    std::erase_if(m_enteredFolders,
                  [this](const auto& entered) { return !m_clients.contains(entered.first); });
}

} // namespace v32::dc

#include "tools/velmar32-dc/MediaPlayer.h"

#include <utility>

namespace v32::dc {

namespace {

constexpr std::uint8_t kDiskPresent = 2;
constexpr std::uint8_t kUsbAudioPresent = 4;
constexpr std::uint8_t kNothingPresent = 0;
constexpr std::uint32_t kFirstSpdifInput = 1;
constexpr std::uint32_t kLastSpdifInput = 3;
constexpr std::uint32_t kMsPerSecond = 1000;

} // namespace

MediaPlayer::MediaPlayer() = default;

void MediaPlayer::loadDisk(UsbDisk disk) {
    setDiskInserted(false);
    m_disk = std::move(disk);
    setDiskInserted(true);
}

void MediaPlayer::setDiskInserted(bool inserted) {
    if (inserted == m_diskInserted) {
        return;
    }
    m_diskInserted = inserted;
    stopPlayer();
    stopRecording();
    m_currentFileId.reset();
    if (const DiskFile* first = m_disk.song(1); inserted && first != nullptr) {
        m_currentFileId = first->id;
    }
}

void MediaPlayer::setUsbAudioPlugged(bool plugged) {
    m_usbAudioPlugged = plugged;
}

void MediaPlayer::setBluetoothConnected(bool connected) {
    m_bluetoothConnected = connected;
    m_bluetoothPlaying = m_bluetoothPlaying && connected;
}

void MediaPlayer::advance(std::uint32_t elapsedMs) {
    if (m_recording) {
        m_recordingMs += elapsedMs;
    }
    const DiskFile* file = currentFile();
    if (m_playerState != PlayState::Playing || file == nullptr) {
        return;
    }
    m_elapsedMs += elapsedMs;
    while (m_elapsedMs >= file->durationS * kMsPerSecond) {
        m_elapsedMs -= file->durationS * kMsPerSecond;
        if (!m_repeatOne) {
            file = &m_disk.neighbour(*file, 1);
            m_currentFileId = file->id;
        }
    }
}

void MediaPlayer::play() {
    if (playerActive()) {
        m_playerState = PlayState::Playing;
    }
}

void MediaPlayer::pause() {
    if (playerActive() && m_playerState == PlayState::Playing) {
        m_playerState = PlayState::Paused;
    }
}

void MediaPlayer::bluetoothPlayPause() {
    if (m_device == PlayDevice::Bluetooth && m_bluetoothConnected) {
        m_bluetoothPlaying = !m_bluetoothPlaying;
    }
}

void MediaPlayer::previous() {
    if (playerActive()) {
        goTo(m_disk.neighbour(*currentFile(), -1));
    }
}

void MediaPlayer::next() {
    if (playerActive()) {
        goTo(m_disk.neighbour(*currentFile(), 1));
    }
}

void MediaPlayer::toggleRepeat() {
    m_repeatOne = !m_repeatOne;
}

void MediaPlayer::selectSource(PlayDevice device) {
    if (device == m_device) {
        return;
    }
    switch (m_device) {
    case PlayDevice::UsbDisk:
        stopPlayer();
        break;
    case PlayDevice::Recorder:
        stopRecording();
        break;
    case PlayDevice::Bluetooth:
        m_bluetoothPlaying = false;
        break;
    default:
        break;
    }
    m_device = device;
}

void MediaPlayer::selectSpdifInput(std::uint32_t input) {
    if (input < kFirstSpdifInput || input > kLastSpdifInput) {
        return;
    }
    selectSource(PlayDevice::Spdif);
    m_spdifInput = static_cast<std::uint8_t>(input - kFirstSpdifInput);
}

void MediaPlayer::toggleRecording() {
    if (m_device != PlayDevice::Recorder || !m_diskInserted) {
        return;
    }
    if (m_recording) {
        stopRecording();
    } else {
        m_recording = true;
    }
}

void MediaPlayer::playFile(std::uint32_t fileId) {
    const DiskFile* file = m_disk.file(fileId);
    if (playerActive() && file != nullptr) {
        goTo(*file);
        m_playerState = PlayState::Playing;
    }
}

const UsbDisk* MediaPlayer::disk() const {
    return m_diskInserted ? &m_disk : nullptr;
}

const DiskFile* MediaPlayer::currentFile() const {
    return m_diskInserted && m_currentFileId ? m_disk.file(*m_currentFileId) : nullptr;
}

MediaStateReport MediaPlayer::stateReport() const {
    MediaStateReport report;
    report.storageState = storageState();
    report.playDevice = static_cast<std::uint8_t>(m_device);
    report.playState = reportedPlayState();
    report.songCount = m_diskInserted ? static_cast<std::uint16_t>(m_disk.songCount()) : 0;
    report.repeatOne = m_repeatOne;
    report.bluetoothConnected = m_bluetoothConnected;
    report.bluetoothPlaying = m_bluetoothPlaying;
    if (const DiskFile* file = currentFile()) {
        report.currentSong = file->songNumber;
        report.format = file->format;
    }
    if (m_device == PlayDevice::UsbDisk) {
        report.elapsedS = m_elapsedMs / kMsPerSecond;
    } else if (m_device == PlayDevice::Recorder) {
        report.elapsedS = m_recordingMs / kMsPerSecond;
    }
    return report;
}

std::optional<MediaPositionReport> MediaPlayer::positionReport() const {
    const DiskFile* file = currentFile();
    if (m_device != PlayDevice::UsbDisk || file == nullptr) {
        return std::nullopt;
    }
    return MediaPositionReport{m_elapsedMs / kMsPerSecond, file->durationS, file->id};
}

bool MediaPlayer::playerActive() const {
    return m_device == PlayDevice::UsbDisk && currentFile() != nullptr;
}

void MediaPlayer::goTo(const DiskFile& file) {
    m_currentFileId = file.id;
    m_elapsedMs = 0;
}

void MediaPlayer::stopPlayer() {
    m_playerState = PlayState::Stopped;
    m_elapsedMs = 0;
}

void MediaPlayer::stopRecording() {
    m_recording = false;
    m_recordingMs = 0;
}

std::uint8_t MediaPlayer::storageState() const {
    if (m_diskInserted) {
        return kDiskPresent;
    }
    return m_usbAudioPlugged ? kUsbAudioPresent : kNothingPresent;
}

std::uint8_t MediaPlayer::reportedPlayState() const {
    switch (m_device) {
    case PlayDevice::UsbDisk:
        return static_cast<std::uint8_t>(m_playerState);
    case PlayDevice::Recorder:
        return static_cast<std::uint8_t>(m_recording ? PlayState::Recording : PlayState::Stopped);
    case PlayDevice::Bluetooth:
        return static_cast<std::uint8_t>(m_bluetoothPlaying ? PlayState::Playing
                                                            : PlayState::Stopped);
    case PlayDevice::Spdif:
        return m_spdifInput;
    default:
        return static_cast<std::uint8_t>(PlayState::Stopped);
    }
}

} // namespace v32::dc

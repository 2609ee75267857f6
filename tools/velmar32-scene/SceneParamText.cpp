#include "tools/velmar32-scene/SceneParamText.h"

#include "app/model/ParamReader.h"
#include "app/protocol/ChannelIndexes.h"
#include "app/values/ValueText.h"

#include <cstdio>

namespace v32::scenetool {

namespace {

class SceneValues final : public ParamReader {
public:
    explicit SceneValues(const SceneImage& scene)
        : m_scene(scene) {}

    std::uint16_t value(ParamId id) const override {
        return id < m_scene.data.size() ? m_scene.data[id] : 0;
    }

private:
    const SceneImage& m_scene;
};

std::string numbered(const char* name, int index) {
    return std::string(name) + " " + std::to_string(index + 1);
}

std::string busName(int index) {
    if (index == BusIndex::kMainLeft) {
        return "MAIN L";
    }
    if (index == BusIndex::kMainRight) {
        return "MAIN R";
    }
    return numbered("AUX", index);
}

std::string channelName(int kind, int index) {
    switch (kind) {
    case KindInput:
        return numbered("input", index);
    case KindEffect:
        return numbered("FX", index);
    case KindBus:
        return busName(index);
    case KindDca:
        return numbered("DCA", index);
    case KindMuteGroup:
        return numbered("mute group", index);
    case KindPhantomGroup:
        return numbered("phantom group", index);
    default:
        return "system";
    }
}

} // namespace

std::string paramLabel(ParamId id) {
    const ParamDescriptor descriptor = descriptorOf(id);
    char label[64];
    if (descriptor.kind == KindNone) {
        std::snprintf(label, sizeof label, "%4u  system", static_cast<unsigned>(id));
    } else {
        std::snprintf(label, sizeof label, "%4u  %s, number %u", static_cast<unsigned>(id),
                      channelName(descriptor.kind, descriptor.index).c_str(),
                      static_cast<unsigned>(descriptor.number));
    }
    return label;
}

std::string paramValueText(const SceneImage& scene, ParamId id) {
    const SceneValues values(scene);
    const FixedText text = paramText(values, id);
    char raw[16];
    std::snprintf(raw, sizeof raw, "0x%04X", static_cast<unsigned>(values.value(id)));
    return text.empty() ? std::string(raw) : std::string(text.view()) + " (" + raw + ")";
}

} // namespace v32::scenetool

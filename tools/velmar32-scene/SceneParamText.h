#pragma once

#include "app/protocol/ParamId.h"
#include "app/protocol/SceneImage.h"

#include <string>

namespace v32::scenetool {

// One parameter of a scene as a person reads it: its identifier, the channel and parameter
// number it belongs to, and its value formatted as the screens show it. Effect parameters
// are read by the effect type stored in the same scene.
std::string paramLabel(ParamId id);
std::string paramValueText(const SceneImage& scene, ParamId id);

} // namespace v32::scenetool

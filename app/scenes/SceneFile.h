#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace v32 {

// A scene export file holds the scene document with every byte scrambled by the product's
// fixed scene file key, so that only builds sharing the key exchange scenes. Scrambling is
// its own inverse.
void scrambleSceneFile(std::string& bytes);

// Writes the document scrambled; false when the file cannot be written in full.
bool writeSceneFile(const std::string& path, std::string_view document);

// The unscrambled document; nothing when the file cannot be read in full.
std::optional<std::string> readSceneFile(const std::string& path);

} // namespace v32

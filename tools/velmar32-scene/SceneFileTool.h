#pragma once

#include "app/core/ProductConstants.h"
#include "app/protocol/SceneImage.h"

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace v32::scenetool {

// The commands of the scene file tool:
//   show FILE            the header, the scene's number and name, its text items and every
//                        parameter that differs from the factory defaults
//   diff A B             what differs between two scene files
//   to-json FILE         the plain document inside a scene file
//   from-json JSON FILE  a scene file made from a plain document
// A file that does not pass the import check is refused with the reason the scenes screen
// gives. Exit codes: 0 done (for diff: no difference), 1 for diff: the scenes differ,
// 2 bad usage, 3 a file that cannot be read, written or imported.
class SceneFileTool {
public:
    static constexpr int kDone = 0;
    static constexpr int kScenesDiffer = 1;
    static constexpr int kUsage = 2;
    static constexpr int kFileRefused = 3;

    SceneFileTool(std::ostream& out, std::ostream& err);

    int run(std::span<const std::string_view> arguments);

private:
    struct LoadedScene;

    int show(const std::string& path);
    int diff(const std::string& first, const std::string& second);
    int toJson(const std::string& path);
    int fromJson(const std::string& jsonPath, const std::string& scenePath);
    int usage();

    // The checked scene of a file, or nothing after the reason has been printed.
    std::unique_ptr<LoadedScene> load(const std::string& path, bool scrambled);
    void printTexts(const SceneImage& scene);

    std::ostream& m_out;
    std::ostream& m_err;
    ProductConstants m_device;
};

} // namespace v32::scenetool

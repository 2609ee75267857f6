#include "tools/velmar32-scene/SceneFileTool.h"

#include "app/model/DefaultTable.h"
#include "app/scenes/SceneDocument.h"
#include "app/scenes/SceneFile.h"
#include "tools/velmar32-scene/SceneParamText.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace v32::scenetool {

namespace {

std::optional<std::string> readPlainFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.bad() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

struct SceneFileTool::LoadedScene {
    std::string document;
    SceneDocumentHeader header;
    SceneImage image;
};

SceneFileTool::SceneFileTool(std::ostream& out, std::ostream& err)
    : m_out(out)
    , m_err(err)
    , m_device(parseProductConstants()) {}

int SceneFileTool::run(std::span<const std::string_view> arguments) {
    if (arguments.empty()) {
        return usage();
    }
    const std::string_view command = arguments[0];
    const auto argument = [&](std::size_t index) { return std::string(arguments[index]); };
    if (command == "show" && arguments.size() == 2) {
        return show(argument(1));
    }
    if (command == "diff" && arguments.size() == 3) {
        return diff(argument(1), argument(2));
    }
    if (command == "to-json" && arguments.size() == 2) {
        return toJson(argument(1));
    }
    if (command == "from-json" && arguments.size() == 3) {
        return fromJson(argument(1), argument(2));
    }
    return usage();
}

int SceneFileTool::show(const std::string& path) {
    const std::unique_ptr<LoadedScene> scene = load(path, true);
    if (!scene) {
        return kFileRefused;
    }
    m_out << "code " << scene->header.code << ", type " << scene->header.type << "\n";
    m_out << "scene " << scene->header.sceneNumber << " " << quoted(sceneText(scene->image.name))
          << "\n";
    printTexts(scene->image);
    const DefaultTable defaults;
    m_out << "parameters that differ from the factory defaults:\n";
    for (ParamId id = 0; id < kParamCount; ++id) {
        if (scene->image.data[id] != defaults.of(id)) {
            m_out << paramLabel(id) << ": " << paramValueText(scene->image, id) << "\n";
        }
    }
    return kDone;
}

int SceneFileTool::diff(const std::string& first, const std::string& second) {
    const std::unique_ptr<LoadedScene> a = load(first, true);
    const std::unique_ptr<LoadedScene> b = load(second, true);
    if (!a || !b) {
        return kFileRefused;
    }
    bool differ = false;
    const auto report = [&](const std::string& what, const std::string& before,
                            const std::string& after) {
        m_out << what << ": " << before << " -> " << after << "\n";
        differ = true;
    };
    if (sceneText(a->image.name) != sceneText(b->image.name)) {
        report("name", quoted(sceneText(a->image.name)), quoted(sceneText(b->image.name)));
    }
    for (std::size_t item = 0; item < kSceneTextCount; ++item) {
        if (sceneText(a->image.text[item]) != sceneText(b->image.text[item])) {
            report("text " + std::to_string(item), quoted(sceneText(a->image.text[item])),
                   quoted(sceneText(b->image.text[item])));
        }
    }
    for (ParamId id = 0; id < kParamCount; ++id) {
        if (a->image.data[id] != b->image.data[id]) {
            report(paramLabel(id), paramValueText(a->image, id), paramValueText(b->image, id));
        }
    }
    return differ ? kScenesDiffer : kDone;
}

int SceneFileTool::toJson(const std::string& path) {
    const std::unique_ptr<LoadedScene> scene = load(path, true);
    if (!scene) {
        return kFileRefused;
    }
    m_out << scene->document << "\n";
    return kDone;
}

// The document is checked before it is written, so that the tool never makes a scene file
// the screen would refuse.
int SceneFileTool::fromJson(const std::string& jsonPath, const std::string& scenePath) {
    const std::unique_ptr<LoadedScene> scene = load(jsonPath, false);
    if (!scene) {
        return kFileRefused;
    }
    if (!writeSceneFile(scenePath, scene->document)) {
        m_err << "velmar32-scene: cannot write " << scenePath << "\n";
        return kFileRefused;
    }
    return kDone;
}

int SceneFileTool::usage() {
    m_err << "usage: velmar32-scene show FILE\n"
             "       velmar32-scene diff A B\n"
             "       velmar32-scene to-json FILE\n"
             "       velmar32-scene from-json JSON FILE\n";
    return kUsage;
}

std::unique_ptr<SceneFileTool::LoadedScene> SceneFileTool::load(const std::string& path,
                                                                bool scrambled) {
    std::optional<std::string> document = scrambled ? readSceneFile(path) : readPlainFile(path);
    if (!document) {
        m_err << "velmar32-scene: cannot read " << path << "\n";
        return nullptr;
    }
    auto scene = std::make_unique<LoadedScene>();
    scene->document = std::move(*document);
    const SceneImportVerdict verdict =
        readSceneDocument(scene->document, m_device, scene->image, &scene->header);
    if (verdict != SceneImportVerdict::Accepted) {
        m_err << "velmar32-scene: " << path << ": " << sceneImportMessage(verdict) << "\n";
        return nullptr;
    }
    return scene;
}

void SceneFileTool::printTexts(const SceneImage& scene) {
    for (std::size_t item = 0; item < kSceneTextCount; ++item) {
        if (!sceneText(scene.text[item]).empty()) {
            m_out << "text " << item << ": " << quoted(sceneText(scene.text[item])) << "\n";
        }
    }
}

} // namespace v32::scenetool

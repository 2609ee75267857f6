#include "tools/velmar32-scene/SceneFileTool.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    v32::scenetool::SceneFileTool tool(std::cout, std::cerr);
    return tool.run(arguments);
}

#pragma once

#include "app/core/ProductConstants.h"
#include "app/protocol/SceneImage.h"

#include <string>
#include <string_view>

namespace v32 {

// The scene export document: one JSON object naming the device it came from, with exactly
// one scene whose parameter values are a string of "%04X%04X" records of index and value.
// Both the header and the values carry a CRC-16 "magic" so that a damaged file is refused.

// The document of one scene, without white space, keys in their fixed order.
std::string writeSceneDocument(const SceneImage& image, int sceneNumber,
                               const ProductConstants& device);

enum class SceneImportVerdict {
    Accepted,
    WrongSceneFile,  // not JSON at all
    WrongDeviceCode, // made by another kind of device
    ImportFail,      // a key missing, or a magic that does not match
};

// What a document says about itself besides the scene's contents.
struct SceneDocumentHeader {
    std::string code;
    std::string type;
    int sceneNumber = 0; // the "num" the scene was exported from; 0 when it has none
};

// Checks a document and fills image from its first scene. The image is cleared and filled
// only once the header has passed; values whose index lies beyond the last parameter are
// skipped. The header, when asked for, is filled once the document has been accepted.
SceneImportVerdict readSceneDocument(std::string_view document, const ProductConstants& device,
                                     SceneImage& image, SceneDocumentHeader* header = nullptr);

// What the user is told about a verdict ("WRONG SCENE FILE!", ...); empty for Accepted.
std::string_view sceneImportMessage(SceneImportVerdict verdict);

} // namespace v32

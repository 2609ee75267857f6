#include "app/scenes/SceneDocument.h"

#include "app/protocol/Crc16.h"

#include <cjson/cJSON.h>
#include <cstdio>
#include <memory>
#include <optional>

namespace v32 {

namespace {

// A value record is four hexadecimal digits of index followed by four of value.
constexpr std::size_t kRecordDigits = 8;
constexpr std::size_t kWordDigits = 4;
// The header's code and type together never take more characters than this.
constexpr std::size_t kHeaderTextLimit = 15;

struct JsonDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

struct JsonTextDeleter {
    void operator()(char* text) const { cJSON_free(text); }
};

// The header's texts: "0x" and the upper-case hexadecimal digits of a number.
std::string hexText(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string valueRecords(const SceneImage& image) {
    std::string records;
    records.reserve(image.data.size() * kRecordDigits);
    char record[kRecordDigits + 1];
    for (std::size_t index = 0; index < image.data.size(); ++index) {
        std::snprintf(record, sizeof record, "%04X%04X", static_cast<unsigned>(index),
                      static_cast<unsigned>(image.data[index]));
        records += record;
    }
    return records;
}

cJSON* sceneObject(const SceneImage& image, int sceneNumber) {
    cJSON* scene = cJSON_CreateObject();
    cJSON_AddNumberToObject(scene, "num", sceneNumber);
    cJSON_AddStringToObject(scene, "name", std::string(sceneText(image.name)).c_str());
    cJSON* texts = cJSON_AddArrayToObject(scene, "text");
    for (const SceneText& text : image.text) {
        cJSON_AddItemToArray(texts, cJSON_CreateString(std::string(sceneText(text)).c_str()));
    }
    const std::string data = valueRecords(image);
    cJSON_AddStringToObject(scene, "data", data.c_str());
    cJSON_AddNumberToObject(scene, "magic", Crc16::of(data));
    return scene;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Leading hexadecimal digits after an optional "0x"; a text with none, or whose value does
// not fit under limit, counts as 0.
unsigned readHeaderNumber(std::string_view text, unsigned limit) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    unsigned value = 0;
    for (const char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > limit) {
            return 0;
        }
    }
    return value;
}

// The four digits at text[at..at+4), or nothing when one of them is not hexadecimal.
std::optional<std::uint16_t> readWord(std::string_view text, std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + kWordDigits; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<std::uint16_t>(value);
}

std::string_view stringOf(const cJSON* item) {
    const char* text = cJSON_GetStringValue(item);
    return text != nullptr ? std::string_view(text) : std::string_view();
}

bool magicMatches(const cJSON* magic, std::string_view text) {
    return cJSON_IsNumber(magic) && magic->valueint == Crc16::of(text);
}

void readTexts(const cJSON* texts, SceneImage& image) {
    std::size_t index = 0;
    const cJSON* text = nullptr;
    cJSON_ArrayForEach(text, texts) {
        if (index == image.text.size()) {
            break;
        }
        setSceneText(image.text[index++], stringOf(text));
    }
}

void readValueRecords(std::string_view records, SceneImage& image) {
    for (std::size_t at = 0; at + kRecordDigits <= records.size(); at += kRecordDigits) {
        const auto index = readWord(records, at);
        const auto value = readWord(records, at + kWordDigits);
        if (index && value && *index < image.data.size()) {
            image.data[*index] = *value;
        }
    }
}

SceneImportVerdict readHeader(const cJSON* top, const ProductConstants& device) {
    const cJSON* code = cJSON_GetObjectItem(top, "code");
    const cJSON* type = cJSON_GetObjectItem(top, "type");
    const cJSON* magic = cJSON_GetObjectItem(top, "magic");
    const cJSON* scenes = cJSON_GetObjectItem(top, "scenes");
    if (code == nullptr || type == nullptr || magic == nullptr || scenes == nullptr) {
        return SceneImportVerdict::ImportFail;
    }
    const std::string_view codeText = stringOf(code);
    const std::string_view typeText = stringOf(type);
    if (readHeaderNumber(codeText, 0xFFFF) != device.productId ||
        readHeaderNumber(typeText, 0xFF) != device.modelCode) {
        return SceneImportVerdict::WrongDeviceCode;
    }
    const std::string header = std::string(codeText) + std::string(typeText);
    if (header.size() > kHeaderTextLimit || !magicMatches(magic, header) ||
        !cJSON_IsArray(scenes) || cJSON_GetArraySize(scenes) < 1) {
        return SceneImportVerdict::ImportFail;
    }
    return SceneImportVerdict::Accepted;
}

SceneImportVerdict readScene(const cJSON* scene, SceneImage& image) {
    const cJSON* name = cJSON_GetObjectItem(scene, "name");
    const cJSON* texts = cJSON_GetObjectItem(scene, "text");
    const cJSON* data = cJSON_GetObjectItem(scene, "data");
    const cJSON* magic = cJSON_GetObjectItem(scene, "magic");
    if (name == nullptr || texts == nullptr || data == nullptr || magic == nullptr) {
        return SceneImportVerdict::ImportFail;
    }
    image = SceneImage{};
    setSceneText(image.name, stringOf(name));
    if (cJSON_IsArray(texts)) {
        readTexts(texts, image);
    }
    if (!cJSON_IsString(data)) {
        return SceneImportVerdict::Accepted;
    }
    const std::string_view records = stringOf(data);
    if (!magicMatches(magic, records)) {
        return SceneImportVerdict::ImportFail;
    }
    readValueRecords(records, image);
    return SceneImportVerdict::Accepted;
}

} // namespace

std::string writeSceneDocument(const SceneImage& image, int sceneNumber,
                               const ProductConstants& device) {
    const std::string code = hexText(device.productId, 4);
    const std::string type = hexText(device.modelCode, 2);
    Json top(cJSON_CreateObject());
    cJSON_AddStringToObject(top.get(), "code", code.c_str());
    cJSON_AddStringToObject(top.get(), "type", type.c_str());
    cJSON_AddNumberToObject(top.get(), "magic", Crc16::of(code + type));
    cJSON* scenes = cJSON_AddArrayToObject(top.get(), "scenes");
    cJSON_AddItemToArray(scenes, sceneObject(image, sceneNumber));
    const std::unique_ptr<char, JsonTextDeleter> text(cJSON_PrintUnformatted(top.get()));
    return text ? std::string(text.get()) : std::string();
}

SceneImportVerdict readSceneDocument(std::string_view document, const ProductConstants& device,
                                     SceneImage& image, SceneDocumentHeader* header) {
    const Json top(cJSON_ParseWithLength(document.data(), document.size()));
    if (!top) {
        return SceneImportVerdict::WrongSceneFile;
    }
    const SceneImportVerdict headerVerdict = readHeader(top.get(), device);
    if (headerVerdict != SceneImportVerdict::Accepted) {
        return headerVerdict;
    }
    const cJSON* scene = cJSON_GetArrayItem(cJSON_GetObjectItem(top.get(), "scenes"), 0);
    const SceneImportVerdict sceneVerdict = readScene(scene, image);
    if (sceneVerdict == SceneImportVerdict::Accepted && header != nullptr) {
        header->code = stringOf(cJSON_GetObjectItem(top.get(), "code"));
        header->type = stringOf(cJSON_GetObjectItem(top.get(), "type"));
        const cJSON* number = cJSON_GetObjectItem(scene, "num");
        header->sceneNumber = cJSON_IsNumber(number) ? number->valueint : 0;
    }
    return sceneVerdict;
}

std::string_view sceneImportMessage(SceneImportVerdict verdict) {
    switch (verdict) {
    case SceneImportVerdict::Accepted:
        return {};
    case SceneImportVerdict::WrongSceneFile:
        return "WRONG SCENE FILE!";
    case SceneImportVerdict::WrongDeviceCode:
        return "WRONG DEVICE CODE!";
    case SceneImportVerdict::ImportFail:
        return "IMPORT FAIL!";
    }
    return {};
}

} // namespace v32

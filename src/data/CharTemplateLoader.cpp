/*
 * Checks a file before building anything: the text is parsed, its "class" is looked up in
 * CharClassRegistry, and only then is an object created, given a component of that class and
 * handed the JSON to read. LoadAll runs this over a folder and keeps the pieces that came out.
 * Piece classes must be registered beforehand, or their files are refused.
 */
#include "data/CharTemplateLoader.h"

#include <fmt/format.h>

#include "data/CharClassRegistry.h"
#include "platform/core/Templates.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace {
// In "Characters/E_Bua" the slash is at 10, so the result starts at 11; a name without a slash is
// kept whole.
std::string_view BaseName(std::string_view name) {
    auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
}  // namespace

CharTemplate* CharTemplateLoader::Load(const platform::Asset& asset) {
    auto json = platform::Json::Parse(asset.text, asset.file);
    if (!json) return nullptr;  // the parse error is logged with the file name
    if (!json->is_object()) {
        platform::Log::Error(
            fmt::format("[DATA] {}: a piece template is a JSON object", asset.file));
        return nullptr;
    }
    auto cls = json->find("class");
    if (cls == json->end() || !cls->is_string()) {
        platform::Log::Error(fmt::format("[DATA] {}: the template names no \"class\"", asset.file));
        return nullptr;
    }
    const std::string& className = cls->get_ref<const std::string&>();
    // Asked before the object is created, so an unknown class leaves no empty template object
    // behind.
    if (!CharClassRegistry::Has(className)) {
        platform::Log::Error(
            fmt::format("[DATA] {}: unknown piece class \"{}\"", asset.file, className));
        return nullptr;
    }
    platform::Object* object = platform::Templates::Create(std::string(BaseName(asset.name)));
    CharTemplate* piece = CharClassRegistry::Create(className, object);
    piece->ReadTemplate(*json, asset.file);
    return piece;
}

std::vector<CharTemplate*> CharTemplateLoader::LoadAll(std::string_view folder) {
    std::vector<CharTemplate*> loaded;
    for (const platform::Asset& asset : platform::Assets::LoadAll(folder)) {
        if (!asset.file.ends_with(".json")) continue;
        if (CharTemplate* piece = Load(asset)) loaded.push_back(piece);
    }
    return loaded;
}

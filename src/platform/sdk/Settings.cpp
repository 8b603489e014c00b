/*
 * Merges up to three JSON files into one cached tree and answers typed reads from it. Each read
 * goes through Find to Values, which rebuilds the tree after Reload or when the data directory,
 * the assets root or the config path has changed. A missing key gives the fallback silently, while
 * a value of the wrong type logs a warning first. The cache and the config path are shared statics
 * without a lock.
 */
#include "platform/sdk/Settings.h"

#include <optional>

#include <fmt/format.h>

#include "platform/system/Assets.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// The merged tree together with the inputs it was built from; Values compares those inputs to tell
// whether the tree is still current.
struct Cache {
    bool loaded = false;
    int dataGeneration = 0;
    std::string assetsRoot;
    std::string configFile;
    JsonValue merged = JsonValue::object();
};

std::string& ConfigFileSetting() {
    static std::string path;
    return path;
}

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Later layers win key by key; nested objects merge, anything else replaces.
void MergeInto(JsonValue& base, const JsonValue& layer) {
    for (auto it = layer.begin(); it != layer.end(); ++it) {
        auto found = base.find(it.key());
        // {"ads":{"a":1,"b":2}} with {"ads":{"b":3}} laid over it gives a = 1 and b = 3. Arrays
        // are replaced whole, and a null in the later layer replaces too.
        if (found != base.end() && found->is_object() && it->is_object())
            MergeInto(*found, *it);
        else
            base[it.key()] = *it;
    }
}

// The parser quotes the text it stopped at; that could be part of a key, so it is cut.
std::string WithoutQuotedText(std::string error) {
    if (size_t cut = error.find("; last read"); cut != std::string::npos) error.resize(cut);
    return error;
}

// Adds one file's text to the tree. The tree is touched only after the text has parsed as an
// object, so a broken file leaves the earlier layers as they were.
void AddLayer(JsonValue& merged, const std::optional<std::string>& text, const std::string& name) {
    if (!text) return;
    std::string error;
    auto value = Json::Parse(*text, name, &error);
    if (!value) {
        Log::Error(fmt::format("[Settings] {}; the file is skipped", WithoutQuotedText(error)));
        return;
    }
    if (!value->is_object()) {
        Log::Error(fmt::format("[Settings] {} is not a JSON object; the file is skipped", name));
        return;
    }
    MergeInto(merged, *value);
}

const JsonValue& Values() {
    Cache& cache = TheCache();
    const std::string& root = Assets::Root();
    if (cache.loaded && cache.dataGeneration == DataDirectory::Generation() &&
        cache.assetsRoot == root && cache.configFile == ConfigFileSetting())
        return cache.merged;

    // Set before the files are read, so a missing or broken file is reported once and not again on
    // every Get.
    cache.loaded = true;
    cache.dataGeneration = DataDirectory::Generation();
    cache.assetsRoot = root;
    cache.configFile = ConfigFileSetting();
    // Starting from an empty object makes keys that were deleted from a file disappear on a
    // reload.
    cache.merged = JsonValue::object();

    auto shipped = Assets::ReadText(Settings::SHIPPED_FILE);
    if (!shipped)
        Log::Warning(fmt::format("[Settings] {} is missing; every setting takes its default",
                                 Settings::SHIPPED_FILE));
    AddLayer(cache.merged, shipped, std::string(Settings::SHIPPED_FILE));

    std::string overridePath = DataDirectory::PathOf(Settings::OVERRIDE_FILE);
    AddLayer(cache.merged, AtomicFile::Read(overridePath), overridePath);

    // A config file was asked for by name, so failing to read it is an error; an override file
    // that yields no text is passed over without a message here.
    if (!cache.configFile.empty()) {
        std::string error;
        auto text = AtomicFile::Read(cache.configFile, &error);
        if (!text)
            Log::Error(fmt::format("[Settings] cannot read {}: {}", cache.configFile, error));
        AddLayer(cache.merged, text, cache.configFile);
    }
    return cache.merged;
}

// The value at a dotted path, or null when any step is missing.
const JsonValue* Find(std::string_view key) {
    const JsonValue* node = &Values();
    while (node) {
        size_t dot = key.find('.');
        // "ads.sdkKey" looks up "ads" first and then "sdkKey" inside it. Without a dot, substr
        // takes all that is left. A file key that itself contains a dot cannot be reached this
        // way.
        std::string_view part = key.substr(0, dot);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        // Points into the cached tree, so the result must be used before the next rebuild; the
        // getters copy the value out at once.
        node = &*it;
        if (dot == std::string_view::npos) return node;
        key.remove_prefix(dot + 1);
    }
    return nullptr;
}

void ReportWrongType(std::string_view key, const char* expected) {
    Log::Warning(fmt::format("[Settings] {} should be {}; using the default", key, expected));
}

}  // namespace

void Settings::SetConfigFile(const std::string& path) {
    ConfigFileSetting() = path;
}

const std::string& Settings::ConfigFile() {
    return ConfigFileSetting();
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const JsonValue* value = Find(key);
    if (!value) return std::string(fallback);
    // There is no conversion: a number in the file is not turned into text but gives the fallback.
    if (!value->is_string()) {
        ReportWrongType(key, "text");
        return std::string(fallback);
    }
    return value->get<std::string>();
}

double Settings::GetNumber(std::string_view key, double fallback) {
    const JsonValue* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number()) {
        ReportWrongType(key, "a number");
        return fallback;
    }
    return value->get<double>();
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const JsonValue* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) {
        ReportWrongType(key, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

bool Settings::Has(std::string_view key) {
    // True for a value of any type, null included, so a getter may still return its fallback for
    // this key.
    return Find(key) != nullptr;
}

void Settings::Reload() {
    // Only marks the tree as stale; the config path stays set and the files are read on the next
    // lookup.
    TheCache().loaded = false;
}

}  // namespace platform

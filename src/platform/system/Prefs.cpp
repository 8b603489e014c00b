#include "platform/system/Prefs.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/system/AtomicFile.h"
#include "platform/system/BackgroundWriter.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/SetAsideFile.h"

namespace platform {

namespace {
using SteadyClock = std::chrono::steady_clock;
// How long automatic saves wait after a failed write (a full disk, a read-only folder).
constexpr auto RETRY_DELAY = std::chrono::seconds(2);

struct Store {
    JsonValue values = JsonValue::object();
    bool loaded = false;
    int generation = 0;  // of the data directory the values came from
    std::string path;
    bool dirty = false;
    bool writing = false;  // a write is on the background writer
    bool failing = false;
    bool mayWrite = true;  // false while the file there could not be read
    bool refusalLogged = false;
    SteadyClock::time_point retryAt{};
};
Store store;

// Numbers from the file come back as signed or unsigned integers; both are ints here.
enum class Kind { Int, Float, String, Other };
Kind KindOf(const JsonValue& v) {
    if (v.is_number_integer()) return Kind::Int;
    if (v.is_number_float()) return Kind::Float;
    if (v.is_string()) return Kind::String;
    return Kind::Other;
}

// Moves the unusable file to a numbered copy; false when it could not be moved.
bool SetAside(const std::string& path) {
    std::string error;
    if (auto aside = SetAsideFile::Move(path, &error)) {
        Log::Error(fmt::format("[Prefs] Kept the unreadable file as {}; starting empty", *aside));
        return true;
    }
    Log::Error(
        fmt::format("[Prefs] Cannot set {} aside ({}); starting empty without writing "
                    "over it",
                    path, error));
    return false;
}

// What a write on the background writer gave: nothing, or why it failed.
struct Written {
    bool ok = true;
    std::string error;
};

Written WriteFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    Written written;
    written.ok = AtomicFile::Write(path, text, &written.error);
    return written;
}

// The automatic saves go through this writer: a flush to a slow or busy disk can take hundreds
// of milliseconds, which no frame should wait for.
BackgroundWriter<Written>& Writer() {
    static BackgroundWriter<Written> writer(&WriteFile);
    return writer;
}

bool MayWrite() {
    if (store.mayWrite) return true;
    if (!store.refusalLogged)
        Log::Warning("[Prefs] Not saved: " + store.path +
                     " could not be read and is left as it was");
    store.refusalLogged = true;
    return false;
}

// One line per run of failures, not one per frame; the values count as unsaved again.
void Landed(const Written& written) {
    if (!written.ok) {
        if (!store.failing) Log::Error("[Prefs] Save failed: " + written.error);
        store.failing = true;
        store.dirty = true;
        store.retryAt = SteadyClock::now() + RETRY_DELAY;
        return;
    }
    if (store.failing) Log::Info("[Prefs] Saved " + store.path + " after an earlier failure");
    store.failing = false;
}

// Takes what the background writer has finished (all of it when `wait`).
void TakeWrites(bool wait) {
    if (!store.writing) return;
    if (wait) Writer().Flush();
    for (const auto& outcome : Writer().TakeOutcomes()) {
        store.writing = false;
        Landed(outcome.result);
    }
}

void Load() {
    TakeWrites(true);
    store = Store{};
    store.loaded = true;
    store.generation = DataDirectory::Generation();
    store.path = DataDirectory::PathOf(Prefs::FILE_NAME);
    for (const std::string& stale : AtomicFile::RemoveStaleTemporaries(store.path))
        Log::Info("[Prefs] Removed the temporary file of an interrupted save: " + stale);
    std::string error;
    int code = 0;
    auto text = AtomicFile::ReadRetrying(store.path, &error, &code);
    if (!text && code == ENOENT) return;
    if (!text) {
        // A failing read says nothing of the bytes: they stay as they are.
        Log::Error("[Prefs] " + error + "; starting empty without writing over the file");
        store.mayWrite = false;
        return;
    }
    std::optional<JsonValue> parsed;
    parsed = Json::Parse(*text, store.path, &error);
    if (parsed && !parsed->is_object()) {
        error = fmt::format("{}: holds {}, not an object", store.path, parsed->type_name());
        parsed.reset();
    }
    if (!parsed) {
        Log::Error("[Prefs] " + error);
        store.mayWrite = SetAside(store.path);
        return;
    }
    store.values = std::move(*parsed);
}

// Writes now, on the caller's thread, after any background write (which is older).
bool WriteStore() {
    TakeWrites(true);
    if (!MayWrite()) return false;
    store.dirty = false;
    Landed(WriteFile(store.path, Json::WritePretty(store.values) + "\n"));
    return !store.dirty;
}

// Loads on first use, and again when the data directory has moved (saving what was unsaved
// to the old folder first, so nothing set there is lost).
JsonValue& Values() {
    if (store.loaded && store.generation == DataDirectory::Generation()) return store.values;
    if (store.loaded && store.dirty) WriteStore();
    Load();
    return store.values;
}

const JsonValue* Find(std::string_view key) {
    JsonValue& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, JsonValue value) {
    JsonValue& values = Values();
    auto it = values.find(key);
    if (it != values.end()) {
        if (KindOf(*it) == KindOf(value) && *it == value) return;
        *it = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    store.dirty = true;
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, JsonValue(value));
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const JsonValue* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // A hand-edited number too large for an int is a mismatch too.
    if (v->is_number_unsigned())
        return v->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                   ? static_cast<int>(v->get<std::uint64_t>())
                   : defaultValue;
    auto n = v->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(n);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(fmt::format("[Prefs] Refused to store {} under {:?}", value, key));
        return;
    }
    Put(key, Json::FromFloat(value));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const JsonValue* v = Find(key);
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, JsonValue(std::string(value)));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const JsonValue* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    JsonValue& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    store.dirty = true;
}

void Prefs::DeleteAll() {
    JsonValue& values = Values();
    if (values.empty()) return;
    values = JsonValue::object();
    store.dirty = true;
}

bool Prefs::Save() {
    Values();
    return WriteStore();
}

bool Prefs::SaveIfDirty() {
    // Never loads: a frame that changed no preference costs a few tests.
    if (!store.loaded) return true;
    TakeWrites(false);
    if (!store.dirty) return true;
    // One write at a time: changes made meanwhile go with the next one.
    if (store.writing) return true;
    if (store.failing && SteadyClock::now() < store.retryAt) return false;
    if (!MayWrite()) return false;
    // To the file the values came from, even when the data directory has moved since.
    Writer().Submit(store.path, Json::WritePretty(store.values) + "\n");
    store.writing = true;
    store.dirty = false;
    return true;
}

bool Prefs::Flush() {
    TakeWrites(true);
    return !IsDirty();
}

bool Prefs::IsDirty() {
    return store.loaded && (store.dirty || store.writing);
}

void Prefs::Reload() {
    Load();
}

}  // namespace platform

/*
 * Loads the board's record at start and rewrites the whole file at each save. Start makes the file
 * when it is absent, reads it and passes the parsed JSON to the record, which leaves out
 * references it cannot resolve. Save adds to the record in memory first and writes afterwards, so
 * after a failed write the memory holds more than the file.
 */
#include "meta/castle/dropboard/DataStorage.h"

#include <filesystem>

#include <fmt/format.h>

#include "meta/castle/dropboard/Castle.h"
#include "meta/castle/dropboard/CharSelect.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace {
// Compares by address and appends at the end, so each object is listed once, in the order of its
// first save; null is ignored.
template <class T>
void AddOnce(std::vector<platform::Ref<T>>& list, T* item) {
    if (!item) return;
    for (const auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}
}  // namespace

std::string DataStorage::Path() {
    return platform::DataDirectory::PathOf(FILE_NAME);
}

void DataStorage::Start() {
    const std::string path = Path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !platform::AtomicFile::Write(path, ""))
        platform::Log::Error(fmt::format("[DataStorage] Could not make {}", path));
    std::string error;
    std::optional<std::string> text = platform::AtomicFile::Read(path, &error);
    // Reset before the branches below, so a read or parse that fails leaves an empty record and
    // not an old one.
    showCastleInformation = ShowCastleInformation{};
    if (!text) {
        platform::Log::Error(fmt::format("[DataStorage] Could not read {}: {}", path, error));
    } else if (text->empty()) {
        platform::Log::Info(fmt::format("[DataStorage] {} is empty: the board starts empty", path));
    } else {
        // With exceptions turned off, broken text comes back as a discarded value; the test below
        // also turns away valid JSON that is not an object, such as an array.
        platform::JsonValue json = platform::JsonValue::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            platform::Log::Error(fmt::format(
                "[DataStorage] {} is not a board record: the board starts empty", path));
        } else if (int stale = showCastleInformation.FromJson(json); stale > 0) {
            platform::Log::Info(
                fmt::format("[DataStorage] {} references of an earlier run left out", stale));
        }
    }
    platform::Log::Info("load done");
}

bool DataStorage::Save(CharSelect* character, Castle* castle) {
    AddOnce(showCastleInformation.lstCastle, castle);
    AddOnce(showCastleInformation.lstChar, character);
    // The totals count distinct objects: from an empty record, three pieces saved into one castle
    // give 1 castle and 3 pieces.
    totalCastle = static_cast<int>(showCastleInformation.lstCastle.size());
    totalCharInCastle = static_cast<int>(showCastleInformation.lstChar.size());
    const std::string path = Path();
    if (!platform::AtomicFile::Write(path, showCastleInformation.ToJson().dump(4))) {
        platform::Log::Error(fmt::format("[DataStorage] Could not write {}", path));
        return false;
    }
    return true;
}

void DataStorage::GetCastleInf(Castle* castle) {
    for (const auto& c : showCastleInformation.lstCastle)
        if (c.Get() == castle) platform::Log::Info(fmt::format("[DataStorage] {}", c->curCharIn));
}

void DataStorage::Load(Castle*) {
    platform::Log::Info("char in castle update++");
}

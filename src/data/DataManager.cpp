/*
 * Keeps the player record and moves it between memory and the save file, next to the quests and
 * piece templates read from the assets. The record is loaded on first use or by Start, and that
 * load also decides whether the session may write. Both ways of saving pass through SaveAllowed;
 * one writes at once, the other hands text to a SaveFileWriter whose outcomes Update collects on
 * later frames. Level and piece lookups fall back to other data when the wanted entry is missing.
 */
#include "data/DataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/CharTemplateLoader.h"
#include "data/PlayerSaveFile.h"
#include "data/SaveFileWriter.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/DataAssetLoader.h"
#include "platform/system/Assets.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/time/Random.h"

// Defined here, where SaveFileWriter is a complete type; the unique_ptr to it could not be
// destroyed from the header's forward declaration.
DataManager::DataManager() = default;
// Only the base is copied; the members take their initial values, so mayWriteSave is true until
// the copy's own load sets it.
DataManager::DataManager(const DataManager& other) : Cloneable(other) {}
DataManager::~DataManager() = default;

void DataManager::OnAwake() {
    items.Load();
}

void DataManager::Start() {
    // The record may already have been loaded by an early caller; loading again would drop
    // whatever that caller changed.
    if (!playerData) LoadData();
    LoadQuestData();
    LoadChar();
    // Takes the templates LoadChar has just listed, and runs before the save so that any change it
    // makes reaches the file.
    playerData->GetUpDate(lstCharBase);
    SaveData();
}

::PlayerData& DataManager::PlayerData() {
    if (!playerData) LoadData();
    return *playerData;
}

std::string DataManager::FILE_DATA_PATH() {
    return platform::DataDirectory::PathOf("SaveData");
}

std::string DataManager::FilePath() {
    return FILE_DATA_PATH() + "/" + std::string(FILE_DATA_NAME());
}

// Replaces the record object, so a reference from PlayerData() must not be kept across a call.
void DataManager::LoadData() {
    PlayerSaveFile::Loaded loaded = PlayerSaveFile::Load(FilePath());
    playerData = std::move(loaded.playerData);
    mayWriteSave = loaded.mayWrite;
    refusalLogged = false;
    // A hand-edited level beyond what a player can reach would overflow the shown number.
    int32_t& level = playerData->Level;
    if (int32_t kept = std::clamp(level, 0, ::PlayerData::LEVEL_MAX); kept != level) {
        platform::Log::Warning(
            fmt::format("[DATA] The saved level {} is out of range; using {}", level, kept));
        level = kept;
    }
    playerData->UseCatalogue(&items);
}

bool DataManager::SaveAllowed() {
    if (mayWriteSave) return true;
    if (!refusalLogged)
        platform::Log::Warning(
            "[DATA] Not saved: the save file could not be read at start-up "
            "and is left as it was");
    refusalLogged = true;
    return false;
}

bool DataManager::SaveData() {
    ::PlayerData& record = PlayerData();
    // Asked only after PlayerData(), because the load that call may trigger sets mayWriteSave.
    if (!SaveAllowed()) return false;
    FinishBackgroundSaves();
    return PlayerSaveFile::Save(record, FilePath());
}

void DataManager::SaveDataInBackground() {
    ::PlayerData& record = PlayerData();
    if (!SaveAllowed()) return;
    if (!saveWriter) saveWriter = std::make_unique<SaveFileWriter>();
    // Serialised here on the calling thread, so later changes to the record do not reach this
    // save.
    saveWriter->Submit(FilePath(), PlayerSaveFile::Serialise(record));
}

bool DataManager::SavePending() const {
    return saveWriter && saveWriter->Busy();
}

void DataManager::ReportBackgroundSaves() {
    if (!saveWriter) return;
    for (const SaveFileWriter::Outcome& outcome : saveWriter->TakeOutcomes())
        PlayerSaveFile::Report(outcome.path, outcome.text, outcome.result);
}

void DataManager::Update() {
    ReportBackgroundSaves();
}

void DataManager::FinishBackgroundSaves() {
    if (!saveWriter) return;
    saveWriter->Flush();
    // Reported at once rather than left to the next Update, which no longer comes when OnDestroy
    // is the caller.
    ReportBackgroundSaves();
}

void DataManager::OnDestroy() {
    FinishBackgroundSaves();
    Singleton::OnDestroy();
}

void DataManager::Reach_Level(int amount) {
    platform::Prefs::SetInt("level_reach", amount);
    Tarvo::Base::Events::EventDispatcher::Dispatch(
        Tarvo::Base::Events::EventKey::UserPropertyChange(
            "level_reach", platform::Prefs::GetInt("level_reach", 0)));
}

// Tries up to three numbers and stops at the first that loads: with Level_250 absent, a random one
// such as 37, then 0. A level is checked for piece kinds without a template, but is returned
// either way.
std::optional<LevelData> DataManager::GetLevelDataByLevel(int level) const {
    auto load = [this](int number) {
        std::string path = fmt::format("{}{}", LEVELDATA_PATH, number);
        auto found = DataAssetLoader::Load<LevelData>(path);
        // Before the templates are loaded there is nothing to check against.
        if (found && !lstCharBase.empty())
            unknownPieceKinds.Report(path, *found,
                                     [this](CharID id) { return FindCharTemplate(id) != nullptr; });
        return found;
    };
    auto found = load(level);
    if (!found) found = load(platform::Random::Range(0, 100));
    if (!found) found = load(0);
    if (!found) {
        platform::Log::Error(
            fmt::format("[DATA] {}0 is missing: no level can be played", LEVELDATA_PATH));
        return std::nullopt;
    }
    return std::move(*found);
}

// Appends without clearing, so a second call would list the templates again.
void DataManager::LoadChar() {
    for (CharTemplate* piece : CharTemplateLoader::LoadAll(CHARACTERS_PATH))
        lstCharBase.emplace_back(piece);
}

CharTemplate* DataManager::GetCharByCharID(CharID id) const {
    CharTemplate* match = FindCharTemplate(id);
    return match ? match : FindCharTemplate(CharID::E_TayK);
}

CharTemplate* DataManager::FindCharTemplate(CharID id) const {
    CharTemplate* match = nullptr;
    // No early exit, so a later template of the same kind replaces an earlier match; refs that
    // yield null are passed over.
    for (const platform::Ref<CharTemplate>& ref : lstCharBase) {
        CharTemplate* piece = ref.Get();
        if (piece && piece->CharID() == id) match = piece;
    }
    return match;
}

void DataManager::LoadQuestData() {
    for (const platform::Asset& asset : platform::Assets::LoadAll(QUESTS_PATH)) {
        if (!asset.file.ends_with(".json")) continue;
        QuestData quest;
        if (platform::Json::Read(asset.text, quest, asset.file)) lstQuestData.push_back(quest);
    }
}

const QuestData* DataManager::GetQuestDataByQuestID(QuestID questID) const {
    return QuestData::Find(lstQuestData, questID);
}

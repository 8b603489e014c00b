#pragma once
// The persistent data manager: the live player record and its save file, the item
// catalogue, the quest definitions, the piece templates, and the level lookup.
// Start-up (before its first frame): load the save, the quest data and the piece templates,
// run the daily update, save once. A save that was there but could not be read is never
// written over: this session then plays on without saving (logged at start-up).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CharTemplate.h"
#include "data/ItemCatalogue.h"
#include "data/LevelData.h"
#include "data/PlayerData.h"
#include "data/UnknownPieceKinds.h"
#include "foundation/singleton/Singleton.h"
#include "meta/quests/QuestData.h"
#include "platform/core/Ref.h"

class SaveFileWriter;

class DataManager
    : public platform::Cloneable<DataManager, Tarvo::InGame::Singleton::Singleton<DataManager>> {
public:
    static constexpr std::string_view LEVELDATA_PATH = "LevelData/Level_";
    static constexpr std::string_view CHARACTERS_PATH = "Characters";
    static constexpr std::string_view QUESTS_PATH = "Quests";

    DataManager();
    // A copy starts without a record or lists of its own; they are loaded when it wakes.
    DataManager(const DataManager& other);
    ~DataManager() override;

    // ---- the player ----
    // The live record, loaded on first use (whoever asks first triggers the load).
    ::PlayerData& PlayerData();
    // The save directory (data directory / "SaveData") and the file name in it.
    static std::string FILE_DATA_PATH();
    static std::string_view FILE_DATA_NAME() { return "GameData.dat"; }
    static std::string FilePath();
    void LoadData();
    // Writes the record now. False (logged) when the write failed (play goes on and the next
    // save retries) or when this session may not write the file. A background save still
    // under way lands first, so saves land in the order they were made.
    bool SaveData();
    // The same save for the middle of a frame (a level's end): the record's text is taken now
    // and written on the save thread; the outcome is logged from a later frame.
    void SaveDataInBackground();
    // A background save has not landed yet.
    bool SavePending() const;
    // Waits until every background save has landed, and logs how each went.
    void FinishBackgroundSaves();
    // False when the save file was there at start-up but could not be read or kept aside.
    bool MayWriteSave() const { return mayWriteSave; }
    // The level just won, stored in "level_reach" and sent as the user property of that name.
    void Reach_Level(int amount);

    // ---- levels and pieces ----
    // "LevelData/Level_<level>", else a random level of 0..99, else level 0; nothing only when
    // level 0 is missing too (logged).
    std::optional<LevelData> GetLevelDataByLevel(int level) const;
    void LoadChar();
    // The last template of the kind, else the E_TayK template; null when that is missing too.
    CharTemplate* GetCharByCharID(CharID id) const;
    const std::vector<platform::Ref<CharTemplate>>& LstCharBase() const { return lstCharBase; }

    // ---- quests ----
    void LoadQuestData();
    // The first definition of the kind; null (with a warning) when there is none.
    const QuestData* GetQuestDataByQuestID(QuestID questID) const;
    const std::vector<QuestData>& LstQuestData() const { return lstQuestData; }

    // ---- items ----
    const ItemCatalogue& Items() const { return items; }
    const ItemData* GetItemDataByID(ItemID itemID) const { return items.GetItemDataByID(itemID); }
    const std::vector<ItemData>& LstItemConsumable() const { return items.LstItemConsumable(); }
    const std::vector<ItemData>& LstItemNoConsumable() const { return items.LstItemNoConsumable(); }
    const std::vector<SkinItemData>& LstItemSkin() const { return items.LstItemSkin(); }
    const std::vector<ArmorItemData>& LstItemArmor() const { return items.LstItemArmor(); }

    void Start() override;
    // Logs the background saves that have landed.
    void Update() override;
    // Lets a background save still under way land.
    void OnDestroy() override;

protected:
    // The item catalogue is part of the manager from its creation, as authored content.
    void OnAwake() override;

private:
    // The last template of the kind, or null.
    CharTemplate* FindCharTemplate(CharID id) const;
    // Whether this session may write the save file, logging the refusal once.
    bool SaveAllowed();
    void ReportBackgroundSaves();

    std::unique_ptr<::PlayerData> playerData;
    bool mayWriteSave = true;
    bool refusalLogged = false;
    std::unique_ptr<SaveFileWriter> saveWriter;
    std::vector<QuestData> lstQuestData;
    std::vector<platform::Ref<CharTemplate>> lstCharBase;
    ItemCatalogue items;
    mutable UnknownPieceKinds unknownPieceKinds;  // remembers what was logged
};

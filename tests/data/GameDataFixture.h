#pragma once
// Shared by the data and meta tests: a headless engine, a fresh data directory, a fixed wall
// clock, a data manager on demand, a test piece class for the template loader, scratch asset
// folders, and a recorder of the game's events.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "data/CharClassRegistry.h"
#include "data/CharTemplate.h"
#include "data/CharTemplateLoader.h"
#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "platform/core/Harness.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "services/analytics/GameFirebase.h"

// A piece class for tests: reads its kind, unlock level and name from its template file.
class TestPiece : public platform::Cloneable<TestPiece, CharTemplate> {
public:
    ::CharID charID = ::CharID::NONE;
    int lvlUnLock = 0;
    std::string nameChar;

    ::CharID CharID() const override { return charID; }
    int LvlUnLock() const override { return lvlUnLock; }
    void ReadTemplate(const platform::JsonValue& json, std::string_view source) override {
        platform::Json::FromJson(json, *this, source);
    }
    template <class V>
    void Fields(V& v) {
        v("charID", charID);
        v("lvlUnLock", lvlUnLock);
        v("nameChar", nameChar);
    }
};

// A template made with the loader from text, as if it were the file Characters/<name>.json.
inline TestPiece* MakePiece(const std::string& name, CharID id, int lvlUnLock = 0) {
    CharClassRegistry::Register<TestPiece>();
    std::string text =
        fmt::format(R"({{"class":"TestPiece","charID":{},"lvlUnLock":{},"nameChar":"{}"}})",
                    static_cast<int>(id), lvlUnLock, name);
    return static_cast<TestPiece*>(CharTemplateLoader::Load(
        platform::Asset{"Characters/" + name, "Characters/" + name + ".json", text}));
}

// An assets folder of its own for the test's lifetime; files are written into it by path.
class ScratchAssets {
public:
    ScratchAssets() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "towerkin-assets-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : std::string();
        platform::Assets::SetRoot(root_);
    }
    ~ScratchAssets() {
        platform::Assets::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    void Write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::string root_;
};

// Every game event of interest as one line of text, in the order raised.
class EventRecorder {
public:
    using EventKey = Tarvo::Base::Events::EventKey;
    using Bus = Tarvo::Base::Events::EventDispatcher;

    EventRecorder() {
        Bus::AddListener<EventKey::IteamChange>(this, &EventRecorder::OnItem);
        Bus::AddListener<EventKey::QuestEvent>(this, &EventRecorder::OnQuest);
        Bus::AddListener<EventKey::QuestUpdate>(this, &EventRecorder::OnQuestUpdate);
        Bus::AddListener<EventKey::EventSkinChange>(this, &EventRecorder::OnSkin);
        Bus::AddListener<EventKey::EventArmorChange>(this, &EventRecorder::OnArmor);
        Bus::AddListener<EventKey::EventCastleChange>(this, &EventRecorder::OnCastle);
    }
    ~EventRecorder() {
        Bus::RemoveListener<EventKey::IteamChange>(this, &EventRecorder::OnItem);
        Bus::RemoveListener<EventKey::QuestEvent>(this, &EventRecorder::OnQuest);
        Bus::RemoveListener<EventKey::QuestUpdate>(this, &EventRecorder::OnQuestUpdate);
        Bus::RemoveListener<EventKey::EventSkinChange>(this, &EventRecorder::OnSkin);
        Bus::RemoveListener<EventKey::EventArmorChange>(this, &EventRecorder::OnArmor);
        Bus::RemoveListener<EventKey::EventCastleChange>(this, &EventRecorder::OnCastle);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> lines;

private:
    void OnItem(EventKey::IteamChange e) {
        lines.push_back(
            fmt::format("IteamChange {} {} {}", ItemIDName(e.itemID), e.curAmount, e.changeAmount));
    }
    void OnQuest(EventKey::QuestEvent e) {
        lines.push_back(fmt::format("QuestEvent {} {} {}", static_cast<int>(e.QuestID), e.Amount,
                                    static_cast<int>(e.charID)));
    }
    void OnQuestUpdate(EventKey::QuestUpdate) { lines.push_back("QuestUpdate"); }
    void OnSkin(EventKey::EventSkinChange e) {
        lines.push_back(
            fmt::format("EventSkinChange {} {}", ItemIDName(e.IDBefor), ItemIDName(e.IDAfter)));
    }
    void OnArmor(EventKey::EventArmorChange e) {
        lines.push_back(
            fmt::format("EventArmorChange {} {}", ItemIDName(e.IDBefor), ItemIDName(e.IDAfter)));
    }
    void OnCastle(EventKey::EventCastleChange e) {
        lines.push_back(fmt::format("EventCastleChange {} {}", e.RoomS.Index, e.RoomS.UnLock));
    }
};

// A headless engine on 2024-03-05 14:30:15, an empty data directory and a quiet log.
class GameDataFixture : public ::testing::Test {
protected:
    static platform::DateTime StartTime() {
        return platform::DateTime::FromParts(2024, 3, 5, 14, 30, 15);
    }

    GameDataFixture() {
        platform::Clock::Set(StartTime());
        platform::Random::InitState(7);
    }

    // A data manager in the scene: its catalogue is loaded at once, its start-up (load,
    // quests, pieces, daily update, first save) runs with the next frame.
    DataManager* CreateDataManager() {
        return h.scene().Create("DataManager")->AddComponent<DataManager>();
    }
    DataManager* StartDataManager() {
        DataManager* data = CreateDataManager();
        h.RunFrames(1);
        return data;
    }

    // The analytics manager, ready: the records' user properties reach the client through it.
    GameFirebase* StartAnalytics() {
        auto* firebase = h.scene().Create("GameFirebase")->AddComponent<GameFirebase>();
        h.RunFrames(1);  // the client answers its dependency check on the main thread
        return firebase;
    }

    std::string SaveFilePath() const { return dir.Path() + "/SaveData/GameData.dat"; }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
};

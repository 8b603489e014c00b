/*
 * Keeps one table that ties a screen's command-line name to the action that opens it, and answers
 * lookups and the list of names from it. PushFrame and LoadScene only build those actions; the
 * frame manager or scene loader is looked up when an action runs. The table can therefore be read
 * before the home scene exists, but a frame's action needs that scene up.
 */
#include "OpenScreens.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/singleton/SceneLookup.h"
#include "level_screens/LevelBonusFrame.h"
#include "meta/daily/DailyFrame.h"
#include "meta/levels/LevelListFrame.h"
#include "meta/library/LibraryFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SettingFrame.h"
#include "meta/skins/ShopFrame.h"
#include "meta/skins/SkinFrame.h"
#include "meta/spin/SpinFrame.h"
#include "platform/system/Log.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"

namespace app {

namespace {

// Opens the frame made from the named template in the home scene's frame manager.
std::function<void()> PushFrame(std::string_view templateName) {
    // The view is captured, not its text, so the name passed in must outlive the table, as a
    // string constant does.
    return [templateName] {
        FrameManager* frames = SceneLookup::Find<FrameManager>();
        if (!frames || !frames->PushByName(templateName))
            platform::Log::Error(
                fmt::format("[App] The home scene has no frame '{}' to open", templateName));
    };
}

std::function<void()> LoadScene(int sceneIndex) {
    return [sceneIndex] {
        if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneAsyn(sceneIndex);
    };
}

}  // namespace

// Built on the first call and kept until the program ends. "home" has an action that does nothing,
// since an empty one would mean a screen that is not built yet.
const std::vector<OpenScreen>& OpenScreens() {
    // Add a screen's way in here when it is built.
    static const std::vector<OpenScreen> table = {
        {"home", [] {}},
        {"settings", PushFrame(SettingFrame::TEMPLATE_NAME)},
        {"rate", PushFrame(RatePanel::TEMPLATE_NAME)},
        {"skins", PushFrame(SkinFrame::TEMPLATE_NAME)},
        {"shop", PushFrame(ShopFrame::TEMPLATE_NAME)},
        {"library", PushFrame(LibraryFrame::TEMPLATE_NAME)},
        {"bonus", PushFrame(LevelBonusFrame::TEMPLATE_NAME)},
        {"daily", PushFrame(DailyFrame::TEMPLATE_NAME)},
        {"quests", PushFrame(QuestFrame::TEMPLATE_NAME)},
        {"spin", PushFrame(SpinFrame::TEMPLATE_NAME)},
        {"lucky", PushFrame(LuckyPrizeFrame::TEMPLATE_NAME)},
        {"castle", LoadScene(GameScene::ByIndex::Castle)},
        {"levels", PushFrame(LevelListFrame::TEMPLATE_NAME)},
    };
    return table;
}

const OpenScreen* FindOpenScreen(std::string_view name) {
    // The match is exact, case included. The returned pointer stays good because the table is
    // static and const.
    for (const OpenScreen& screen : OpenScreens())
        if (screen.name == name) return &screen;
    return nullptr;
}

std::string OpenScreenNames() {
    std::vector<std::string_view> names;
    for (const OpenScreen& screen : OpenScreens())
        names.push_back(screen.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace app

// The home screen tells the player when his saved progress could not be read this session,
// and offers the daily reward once a run, however often the player comes back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/home/HomeFrame.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"
#include "ui/widgets/TiledBackdrop.h"

namespace app {
namespace {

using platform::AtomicFile;

// The home screen's notice about the save, or null when it shows none.
const platform::Text* SaveNotice(platform::Scene& scene) {
    // Takes the first root under which the path "Save Notice Plate/Save Notice" is found. The
    // search goes by object names, so renaming either object makes this return null: the readable
    // pass below would still succeed, and the failing pass would stop at its null check.
    for (platform::Transform* root : scene.roots())
        if (platform::Transform* notice = root->Find("Save Notice Plate/Save Notice"))
            return notice->gameObject()->GetComponent<platform::Text>();
    return nullptr;
}

TEST(HomeScene, ASaveThatCannotBeReadIsShownAsNotSaved) {
    // The readable save is the control: it shows that the notice is normally absent, so its
    // presence in the second pass can only come from the failed read.
    for (bool readFails : {false, true}) {
        SCOPED_TRACE(readFails ? "the read fails" : "the save reads");
        platform::Harness harness;
        std::filesystem::create_directories(DataManager::FILE_DATA_PATH());
        // Written before the failure is armed and before the DataManager exists, so the write
        // itself succeeds and only the load meets the error.
        ASSERT_TRUE(AtomicFile::Write(DataManager::FilePath(), R"({"Level":12})"));
        {
            // The failure lasts only for this block, which spans the component's creation and the
            // one frame after it. Step::None lets the control pass run through the same code
            // without an error. Once the block ends the file can be read again, which the last
            // check needs.
            AtomicFile::InjectedFailure failure(
                readFails ? AtomicFile::Step::Read : AtomicFile::Step::None, EIO, -1,
                DataManager::FilePath());
            harness.scene().Create("DataManager")->AddComponent<DataManager>();
            harness.RunFrames(1);
        }
        BuildHomeScene(harness.scene());
        const platform::Text* notice = SaveNotice(harness.scene());
        if (!readFails) {
            EXPECT_EQ(notice, nullptr);
            continue;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "Your progress could not be read.");
        // The file must still hold level 12: a session that could not read the save must not have
        // replaced it with fresh data by the time the home screen is built.
        EXPECT_EQ(AtomicFile::Read(DataManager::FilePath()), R"({"Level":12})");
    }
}

// Stands in for the daily reward's frame: counts how often it is shown.
class DailyStandIn : public platform::Cloneable<DailyStandIn, FrameBase> {
public:
    // Static because the instances are made by the registered builder, out of the test's reach.
    // The count outlives a scene change, so a second offer after the return would show as 2; for
    // the same reason the test sets it to 0 before use.
    static inline int shows = 0;
    void OnShow(std::function<void()> onCompleted, bool instant) override {
        // Counts first, then lets the base class do the real showing, so that the frame can be the
        // top frame and be hidden like any other.
        ++shows;
        FrameBase::OnShow(std::move(onCompleted), instant);
    }
};

TEST(HomeScene, TheDailyRewardIsOfferedOnceARun) {
    platform::Harness harness;
    platform::LogCapture log;
    DailyStandIn::shows = 0;
    const std::string daily(HomeFrame::DAILY_FRAME);
    platform::Templates::RegisterBuilder(daily, [daily] {
        platform::Object* root = platform::Templates::Create(daily);
        root->AddComponent<DailyStandIn>();
        root->SetActive(false);
        return root;
    });
    RegisterGameScenes(harness.engine());
    harness.LoadScene(GameScene::ByIndex::Logo);
    // Looks the manager up on each call instead of keeping a pointer, since a scene change may
    // replace it, and gives null while there is none, so it can be polled during a load.
    auto top = [] {
        FrameManager* frames = SceneLookup::Find<FrameManager>();
        return frames ? frames->TopFrame() : nullptr;
    };
    auto activeScene = [&] { return harness.engine().ActiveScene().buildIndex(); };
    ASSERT_TRUE(harness.RunUntil([&] { return top() && top()->gameObject()->name == daily; }, 5));
    EXPECT_EQ(DailyStandIn::shows, 1);
    // Hidden instantly, so the next line can check the frame beneath without running any frames.
    top()->Hide(nullptr, true);
    EXPECT_NE(dynamic_cast<HomeFrame*>(top()), nullptr);

    // A level and back: the home screen shows again, without the daily reward.
    SceneLoader::Instance()->LoadSceneAsyn(GameScene::ByIndex::Game);
    // Each load is waited for before the next is asked for, so the level is really entered and the
    // way back really leads to the home screen anew.
    ASSERT_TRUE(harness.RunUntil([&] { return activeScene() == GameScene::ByIndex::Game; }, 5));
    SceneLoader::Instance()->LoadSceneAsyn(GameScene::ByIndex::Home);
    ASSERT_TRUE(harness.RunUntil([&] { return activeScene() == GameScene::ByIndex::Home; }, 5));
    // One more second gives a late second offer time to appear; checked at once, the count could
    // still be 1 merely because nothing had happened yet.
    harness.RunFor(1);
    EXPECT_NE(dynamic_cast<HomeFrame*>(top()), nullptr);
    EXPECT_EQ(DailyStandIn::shows, 1);
}

TEST(HomeScene, TheMeadowKeepsItsShapeAndCoversAnyWindow) {
    // The last number is the tile count expected. A tile as tall as the window is 0.5625 of that
    // height wide. At 960x1280 that is 720, so one centred tile leaves 120 bare on each side and
    // three are needed; at 1280x720 it is 405, where three reach only 1215 and five reach 2025. At
    // 540x1170 one tile is about 658 wide and covers the window alone.
    const struct {
        int width, height, copies;
    } cases[] = {{1080, 1920, 1}, {540, 1170, 1}, {960, 1280, 3}, {1280, 720, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
        platform::Harness harness;
        platform::LogCapture log;
        platform::Screen::SetSize(c.width, c.height);
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        BuildHomeScene(harness.scene());
        harness.RunFrames(2);
        platform::Transform* backdrop = nullptr;
        for (platform::Transform* root : harness.scene().roots())
            if (!backdrop) backdrop = root->Find("Backdrop");
        ASSERT_NE(backdrop, nullptr);
        auto* tiles = backdrop->gameObject()->GetComponent<TiledBackdrop>();
        ASSERT_NE(tiles, nullptr);
        EXPECT_EQ(tiles->TileCount(), c.copies);
        // Both start far beyond any real edge, so the first tile replaces them; after the loop
        // they hold the outermost edges of the row.
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < tiles->TileCount(); ++i) {
            platform::Transform* tile = backdrop->Find(fmt::format("Tile {}", i));
            ASSERT_NE(tile, nullptr);
            platform::Rect r =
                tile->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
            // The height is tied to the window by the next check, so this ratio leaves the width
            // no freedom to follow the window.
            EXPECT_NEAR(r.width / r.height, 1080.f / 1920, 0.01f) << "not stretched";
            EXPECT_NEAR(r.height, c.height, 1);
            left = std::min(left, r.xMin());
            right = std::max(right, r.xMax());
        }
        // Tiles may reach past the window, as the 658 wide one does over 540, so each side is
        // bounded in one direction only, with half a pixel for rounding.
        EXPECT_LE(left, 0.5f) << "no bare strip at the left";
        EXPECT_GE(right, c.width - 0.5f) << "nor at the right";
    }
}

}  // namespace
}  // namespace app

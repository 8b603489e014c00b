// The home screen: the level and the castle row, its buttons opening their frames by name
// (nothing for a frame not built yet), the entrance replayed whenever it is on top again,
// and the hero re-dressed the moment the player wears something else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataFixture.h"
#include "level/GamePlayManager.h"
#include "meta/home/HomeEffectManager.h"
#include "meta/home/HomeFrame.h"
#include "meta/home/HomeHeroSpine.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/screen/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"

namespace {

using platform::Object;

// A frame with nothing in it, standing in for a screen the home screen opens.
class StandInFrame : public platform::Cloneable<StandInFrame, FrameBase> {};

void RegisterStandIn(const std::string& name) {
    // The name is captured by value, because the builder runs later, when the caller's string may
    // be gone.
    platform::Templates::RegisterBuilder(name, [name] {
        Object* root = platform::Templates::Create(name);
        root->AddComponent<StandInFrame>();
        root->SetActive(false);
        return root;
    });
}

class HomeFrameTest : public GameDataFixture {
protected:
    // The home scene's frame manager with the home screen as its first frame.
    void SetUp() override {
        // The data manager starts before the home screen exists, since the screen shows the saved
        // level and the worn items.
        data = StartDataManager();
        HomeFrame::Register();
        {
            // firstFrame is set inside this scope, which closes before a frame is run, so the
            // manager does not start without its first frame.
            platform::ActivationBatch batch;
            Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
            frames = canvas->AddComponent<FrameManager>();
            // This is the component on the template. The live home screen is fetched from the
            // manager's list below, and the tests must use that one.
            frames->firstFrame = platform::Templates::Get(std::string(HomeFrame::TEMPLATE_NAME))
                                     ->GetComponent<HomeFrame>();
        }
        h.RunFrames(1);
        // A failed assertion here stops before an empty list is indexed, and a fatal failure in
        // SetUp keeps the test body from running with a null home.
        ASSERT_FALSE(frames->lstFrameReleases.empty());
        home = dynamic_cast<HomeFrame*>(frames->lstFrameReleases[0].Get());
        ASSERT_NE(home, nullptr);
    }
    // Looks the path up under the live home screen and gives null both for a missing object and
    // for a missing component, so a test checks the result where that could happen.
    template <class T>
    T* Part(const std::string& path) {
        platform::Transform* t = home->transform().Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    platform::RectTransform* Rect(const std::string& path) {
        return Part<platform::RectTransform>(path);
    }

    // Set by SetUp and only borrowed: the objects belong to the scene, and nothing here deletes
    // them.
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
    HomeFrame* home = nullptr;
};

TEST_F(HomeFrameTest, TheLevelAndTheCastleRowFollowTheSavedLevel) {
    struct Case {
        int level;
        const char* label;
        std::vector<std::string> looks;  // what each picture shows
    };
    // The label is the saved level plus one. The row shows five castles at a time, with the
    // current one at level % 5: level 7 gives the third picture, level 4 the last, and level 10
    // starts a new row at the first.
    const Case cases[] = {
        {0, "Level 1", {"current", "ahead", "ahead", "ahead", "ahead"}},
        {7, "Level 8", {"passed", "passed", "current", "ahead", "ahead"}},
        {4, "Level 5", {"passed", "passed", "passed", "passed", "current"}},
        {10, "Level 11", {"current", "ahead", "ahead", "ahead", "ahead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data->PlayerData().Level = c.level;
        // The level field is written directly, so it is this Show that has to redraw the label and
        // the row.
        home->Show(nullptr);
        EXPECT_EQ(Part<platform::Text>("Top/Level")->text(), c.label);
        for (size_t i = 0; i < c.looks.size(); ++i) {
            // All active looks are collected and compared as a list, so two looks lit on one
            // castle fail just like none.
            std::vector<std::string> shown;
            for (const char* look : {"ahead", "current", "passed"}) {
                Object* o = home->transform()
                                .Find("Top/Castles/Castle " + std::to_string(i) + "/" + look)
                                ->gameObject();
                if (o->activeSelf()) shown.push_back(look);
            }
            EXPECT_EQ(shown, std::vector<std::string>{c.looks[i]}) << "picture " << i;
        }
    }
}

TEST_F(HomeFrameTest, EachButtonOpensItsFrameAndOneNotBuiltYetDoesNothing) {
    struct Case {
        const char* button;
        std::string_view frame;
    };
    const Case cases[] = {
        {"Settings", HomeFrame::SETTING_FRAME},       {"Left/Daily", HomeFrame::DAILY_FRAME},
        {"Left/Spin", HomeFrame::SPIN_FRAME},         {"Left/Quest", HomeFrame::QUEST_FRAME},
        {"Left/Lucky", HomeFrame::LUCKY_PRIZE_FRAME}, {"Right/Skin", HomeFrame::SKIN_FRAME},
        {"Right/Library", HomeFrame::LIBRARY_FRAME},  {"Right/Bonus", HomeFrame::LEVEL_BONUS_FRAME},
    };
    // Lines from the set-up are dropped, so that the check for silence below sees only what the
    // presses logged. It is not cleared again, so a line from one case would fail the next.
    log.Clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        platform::Button* button = Part<platform::Button>(c.button);
        ASSERT_NE(button, nullptr);
        // Not built yet: the press opens nothing and says nothing.
        button->onClick.Invoke();
        EXPECT_EQ(frames->TopFrame(), home);
        // The message is built only when the check fails, that is when there is a line, so front
        // is not called on an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

        // From here the same name has a template, and the same button must now open it: the frame
        // is looked up at the press and not when the home screen is built.
        RegisterStandIn(std::string(c.frame));
        button->onClick.Invoke();
        FrameBase* top = frames->TopFrame();
        ASSERT_NE(top, home);
        EXPECT_EQ(top->gameObject()->name, c.frame);
        // Hidden again so that home is on top for the next button's check.
        top->Hide(nullptr, true);
    }
}

TEST_F(HomeFrameTest, PlayStartsTheSavedLevelAndCastleOpensTheCastle) {
    // Empty scenes are enough, as the test looks only at which build index becomes active.
    h.engine().RegisterScene(GameScene::ByIndex::Game, "Game", [](platform::Scene&) {});
    h.engine().RegisterScene(GameScene::ByIndex::Castle, "Castle", [](platform::Scene&) {});
    h.scene().Create("SceneLoader")->AddComponent<SceneLoader>();
    data->PlayerData().Level = 6;
    // levelPending is static and outlives a test, so it is put to a value other than the expected
    // 6 first.
    GamePlayManager::levelPending = 0;
    Part<platform::Button>("Bottom/Play")->onClick.Invoke();
    // The level is handed over during the press itself, ahead of the scene change, which gets up
    // to 3 s below.
    EXPECT_EQ(GamePlayManager::levelPending, 6);
    EXPECT_TRUE(h.RunUntil(
        [&] { return h.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Game; }, 3));
}

TEST_F(HomeFrameTest, TheEntranceResetsUnderAPopupAndReplaysWhenHomeIsOnTopAgain) {
    auto* settings = Part<HomeEffectMove>("Settings");
    auto* banner = Part<HomeEffectRotation>("Banner");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(banner, nullptr);
    // Copied before anything is hidden and compared again after the replay, so the piece has to
    // come back to the very same place.
    const platform::Vector2 rest = settings->orgAnchoPos;
    // Two seconds let the first entrance finish, down to the last castle.
    h.RunFor(2);
    EXPECT_EQ(Rect("Settings")->anchoredPosition(), rest);
    EXPECT_FLOAT_EQ(banner->Angle(), 0);
    EXPECT_FLOAT_EQ(Rect("Top/Castles/Castle 4")->transform().localScale.x, 1);

    RegisterStandIn(std::string(HomeFrame::SETTING_FRAME));
    home->Open(HomeFrame::SETTING_FRAME);
    // No frame has run since Open, so the pieces must be put in their hidden state at once and not
    // slide out.
    EXPECT_EQ(Rect("Settings")->anchoredPosition(), settings->HiddenPosition());
    EXPECT_FLOAT_EQ(banner->Angle(), HomeEffectRotation::HIDDEN_ANGLE);
    EXPECT_FLOAT_EQ(Rect("Top/Castles/Castle 0")->transform().localScale.x, 0);
    h.RunFor(2);  // nothing comes back while covered
    EXPECT_EQ(Rect("Settings")->anchoredPosition(), settings->HiddenPosition());
    EXPECT_FLOAT_EQ(Rect("Top/Castles/Castle 4")->transform().localScale.x, 0);

    // Closing the popup is all that is done here; the manager bringing home back on top has to
    // start the entrance.
    frames->TopFrame()->Hide(nullptr, true);
    h.RunFrames(2);
    // The castle pictures grow in one after another.
    EXPECT_GT(Rect("Top/Castles/Castle 0")->transform().localScale.x, 0);
    // After two frames the first castle is growing and the fifth must not have begun, which tells
    // a staggered entrance from one where all grow together.
    EXPECT_EQ(Rect("Top/Castles/Castle 4")->transform().localScale.x, 0);
    h.RunFor(2);
    EXPECT_EQ(Rect("Settings")->anchoredPosition(), rest);
    EXPECT_FLOAT_EQ(banner->Angle(), 0);
    EXPECT_FLOAT_EQ(Rect("Top/Castles/Castle 4")->transform().localScale.x, 1);
}

TEST_F(HomeFrameTest, TheHeroIsReDressedTheMomentTheWornSkinOrArmorChanges) {
    h.RunFrames(1);
    SpineUIBase* spine = Part<SpineUIBase>("Hero/Figure");
    ASSERT_NE(spine, nullptr);
    ASSERT_NE(spine->AnimSke(), nullptr);
    // The reference is kept for the whole test, and the two lambdas read it afresh on each call,
    // so they show the figure as it is at that moment.
    platform::Skeleton& skeleton = spine->AnimSke()->skeleton();
    auto helmet = [&] { return skeleton.FindSlot("helmet")->attachment != nullptr; };
    auto torso = [&] { return skeleton.FindSlot("torso")->color; };

    // The setter is used, not the field, and no frame is run before the check: the change itself
    // has to reach the hero.
    data->PlayerData().SetSkinID(ItemID::Skin_3);
    auto* skin = dynamic_cast<const SkinItemData*>(data->GetItemDataByID(ItemID::Skin_3));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(torso(), skin->Color());

    // Armor_1 has a helmet and Armor_0 has none, so the helmet slot alone tells which of them is
    // worn.
    data->PlayerData().SetArmorID(ItemID::Armor_1);
    EXPECT_TRUE(helmet());
    // The armor before is taken off, not worn under the new one.
    data->PlayerData().SetArmorID(ItemID::Armor_0);
    EXPECT_FALSE(helmet());
    EXPECT_EQ(Part<HomeHeroSpine>("Hero/Figure")->armorCur, ItemID::Armor_0);

    // Off screen it no longer listens.
    home->gameObject()->SetActive(false);
    data->PlayerData().SetArmorID(ItemID::Armor_1);
    // Armor_1 would have brought the helmet back, so its absence shows that the change was not
    // heard.
    EXPECT_FALSE(helmet());
}

TEST_F(HomeFrameTest, TheHeroDancesHisLoopsThenIdlesAWhileAndDancesAgain) {
    auto* hero = Part<HomeHeroSpine>("Hero/Figure");
    ASSERT_NE(hero, nullptr);
    // With a single entry in the list there is no doubt about which animation the hero takes next.
    hero->lstAnim = {"dance"};
    // This one counts finished loops, while timeChange below is the idle time in seconds.
    hero->timeDoAnim = 2;
    hero->timeChange = 3;
    platform::SkeletonAnimation* figure = hero->spine.Get(hero)->Spine()->AnimSke();
    ASSERT_NE(figure, nullptr);
    auto playing = [&] { return figure->state().GetCurrent(0).animationName(); };
    // Off screen and back: the cycle starts again, with the values above.
    hero->gameObject()->SetActive(false);
    hero->gameObject()->SetActive(true);
    EXPECT_EQ(playing(), "dance");
    // The limit is generous because the length of two dance loops depends on the animation and not
    // on a value set here.
    ASSERT_TRUE(h.RunUntil([&] { return playing() == "idle"; }, 10));
    // CurTime holds the number of loops danced, which has reached timeDoAnim when the idle starts.
    EXPECT_EQ(hero->CurTime(), 2);
    // After 2.5 s the 3 s of idling are not over; one second more makes 3.5 s, and the dance is
    // back with its count at zero.
    h.RunFor(2.5);
    EXPECT_EQ(playing(), "idle");
    h.RunFor(1);
    EXPECT_EQ(playing(), "dance");
    EXPECT_EQ(hero->CurTime(), 0);
}

}  // namespace

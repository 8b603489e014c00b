#pragma once
// The reward screens' tests: a home-like scene on the data fixture's fixed clock, with the
// data manager, the reward flights, the quest and spin listener, a scripted advertising SDK
// behind GameAds, the floating notice and a frame manager on a 540 x 960 canvas. Presses go
// through the headless pointer, as a player's would.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/GameDataFixture.h"
#include "data/PlayerSaveFile.h"
#include "level/PieceClasses.h"
#include "meta/collection/CollectionController.h"
#include "meta/spin/ListenerManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenInput.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/sdk/FakeAnalytics.h"
#include "services/ads/GameAds.h"
#include "support/RewardedVideos.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

class RewardScreenFixture : public GameDataFixture {
protected:
    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        sdk = &platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>());
        analytics = &platform::AnalyticsClient::Use(std::make_unique<platform::FakeAnalytics>());
        StartAnalytics();
        RegisterPieceClasses();  // the quest rows name the game's pieces
        data = StartDataManager();
        controller = platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
        h.scene().Create("GameAds")->AddComponent<GameAds>();
        StartListener();
        canvas = ScreenKit::AddCanvas(h.scene(), "Home Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        platform::Object* notice = canvas->CreateChild("Notice");
        notice->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice, "Notify", "", 64, 0);
        h.RunFrames(2);
    }

    // The listener as the launch makes it; its countdown looks at the spin when it starts.
    void StartListener() { h.scene().Create("ListenerManager")->AddComponent<ListenerManager>(); }

    // Shows the frame; `settle` seconds later it has popped in.
    template <class F>
    F* Open(double settle = 0.5) {
        F::Register();
        if (!frames->GetFrame<F>()) frames->AddFrameTemplate(F::TEMPLATE_NAME);
        F* frame = frames->Push<F>();
        h.RunFor(settle);
        return frame;
    }

    PlayerData& Player() { return data->PlayerData(); }
    int Held(ItemID id) { return Player().GetItemSaveByItemId(id).Amount(); }
    int Coins() { return Held(ItemID::COIN); }
    int Keys() { return Held(ItemID::KEY); }

    // A press and release on the middle of a screen element, through the pointer.
    void Tap(platform::Object* element) {
        ASSERT_NE(element, nullptr);
        platform::Canvas::ForceUpdateCanvases();
        platform::Vector2 at =
            element->GetComponent<platform::RectTransform>()->ScreenRect().center();
        // What the player sees there is the element (or a part of it), not something over it.
        platform::Object* hit = platform::ScreenInput::ElementAt(at);
        bool inside = false;
        for (platform::Object* o = hit; o && !inside;) {
            inside = o == element;
            platform::Transform* parent = o->transform().parent();
            o = parent ? parent->gameObject() : nullptr;
        }
        EXPECT_TRUE(inside) << element->name << " is covered by "
                            << (hit ? hit->name : std::string("nothing"));
        platform::InputDriver::Get().Press(at);
        platform::InputDriver::Get().Release(at);
        h.RunFrames(3);
    }
    template <class C>
    void Tap(C* component) {
        ASSERT_NE(component, nullptr);
        Tap(component->gameObject());
    }

    // Until every reward flight (started now or after a card has turned) has landed and its
    // counter has pulsed: the payment runs then.
    void Land() {
        h.RunFor(0.6);
        h.RunUntil([this] { return controller->InFlight() == 0; }, 5);
        h.RunFor(0.3);
    }

    // The next rewarded video is watched to its reward (true) or closed early (false).
    void NextRewarded(bool earned) { testing_videos::NextRewarded(*sdk, earned); }
    int RewardedShows() const { return testing_videos::RewardedShows(*sdk); }

    std::string Notice() {
        TextNotify* notify = h.engine().FindFirstObjectOfType<TextNotify>();
        platform::Text* text = notify ? notify->txt_Notify.Get(notify) : nullptr;
        return text ? text->text() : std::string();
    }
    // The "coin_earn" values logged from a screen ("spin_panel", "quest_panel", ...).
    std::vector<int> CoinEarned(const std::string& position) {
        std::vector<int> values;
        for (const auto& e : analytics->events) {
            if (e.name != "coin_earn") continue;
            bool here = false;
            int value = 0;
            for (const auto& p : e.parameters) {
                if (p.name == "position") here = p.value == decltype(p.value)(position);
                if (p.name == "value" && std::holds_alternative<std::string>(p.value))
                    value = std::stoi(std::get<std::string>(p.value));
            }
            if (here) values.push_back(value);
        }
        return values;
    }

    // The record as a restart reads it from the save file.
    std::unique_ptr<::PlayerData> Restarted() {
        EXPECT_TRUE(data->SaveData());
        return std::move(PlayerSaveFile::Load(SaveFilePath()).playerData);
    }

    platform::FakeAdMediation* sdk = nullptr;
    platform::FakeAnalytics* analytics = nullptr;
    DataManager* data = nullptr;
    CollectionController* controller = nullptr;
    platform::Object* canvas = nullptr;
    FrameManager* frames = nullptr;
};

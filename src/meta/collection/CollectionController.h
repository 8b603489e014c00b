#pragma once
// CollectionController: the reward fly-in every screen pays through. A few copies of an item's
// icon pop up, fly to the coin or key counter, the counter pulses, and only then does the
// caller's callback run: that is where the caller adds the reward to the player record, so a
// payment is in the record exactly when its flight has landed.
//
// It lives among the persistent managers, on a canvas above the scenes, so a flight started in
// one scene lands (and pays) after a scene change too. It also holds the two counters and moves
// them between their home and in-level places as scenes load.
//
// Authored layout, on the canvas "Canvas": the dimming backdrop "BackGround", the counters
// "Coin" and "Key" (their icons "Pack" pulse), and "Icons", the parent of the flying icons.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/ItemStack.h"
#include "foundation/singleton/Singleton.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/screen/RectTransform.h"

class CollectionItem;
class CollectionPack;

class CollectionController
    : public platform::Cloneable<CollectionController,
                                 Tarvo::InGame::Singleton::Singleton<CollectionController>> {
public:
    static constexpr int MAX_ICONS = 5;         // icons flown for one stack, whatever its amount
    static constexpr float ICON_DELAY = 0.05f;  // seconds between one icon and the next
    static constexpr int LEVEL_SCENE = 2;
    static constexpr int MAX_LAND_ROUNDS = 4;  // landings that start flights, landed in turn
    static constexpr const char* TEMPLATE_NAME = "CollectionController";

    platform::Ref<CollectionItem> collecItemPref;  // template of one flying icon
    platform::ChildRef<CollectionPack> packItem{"Canvas/Coin/Pack"};
    platform::ChildRef<CollectionPack> packItemKey{"Canvas/Key/Pack"};
    float fRandom = 40;  // half-width of the scatter of the start points, in screen pixels
    platform::ChildRef<platform::Object> backGround{"Canvas/BackGround"};
    platform::ChildRef<platform::Transform> icons{"Canvas/Icons"};
    platform::ChildRef<platform::RectTransform> coinAmount{"Canvas/Coin"};
    platform::ChildRef<platform::RectTransform> keyAmount{"Canvas/Key"};
    // The counters' anchored positions on the home screens and in the level scene.
    platform::Vector2 posHome, posHomeKey, posGame, posGameKey;

    using Callback = std::function<void()>;

    // Up to five icons of the stack fly from a screen point (pixels) to its counter;
    // `callback` runs once, after the last has landed. A stack of no amount flies nothing and
    // never calls back; neither does an item the catalogue does not know.
    void StartCollection(const ItemStack& stack, platform::Vector3 startPostion, Callback callback);
    // One icon per stack, all to the coin counter; `callback` after the last.
    void StartCollection(std::span<const ItemStack> lstItemStack, platform::Vector3 startPostion,
                         Callback callback);
    // One icon of `sprite` at `size` flies to an explicit end point.
    void StartCollection(const platform::Sprite& sprite, platform::Vector3 startPostion,
                         platform::Vector3 endPosition, Callback callback, float size);
    // As the first form from the middle of the screen, behind the dimming backdrop, which
    // goes away when the last icon has landed.
    void GetItem(const ItemStack& stack, Callback callback);

    // An idle icon from the pool, or a new one (null without an icon template).
    CollectionItem* GetQueue();
    void Enqueue(CollectionItem* item);

    // The counter to its home place (true) or its in-level place (false).
    void TurnOnKey(bool home);
    void TurnOnCoin(bool home);
    // Both counters, when the scene has the flights' manager. In a level they stand under the
    // HUD's right column, where a panel in the middle of a portrait screen would run under
    // them: a panel lifts them to their home places while it shows.
    static void TurnOnCounters(bool home);
    // Whether both counters stand at their home places (always so outside a level, and in a
    // level while a panel has lifted them).
    static bool CountersAtHome();

    // Icons flying now.
    int InFlight() const;
    // Lands every flight at once, delivering what each carries; true when any was flying.
    bool LandAll();

    // The manager's template: its canvas, backdrop, both counters and the icon template.
    static platform::Object* BuildTemplate();

    void OnAwake() override;
    void Start() override;
    void Update() override;
    // A game sent to the background or quitting may be ended before its icons arrive: they
    // land at once and what they paid is saved, so no reward in the air is lost.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Launches the stack's icons around `center` (each start scattered by fRandom);
    // false when nothing flew.
    bool Fly(const ItemStack& stack, platform::Vector3 center, Callback callback);
    platform::Vector3 Scatter(platform::Vector3 center) const;
    void PlaceCounters(int sceneIndex);
    // One GetItem flight has ended; the backdrop goes when none is left.
    void ReleaseBackdrop();
    void LandAllAndSave();

    // Run-time state: a copy starts with an empty pool of its own.
    struct Pool {
        // First in, first out. A vector, not a deque: a deque's blocks come and go as icons
        // cycle through it, this keeps its room once grown (the pool is a handful of icons).
        std::vector<platform::Ref<CollectionItem>> items;
        int created = 0;
        Pool() = default;
        Pool(const Pool&) {}
        Pool& operator=(const Pool&) { return *this; }
    } queueItemDisplay;
    // The scene the counters were last placed for; none yet at first.
    std::optional<int> sceneFollowed;
    int backdropFlights = 0;  // GetItem flights still under the backdrop
};

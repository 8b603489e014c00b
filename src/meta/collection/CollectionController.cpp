/*
 * Flies reward icons to the counters and pays through the callback carried by the last icon. The
 * StartCollection forms take icons from a pool with GetQueue, show them and set them moving; when
 * no icon can be had, the callback runs at once so that the reward still arrives. Icons in the air
 * are reckoned as those created less those idle, so an icon that was taken has to come back
 * through Enqueue. Pausing or quitting lands the flights first and saves afterwards. Update
 * separately moves the counters when the scene changes.
 */
#include "meta/collection/CollectionController.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/CollectionItem.h"
#include "meta/collection/CollectionPack.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

using platform::Vector3;

void CollectionController::OnAwake() {
    if (platform::Object* dim = backGround.Get(this)) dim->SetActive(false);
}

void CollectionController::Start() {
    // A full stack's worth of icons up front, so the first reward allocates nothing.
    std::vector<CollectionItem*> warm;
    // All icons are taken before any is given back: returning each one at once would make GetQueue
    // hand out the same icon five times.
    for (int i = 0; i < MAX_ICONS; ++i)
        if (CollectionItem* item = GetQueue()) warm.push_back(item);
    for (CollectionItem* item : warm)
        Enqueue(item);
}

void CollectionController::Update() {
    int scene = platform::Engine::Current().ActiveScene().buildIndex();
    // `sceneFollowed` starts empty, so the first Update always places the counters. Later only a
    // change of scene does, which leaves alone a lift made by a panel within a level.
    if (scene != sceneFollowed) PlaceCounters(scene);
}

void CollectionController::PlaceCounters(int sceneIndex) {
    sceneFollowed = sceneIndex;
    // Every scene other than build index 2 uses the home places.
    bool home = sceneIndex != LEVEL_SCENE;
    TurnOnCoin(home);
    TurnOnKey(home);
}

void CollectionController::TurnOnCoin(bool home) {
    if (platform::RectTransform* rt = coinAmount.Get(this))
        rt->SetAnchoredPosition(home ? posHome : posGame);
}

void CollectionController::TurnOnKey(bool home) {
    if (platform::RectTransform* rt = keyAmount.Get(this))
        rt->SetAnchoredPosition(home ? posHomeKey : posGameKey);
}

namespace {
// The panels ask while they show, the rating prompt every frame: the manager is looked up once.
CollectionController* Counters() {
    static platform::Ref<CollectionController> cache;
    return SceneLookup::Find(cache);
}
}  // namespace

void CollectionController::TurnOnCounters(bool home) {
    CollectionController* counters = Counters();
    if (!counters) return;
    counters->TurnOnCoin(home);
    counters->TurnOnKey(home);
}

// A missing manager or counter counts as at home; only a counter that exists and stands elsewhere
// gives false.
bool CollectionController::CountersAtHome() {
    CollectionController* counters = Counters();
    if (!counters) return true;
    platform::RectTransform* coin = counters->coinAmount.Get(counters);
    platform::RectTransform* key = counters->keyAmount.Get(counters);
    return (!coin || coin->anchoredPosition() == counters->posHome) &&
           (!key || key->anchoredPosition() == counters->posHomeKey);
}

// Takes the longest idle icon, dropping destroyed ones on the way. Each dropped one also leaves
// `created`: with 5 created and 5 idle, a dead front makes it 4 and 4, so InFlight stays 0. The
// icon returned is no longer idle, so the caller must launch it or enqueue it.
CollectionItem* CollectionController::GetQueue() {
    while (!queueItemDisplay.items.empty()) {
        platform::Ref<CollectionItem> front = queueItemDisplay.items.front();
        queueItemDisplay.items.erase(queueItemDisplay.items.begin());
        if (CollectionItem* item = front.Get(); item && !item->IsDestroying()) return item;
        --queueItemDisplay.created;  // destroyed while idle
    }
    CollectionItem* templ = collecItemPref.Get();
    if (!templ) {
        platform::Log::Error("[Collection] No icon template: the reward is paid without a flight");
        return nullptr;
    }
    platform::Transform* parent = icons.Get(this);
    CollectionItem* item = platform::Instantiate(templ, parent ? parent : &transform());
    if (!item) return nullptr;
    ++queueItemDisplay.created;
    item->Init(this);
    // Stays hidden until Show; it is not put in the idle list, so it already counts as in flight.
    item->gameObject()->SetActive(false);
    return item;
}

void CollectionController::Enqueue(CollectionItem* item) {
    if (!item) return;
    // A second entry for one icon would let two flights take it at once and would make InFlight
    // too low.
    for (const auto& idle : queueItemDisplay.items)
        if (idle.Get() == item) return;  // already idle
    queueItemDisplay.items.emplace_back(item);
}

// With 5 created and 3 idle, 2 are flying. This counts icons that were taken, whether or not they
// have begun to move.
int CollectionController::InFlight() const {
    return queueItemDisplay.created - static_cast<int>(queueItemDisplay.items.size());
}

bool CollectionController::LandAll() {
    // Must be the same parent, with the same fallback, that GetQueue gives new icons; otherwise
    // the search below would miss them.
    platform::Transform* parent = icons.Get(this);
    if (!parent) parent = &transform();
    bool landed = false;
    // A payment that lands may start another flight; each round lands what is in the air.
    for (int round = 0; round < MAX_LAND_ROUNDS && InFlight() > 0; ++round) {
        // Gathered before any landing, because a landing runs callbacks that may start flights or
        // destroy icons while the children are being walked. The references are tested again
        // before use.
        std::vector<platform::Ref<CollectionItem>> flying;
        for (platform::Transform* child : parent->children())
            if (auto* item = child->gameObject()->GetComponent<CollectionItem>();
                item && item->InFlight())
                flying.emplace_back(item);
        // The pool's count can be above zero while no child is really moving, for example when an
        // icon was taken but not launched; further rounds would find nothing either.
        if (flying.empty()) break;
        for (const auto& item : flying)
            if (CollectionItem* i = item.Get()) {
                i->Land();
                landed = true;
            }
    }
    return landed;
}

void CollectionController::LandAllAndSave() {
    // Landing comes first because the callbacks it runs are what add the rewards; with nothing
    // landed there is nothing new to save.
    if (!LandAll()) return;
    if (DataManager* data = SceneLookup::Find<DataManager>()) data->SaveData();
}

void CollectionController::OnApplicationPause(bool paused) {
    if (paused) LandAllAndSave();
}

void CollectionController::OnApplicationQuit() {
    LandAllAndSave();
}

// Offsets x and y separately within a square: with `fRandom` 40, a centre of (540, 960) gives x
// from 500 to 580 and y from 920 to 1000. z is kept.
Vector3 CollectionController::Scatter(Vector3 center) const {
    float x = platform::Random::Range(-fRandom, fRandom);
    float y = platform::Random::Range(-fRandom, fRandom);
    return Vector3(center.x + x, center.y + y, center.z);
}

namespace {
platform::Sprite IconOf(const ItemStack& stack) {
    static platform::Ref<DataManager> dataCache;
    DataManager* data = SceneLookup::Find(dataCache);
    if (const ItemData* entry = data ? data->GetItemDataByID(stack.ItemID()) : nullptr)
        return entry->Icon();
    // Flown as a plain square rather than not at all: the payment rides on the flight.
    platform::Log::Error(fmt::format("[Collection] The item {} has no catalogue entry",
                                     static_cast<int>(stack.ItemID())));
    return {};
}
}  // namespace

// Returns false only for an amount of zero or less, and then the callback is not run. True means
// that the callback has run or travels with the last icon.
bool CollectionController::Fly(const ItemStack& stack, Vector3 center, Callback callback) {
    if (stack.Amount() <= 0) return false;
    // Only KEY goes to the key counter; every other item flies to the coin counter.
    CollectionPack* pack =
        stack.ItemID() == ItemID::KEY ? packItemKey.Get(this) : packItem.Get(this);
    platform::Sprite icon = IconOf(stack);
    // An amount of 3 flies 3 icons, delayed 0, 0.05 and 0.1 s; an amount of 100 flies 5, the last
    // after 0.2 s.
    int n = stack.Amount() < MAX_ICONS ? stack.Amount() : MAX_ICONS;
    for (int i = 0; i < n; ++i) {
        CollectionItem* item = GetQueue();
        bool last = i == n - 1;
        // The callback is moved away only on the last pass, so it is still whole here at whichever
        // icon the pool fails. Icons launched earlier carry empty callbacks, so the reward is paid
        // once.
        if (!item) {
            // Nothing to fly with: the reward still arrives.
            if (callback) callback();
            return true;
        }
        item->Show(icon);
        item->Move(Scatter(center), pack, ICON_DELAY * static_cast<float>(i),
                   last ? std::move(callback) : Callback{}, 1);
    }
    return true;
}

void CollectionController::StartCollection(const ItemStack& stack, Vector3 startPostion,
                                           Callback callback) {
    Fly(stack, startPostion, std::move(callback));
}

void CollectionController::StartCollection(std::span<const ItemStack> lstItemStack,
                                           Vector3 startPostion, Callback callback) {
    // A lone stack takes the other form, which can fly several icons and reach the key counter. An
    // empty list passes through the loop without a flight or a callback.
    if (lstItemStack.size() == 1) {
        StartCollection(lstItemStack.front(), startPostion, std::move(callback));
        return;
    }
    CollectionPack* pack = packItem.Get(this);
    int n = static_cast<int>(lstItemStack.size());
    for (int i = 0; i < n; ++i) {
        bool last = i == n - 1;
        CollectionItem* item = GetQueue();
        if (!item) {
            if (callback) callback();
            return;
        }
        item->Show(IconOf(lstItemStack[i]));
        item->Move(Scatter(startPostion), pack, ICON_DELAY * static_cast<float>(i),
                   last ? std::move(callback) : Callback{}, 1);
    }
}

// A single icon without scatter or delay, so it carries the callback itself.
void CollectionController::StartCollection(const platform::Sprite& sprite, Vector3 startPostion,
                                           Vector3 endPosition, Callback callback, float size) {
    CollectionItem* item = GetQueue();
    if (!item) {
        if (callback) callback();
        return;
    }
    item->Show(sprite);
    item->Move(startPostion, endPosition, std::move(callback), size);
}

void CollectionController::GetItem(const ItemStack& stack, Callback callback) {
    if (platform::Object* dim = backGround.Get(this)) dim->SetActive(true);
    // Counted before Fly, because without an icon Fly runs `landed` at once and that already
    // releases this count.
    ++backdropFlights;
    Vector3 center(static_cast<float>(platform::Screen::width()) * 0.5f,
                   static_cast<float>(platform::Screen::height()) * 0.5f, 0);
    // The flight may outlast this controller: the backdrop is then left alone, but the caller's
    // callback still runs.
    platform::Ref<CollectionController> self(this);
    auto landed = [self, callback = std::move(callback)] {
        if (self) self->ReleaseBackdrop();
        if (callback) callback();
    };
    // Nothing to fly: the backdrop must not stay up waiting for a landing that never comes.
    if (!Fly(stack, center, landed)) ReleaseBackdrop();
}

void CollectionController::ReleaseBackdrop() {
    // With two GetItem flights in the air, the first landing takes the count from 2 to 1 and the
    // backdrop stays; the second hides it. The reset below keeps the count from going negative.
    if (--backdropFlights > 0) return;
    backdropFlights = 0;
    if (platform::Object* dim = backGround.Get(this)) dim->SetActive(false);
}

// The two copies of the event bus: callback identity, table order, what a handler may change
// during a pass, the keyed channels, and receivers destroyed without unsubscribing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/EventKey.h"
#include "foundation/events/VeskoEventDispatcher.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;
using VeskoBus = Vesko::Engine::Events::EventDispatcher;

namespace {

std::vector<std::string> calls;

struct Ping : Vesko::Engine::Events::IEventArgs {
    int n = 0;
};

// Only the order test raises this type, so earlier tests leave no free places in its table.
struct OrderProbe : Tarvo::Base::Events::IEventArgs {};

struct Receiver {
    std::string name;
    int lastAmount = -1;
    void OnChange(EventKey::IteamChange e) {
        calls.push_back(name);
        lastAmount = e.curAmount;
        e.curAmount = -999;  // its own copy: the next listener must not see this
    }
    void OnSkin(const EventKey::EventSkinChange&) { calls.push_back(name + ".skin"); }
    void OnKey() { calls.push_back(name + ".key"); }
    void OnOrder(const OrderProbe&) { calls.push_back(name); }
    void OnPing(const Ping&) { calls.push_back(name + ".ping"); }
};

// A Vesko listener that changes the listeners of the record type being raised.
struct Meddler {
    Receiver* toRemove = nullptr;
    Receiver* toAdd = nullptr;
    void OnPing(const Ping&) {
        calls.push_back("meddler.ping");
        if (toRemove) VeskoBus::RemoveListener<Ping>(toRemove, &Receiver::OnPing);
        if (toAdd) VeskoBus::AddListener<Ping>(toAdd, &Receiver::OnPing);
    }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override {
        // The bus is process-static: every test leaves it as it found it.
        EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::IteamChange>(), 0);
        EXPECT_EQ(VeskoBus::ListenerCount<Ping>(), 0);
    }
};

}  // namespace

TEST_F(EventDispatcherTest, IdentityIsTheReceiverAndItsHandler) {
    Receiver a{"a"}, b{"b"};
    EventDispatcher::AddListener<EventKey::IteamChange>(&a, &Receiver::OnChange);
    EventDispatcher::AddListener<EventKey::IteamChange>(&a, &Receiver::OnChange);
    EventDispatcher::AddListener<EventKey::IteamChange>(&b, &Receiver::OnChange);
    EventDispatcher::Dispatch(EventKey::IteamChange(ItemID::COIN, 120, 20));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}))
        << "the same handler twice is one entry; two receivers of one method are two";
    EXPECT_EQ(b.lastAmount, 120) << "each call gets its own copy of the record";

    calls.clear();
    // A freshly written call with the same receiver and handler removes the entry.
    EventDispatcher::RemoveListener<EventKey::IteamChange>(&a, &Receiver::OnChange);
    EventDispatcher::Dispatch(EventKey::IteamChange(ItemID::KEY, 3, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

    // Removing what is not registered, or from a type without a table, does nothing.
    EventDispatcher::RemoveListener<EventKey::IteamChange>(&a, &Receiver::OnChange);
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(&a, &Receiver::OnSkin);
    EventDispatcher::RemoveListener<EventKey::IteamChange>(&b, &Receiver::OnChange);
}

TEST_F(EventDispatcherTest, RaisingATypeNobodyListensToDoesNothing) {
    platform::LogCapture log;
    EventDispatcher::Dispatch(EventKey::EventGetDame{});
    EventDispatcher::Dispatch(EventKey::EventHeroTourch(false, nullptr));
    EventDispatcher::Dispatch(12345);
    EventDispatcher::Dispatch(std::string("nobody"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.lines().empty()) << "the bus reports nothing";
}

TEST_F(EventDispatcherTest, EntryAddedAfterARemovalTakesTheFreedPlace) {
    Receiver a{"a"}, b{"b"}, c{"c"}, d{"d"};
    for (Receiver* r : {&a, &b, &c})
        EventDispatcher::AddListener<OrderProbe>(r, &Receiver::OnOrder);
    EventDispatcher::Dispatch(OrderProbe{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"})) << "registration order";
    calls.clear();
    EventDispatcher::RemoveListener<OrderProbe>(&b, &Receiver::OnOrder);
    EventDispatcher::AddListener<OrderProbe>(&d, &Receiver::OnOrder);
    EventDispatcher::Dispatch(OrderProbe{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d", "c"}));
    for (Receiver* r : {&a, &c, &d})
        EventDispatcher::RemoveListener<OrderProbe>(r, &Receiver::OnOrder);
    EXPECT_EQ(EventDispatcher::ListenerCount<OrderProbe>(), 0);
}

TEST_F(EventDispatcherTest, TheTwoCopiesAreIndependent) {
    Receiver a{"a"};
    EventDispatcher::AddListener(7, &a, &Receiver::OnKey);
    VeskoBus::Dispatch(7);
    EXPECT_TRUE(calls.empty()) << "a key on one copy is not heard on the other";
    EventDispatcher::Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.key"}));
    EventDispatcher::RemoveListener(7, &a, &Receiver::OnKey);
}

TEST_F(EventDispatcherTest, VeskoCopyHandlerMayChangeListenersOfTheRaisedType) {
    Receiver later{"later"}, added{"added"};
    Meddler meddler{&later, &added};
    VeskoBus::AddListener<Ping>(&meddler, &Meddler::OnPing);
    VeskoBus::AddListener<Ping>(&later, &Receiver::OnPing);

    VeskoBus::Dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler.ping"}))
        << "removed in this pass: skipped; added in this pass: not yet called";

    calls.clear();
    meddler = {};
    VeskoBus::Dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler.ping", "added.ping"}))
        << "the listener added during the last pass took the freed place";

    VeskoBus::RemoveListener<Ping>(&meddler, &Meddler::OnPing);
    VeskoBus::RemoveListener<Ping>(&added, &Receiver::OnPing);
}

// The game's copy does not support changing the raised type's listeners from a handler, but
// doing so must never touch freed memory (run under the sanitizer build).
struct SelfRemover {
    std::vector<Receiver>* crowd = nullptr;
    void OnChange(const EventKey::IteamChange&) {
        calls.push_back("remover");
        EventDispatcher::RemoveListener<EventKey::IteamChange>(this, &SelfRemover::OnChange);
        for (auto& r : *crowd)
            EventDispatcher::AddListener<EventKey::IteamChange>(&r, &Receiver::OnChange);
    }
};

TEST_F(EventDispatcherTest, GameCopySurvivesAHandlerThatBreaksTheRule) {
    std::vector<Receiver> crowd(20);  // enough to make the table grow during the pass
    SelfRemover remover{&crowd};
    EventDispatcher::AddListener<EventKey::IteamChange>(&remover, &SelfRemover::OnChange);
    EventDispatcher::Dispatch(EventKey::IteamChange{});
    EXPECT_EQ(calls.front(), "remover");
    for (auto& r : crowd)
        EventDispatcher::RemoveListener<EventKey::IteamChange>(&r, &Receiver::OnChange);
}

struct KeyCase {
    const char* name;
    bool vesko;
    bool stringKey;
};

class KeyedChannelTest : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override { calls.clear(); }
    template <class Bus>
    void Run() {
        const KeyCase& c = GetParam();
        Receiver a{"a"}, b{"b"};
        auto add = [&](Receiver* r) {
            if (c.stringKey)
                Bus::AddListener(std::string("tap"), r, &Receiver::OnKey);
            else
                Bus::AddListener(42, r, &Receiver::OnKey);
        };
        auto remove = [&](Receiver* r) {
            if (c.stringKey)
                Bus::RemoveListener(std::string("tap"), r, &Receiver::OnKey);
            else
                Bus::RemoveListener(42, r, &Receiver::OnKey);
        };
        auto raise = [&] {
            calls.clear();
            if (c.stringKey)
                Bus::Dispatch(std::string("tap"));
            else
                Bus::Dispatch(42);
        };
        add(&a);
        add(&a);
        add(&b);
        raise();
        // The game's copy calls first to last, the framework's copy last to first.
        std::vector<std::string> forward = {"a.key", "a.key", "b.key"};
        std::vector<std::string> backward = {"b.key", "a.key", "a.key"};
        EXPECT_EQ(calls, c.vesko ? backward : forward) << "duplicates allowed: a twice";
        remove(&a);  // removes the first equal callback only
        raise();
        EXPECT_EQ(calls, c.vesko ? (std::vector<std::string>{"b.key", "a.key"})
                                 : (std::vector<std::string>{"a.key", "b.key"}));
        remove(&a);
        remove(&b);
        remove(&b);  // not registered any more: nothing
        raise();
        EXPECT_TRUE(calls.empty());
    }
};

TEST_P(KeyedChannelTest, DuplicatesAreCalledOncePerEntryAndRemovedOneAtATime) {
    if (GetParam().vesko)
        Run<VeskoBus>();
    else
        Run<EventDispatcher>();
}

INSTANTIATE_TEST_SUITE_P(Copies, KeyedChannelTest,
                         ::testing::Values(KeyCase{"TarvoInt", false, false},
                                           KeyCase{"TarvoString", false, true},
                                           KeyCase{"VeskoInt", true, false},
                                           KeyCase{"VeskoString", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A component that unsubscribes only when disabled, as subscribers do.
class SkinWatcher : public platform::Cloneable<SkinWatcher> {
public:
    void OnEnable() override {
        EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &SkinWatcher::OnSkin);
    }
    void OnDisable() override {
        EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &SkinWatcher::OnSkin);
    }
    void OnSkin(const EventKey::EventSkinChange& e) {
        calls.push_back(std::to_string(int(e.IDAfter)));
    }
};

// Subscribes and never unsubscribes: the bus must not call into it once it is destroyed.
class Forgetful : public platform::Cloneable<Forgetful> {
public:
    void Awake() override {
        EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &Forgetful::OnSkin);
    }
    void OnSkin(const EventKey::EventSkinChange&) { calls.push_back("forgetful"); }
};

TEST_F(EventDispatcherTest, ComponentsFollowTheirActiveStateAndDestroyedOnesAreSkipped) {
    platform::Harness h;
    platform::Object* o = h.scene().Create("watcher");
    auto* watcher = o->AddComponent<SkinWatcher>();
    platform::Object* f = h.scene().Create("forgetful");
    auto* forgetful = f->AddComponent<Forgetful>();
    EventDispatcher::Dispatch(EventKey::EventSkinChange(ItemID::Skin_0, ItemID::Skin_3));
    EXPECT_EQ(calls, (std::vector<std::string>{"13", "forgetful"}));

    calls.clear();
    o->SetActive(false);
    platform::Object::Destroy(f);
    h.RunFrames(1);
    EventDispatcher::Dispatch(EventKey::EventSkinChange(ItemID::Skin_3, ItemID::Skin_1));
    EXPECT_TRUE(calls.empty());
    // The forgotten entry is still in the table; remove it by identity as its owner should have.
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(forgetful, &Forgetful::OnSkin);
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventSkinChange>(), 0);
    (void)watcher;
}

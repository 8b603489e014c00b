// The order of life-cycle calls, deferred destruction and weak references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"

using namespace platform;

namespace {

// One list for all probes, so it records the order of calls between objects as well as within one.
std::vector<std::string> calls;

// Writes each life-cycle call to the shared list as its id, a dot and the method name, so a test
// can compare a whole run with a list of strings.
class Probe : public Cloneable<Probe> {
public:
    std::string id = "p";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Destroys another object from inside its own Update.
class Destroyer : public Cloneable<Destroyer> {
public:
    Ref<Object> victim;
    void Update() override {
        calls.push_back("destroyer.Update");
        Object::Destroy(victim.Get());
    }
};

// Adds a probe whose id is set before it wakes.
Probe* AddProbe(Object* o, const std::string& id) {
    // The batch holds back Awake and OnEnable until it closes. Without it they would run inside
    // AddComponent and be logged under the default id "p".
    ActivationBatch batch;
    auto* p = o->AddComponent<Probe>();
    p->id = id;
    return p;
}

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives the fixture, so entries from an earlier test must go first.
    void SetUp() override { calls.clear(); }
    Harness h;
};

}  // namespace

TEST_F(LifecycleTest, ActiveObjectRunsTheWholeCycleInOrder) {
    Object* o = h.scene().Create("a");
    {
        ActivationBatch batch;  // fields set before Awake, as a loaded scene would
        AddProbe(o, "a");
    }
    // The first frame gives Start, Update and LateUpdate, the second only Update and LateUpdate.
    h.RunFrames(2);
    Object::Destroy(o);
    EXPECT_EQ(calls.back(), "a.LateUpdate") << "destroy waits for the end of the frame";
    // The object is already marked when this frame begins, so it gets no further Update or
    // LateUpdate, just OnDisable and then OnDestroy.
    h.RunFrames(1);
    std::vector<std::string> expected = {"a.Awake",      "a.OnEnable",   "a.Start",
                                         "a.Update",     "a.LateUpdate", "a.Update",
                                         "a.LateUpdate", "a.OnDisable",  "a.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWhenActivated) {
    Object* o = h.scene().Create("late");
    o->SetActive(false);
    // The object is inactive before the probe is added, so closing the batch does not wake it.
    AddProbe(o, "late");
    h.RunFrames(2);
    EXPECT_TRUE(calls.empty()) << "no Awake before the object is first active";
    o->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, with no frame in between. Start waits for
    // the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(calls[2], "late.Start");
    EXPECT_EQ(calls[3], "late.Update");
    calls.clear();
    // Switching off and on between two frames is not cancelled out: both notices are still sent,
    // in that order.
    o->SetActive(false);
    o->SetActive(true);
    h.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.OnDisable", "late.OnEnable", "late.Update",
                                               "late.LateUpdate"}))
        << "Awake and Start run once only";
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheHierarchy) {
    Object* parent = h.scene().Create("parent");
    Object* child = parent->CreateChild("child");
    AddProbe(child, "child");
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own flag and stays set. activeInHierarchy also takes the parents
    // into account.
    EXPECT_TRUE(child->activeSelf());
    h.RunFrames(1);
    // The child woke when it was added but was switched off before its first frame, so neither
    // Start nor Update appears.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringAnotherUpdateGetsNoMoreCallbacks) {
    Object* killer = h.scene().Create("killer");
    Object* victim = h.scene().Create("victim");
    // The killer is created and given its component first, and its Update runs before the
    // victim's. The expected list relies on this order.
    killer->AddComponent<Destroyer>();
    AddProbe(victim, "v");
    killer->GetComponent<Destroyer>()->victim = victim;
    h.RunFrames(1);
    // The victim's Start comes before the destroyer's Update: a new component is started before
    // the frame's updates begin. The mark set during Update then removes it in the same frame.
    std::vector<std::string> expected = {"v.Awake",          "v.OnEnable",  "v.Start",
                                         "destroyer.Update", "v.OnDisable", "v.OnDestroy"};
    EXPECT_EQ(calls, expected) << "no Update or LateUpdate once marked for destruction";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsState) {
    Object* o = h.scene().Create("o");
    Probe* p = AddProbe(o, "p");
    h.RunFrames(1);
    calls.clear();
    p->SetEnabled(false);
    h.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable"}));
    calls.clear();
    p->SetEnabled(true);
    h.RunFrames(1);
    // Enabling again brings back OnEnable and the updates, but neither Awake nor Start, since both
    // have already run.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsEmptyOnceTheTargetIsDestroyed) {
    Object* o = h.scene().Create("o");
    Probe* p = AddProbe(o, "p");
    // References to the object, to a component and to its built-in transform are tested apart, as
    // all three must become empty together.
    Ref<Object> objRef = o;
    Ref<Probe> compRef = p;
    Ref<Transform> transformRef = &o->transform();
    Object::Destroy(o);
    EXPECT_TRUE(objRef) << "still there until the end of the frame";
    EXPECT_TRUE(o->IsDestroying());
    h.RunFrames(1);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(objRef.Get(), nullptr);
    // A new object may reuse the handle slot; the old reference stays empty.
    Object* fresh = h.scene().Create("fresh");
    EXPECT_FALSE(objRef);
    // A new reference to the new object is valid, so the old one is empty because its target is
    // gone, not because the new object is unusable.
    EXPECT_TRUE(Ref<Object>(fresh));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    Object* parent = h.scene().Create("parent");
    Object* child = parent->CreateChild("child");
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    Ref<Object> childRef = child;
    h.RunFrames(1);
    calls.clear();
    Object::Destroy(parent);
    Object::Destroy(child);  // already going with its parent: harmless
    h.RunFrames(1);
    EXPECT_FALSE(childRef);
    // The whole tree is disabled, parent first, before anything in it gets OnDestroy. The child's
    // calls appear once although it was also destroyed directly.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable",
                                               "parent.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, FindFirstObjectOfTypeSkipsInactiveAndDestroyed) {
    Object* a = h.scene().Create("a");
    Object* b = h.scene().Create("b");
    AddProbe(a, "a");
    Probe* pb = AddProbe(b, "b");
    a->SetActive(false);
    // The probe on "a" was added first but its object is inactive, so the search passes over it
    // and finds the one on "b".
    EXPECT_EQ(h.engine().FindFirstObjectOfType<Probe>(), pb);
    Object::Destroy(b);
    // No frame has run since Destroy. The object still exists, but being marked is enough for the
    // search to skip it.
    EXPECT_EQ(h.engine().FindFirstObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, ApplicationNoticesReachActiveComponents) {
    struct Listener : Cloneable<Listener> {
        std::vector<std::string>* log = nullptr;
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    std::vector<std::string> log;
    Object* on = h.scene().Create("on");
    // The callbacks use this pointer without a check, so it must be set before any notice is sent.
    on->AddComponent<Listener>()->log = &log;
    Object* off = h.scene().Create("off");
    off->AddComponent<Listener>()->log = &log;
    off->SetActive(false);
    h.engine().SendApplicationPause(true);
    h.engine().SendApplicationFocus(false);
    h.engine().SendApplicationQuit();
    // Both listeners write to the same list, so a notice reaching the inactive one would show up
    // as a doubled entry.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "quit"}));
}

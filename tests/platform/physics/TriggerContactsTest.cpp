// Trigger enter/exit: raised once per change of contact, to both objects, and once more when a
// collider leaves while touching (deactivated, disabled or destroyed).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ITrigger2DListener.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

namespace {

// Logs trigger reports from all objects into one list, so that the tests can check their number,
// their receivers and their order across objects. Make gives each object a collider and a
// Recorder, the harness frames run the physics phase, and the Recorder adds a line per report, its
// own object first. The list lives at file scope and outlasts a test: SetUp empties it, and tests
// that loop over cases clear it themselves.
std::vector<std::string> events;

// Writes "<own object> enter|exit <other object>" for every trigger report it gets.
class Recorder : public Cloneable<Recorder>, public ITrigger2DListener {
public:
    // Runs after the enter is logged, so whatever it triggers, such as an exit, appears behind
    // that enter in the list.
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back(gameObject()->name + " enter " + other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        events.push_back(gameObject()->name + " exit " + other->gameObject()->name);
    }
};

// Moves its object along x every frame, before the physics phase.
class Mover : public Cloneable<Mover> {
public:
    // A quarter is exact in binary floating point, so the positions add up without rounding error.
    float step = 0.25f;
    void Update() override { transform().localPosition.x += step; }
};

class TriggerContactsTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }

    // The order of the calls matters: of two touching colliders the one made first hears the enter
    // first. Size, radius and space keep their defaults until the test sets them.
    template <class C>
    C* Make(const std::string& name, Vector2 position, bool trigger) {
        Object* o = h.scene().Create(name);
        o->transform().localPosition = position;
        auto* c = o->AddComponent<C>();
        c->isTrigger = trigger;
        o->AddComponent<Recorder>();
        return c;
    }
    Harness h;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(TriggerContactsTest, MovingAcrossRaisesEnterAndExitOnceOnBothSides) {
    auto* zone = Make<BoxCollider2D>("zone", {0, 0}, true);
    zone->size = {2, 2};
    auto* mover = Make<CircleCollider2D>("mover", {-5, 0}, false);
    mover->radius = 0.5f;
    mover->gameObject()->AddComponent<Mover>();
    // A trigger well off the path, so any event that names it is a mistake.
    Make<BoxCollider2D>("bystander", {0, 10}, true);

    float enteredAt = 0, exitedAt = 0;
    mover->GetComponent<Recorder>()->onEnter = [&](Collider2D*) {
        enteredAt = mover->transform().localPosition.x;
    };
    // 40 frames of 0.25 take the mover from -5 to 5. It reaches -1.5 in frame 14, where the edges
    // just meet and already count as touching; at 1.5 they still do, so the exit comes at 1.75 in
    // frame 27.
    for (int frame = 0; frame < 40; ++frame) {
        size_t before = events.size();
        h.RunFrames(1);
        // There is no hook for exits, so the frame is found by the list growing and ending with
        // the mover's exit, the second of the pair.
        if (events.size() > before && events.back() == "mover exit zone")
            exitedAt = mover->transform().localPosition.x;
    }
    EXPECT_EQ(events, (Events{"zone enter mover", "mover enter zone", "zone exit mover",
                              "mover exit zone"}));
    // The frame the edges first meet (-1 - 0.5) and the first frame they are apart (> 1 + 0.5).
    EXPECT_FLOAT_EQ(enteredAt, -1.5f);
    EXPECT_FLOAT_EQ(exitedAt, 1.75f);
    // Checks the tracker itself, which must not keep the pair after its exit.
    EXPECT_EQ(Physics2D::Instance().triggers().contactCount(), 0);
}

TEST_F(TriggerContactsTest, OnlyPairsWithATriggerInOneSpaceReport) {
    struct Case {
        const char* name;
        bool aTrigger, bTrigger;
        int bSpace;
        bool reports;
    };
    const Case cases[] = {
        {"trigger and solid", true, false, Collider2D::kWorldSpace, true},
        {"two triggers", true, true, Collider2D::kWorldSpace, true},
        {"two solids", false, false, Collider2D::kWorldSpace, false},
        {"trigger in another space", true, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto* a = Make<BoxCollider2D>("a", {0, 0}, c.aTrigger);
        auto* b = Make<BoxCollider2D>("b", {0.5f, 0}, c.bTrigger);
        // Set before the first frame, so the two never share a space while contacts are looked
        // for.
        b->space = c.bSpace;
        // The second frame would show an enter repeated for a lasting contact.
        h.RunFrames(2);
        EXPECT_EQ(events.size(), c.reports ? 2u : 0u);
        // Destroying a gives b its exit, the third event, while a itself hears nothing. When b
        // goes next it touches nothing, so no fourth follows.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
        EXPECT_EQ(events.size(), c.reports ? 3u : 0u);  // b heard a leave
    }
}

TEST_F(TriggerContactsTest, ALeavingColliderRaisesExitOnceToTheOneThatStays) {
    struct Case {
        const char* name;
        std::function<void(Collider2D*)> leave;
        std::function<void(Collider2D*)> comeBack;  // empty when it cannot
        Events expected;
    };
    const Case cases[] = {
        {"object deactivated",
         [](Collider2D* c) { c->gameObject()->SetActive(false); },
         [](Collider2D* c) { c->gameObject()->SetActive(true); },
         {"stay exit leave"}},
        {"parent deactivated",
         [](Collider2D* c) { c->transform().parent()->gameObject()->SetActive(false); },
         [](Collider2D* c) { c->transform().parent()->gameObject()->SetActive(true); },
         {"stay exit leave"}},
        // Its object stays active, so its own listener hears the exit as well.
        {"collider disabled",
         [](Collider2D* c) { c->SetEnabled(false); },
         [](Collider2D* c) { c->SetEnabled(true); },
         {"stay exit leave", "leave exit stay"}},
        {"destroyed at frame end",
         [](Collider2D* c) { Object::Destroy(c->gameObject()); },
         nullptr,
         {"stay exit leave"}},
        {"destroyed at once",
         [](Collider2D* c) { Object::DestroyImmediate(c->gameObject()); },
         nullptr,
         {"stay exit leave"}},
        {"collider destroyed",
         [](Collider2D* c) { Object::Destroy(c); },
         nullptr,
         {"stay exit leave", "leave exit stay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* holder = h.scene().Create("holder");
        Make<BoxCollider2D>("stay", {0, 0}, true);
        auto* leaving = Make<BoxCollider2D>("leave", {0.5f, 0}, false);
        // The holder stays at the origin, so the collider keeps its place. It is needed for the
        // case that switches off the parent.
        leaving->transform().SetParent(&holder->transform());
        h.RunFrames(1);
        ASSERT_EQ(events.size(), 2u);
        events.clear();

        c.leave(leaving);
        // The delayed Destroy takes effect when a frame ends, and the frames after that would
        // reveal a repeated exit.
        h.RunFrames(3);
        EXPECT_EQ(events, c.expected);
        // A std::function made from nullptr is empty and tests false, so a destroyed collider is
        // not touched again.
        if (c.comeBack) {
            events.clear();
            c.comeBack(leaving);
            h.RunFrames(1);
            EXPECT_EQ(events.size(), 2u) << "touching again is a new enter";
        }
        Object::DestroyImmediate(h.engine().FindObject("stay"));
        // Takes the leaving object along if it still exists, as it is the holder's child.
        Object::DestroyImmediate(holder);
        // Clearing up can itself raise an exit, since a returned collider is touching again when
        // the other goes.
        events.clear();
    }
}

TEST_F(TriggerContactsTest, ListenerThatRemovesTheOtherSideKeepsReportsPaired) {
    // The zone is the older collider, so it hears each enter first.
    auto* zone = Make<BoxCollider2D>("zone", {0, 0}, true);
    auto* first = Make<BoxCollider2D>("first", {0.2f, 0}, false);
    // Both overlap the zone from the first frame, so their enters are found in the same pass and
    // the second is still waiting when the hook runs. They overlap each other as well, but two
    // solids do not report.
    auto* second = Make<BoxCollider2D>("second", {-0.2f, 0}, false);
    zone->GetComponent<Recorder>()->onEnter = [&](Collider2D* other) {
        if (other == first) {
            // The enter being delivered ends at once; the queued enter of `second` never happens.
            first->SetEnabled(false);
            Object::DestroyImmediate(second->gameObject());
        }
    };
    h.RunFrames(3);
    // The list has no line from first, though its object is still active: it had not yet heard the
    // enter, so it gets no exit either.
    EXPECT_EQ(events, (Events{"zone enter first", "zone exit first"}));
    EXPECT_EQ(Physics2D::Instance().triggers().contactCount(), 0);
}

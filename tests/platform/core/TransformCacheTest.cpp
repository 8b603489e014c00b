// The cached world transform always equals the one computed from the local values up the
// parent chain, whatever changed since the last read: a moved, turned or scaled ancestor, a
// new parent, a parent gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "platform/core/Harness.h"

using namespace platform;

namespace {

// The world transform worked out afresh from the local values, as if nothing were cached.
Affine Uncached(const Transform& t) {
    Affine local = Affine::TRS(t.localPosition, t.localRotation, t.localScale);
    return t.parent() ? Uncached(*t.parent()) * local : local;
}

void ExpectWorldIsFresh(const Transform& t, const char* step) {
    const Affine cached = t.LocalToWorld();
    const Affine fresh = Uncached(t);
    auto near = [](float a, float b) {
        return std::fabs(a - b) <= 1e-4f * std::max(1.f, std::fabs(b));
    };
    EXPECT_TRUE(near(cached.a, fresh.a) && near(cached.b, fresh.b) && near(cached.c, fresh.c) &&
                near(cached.d, fresh.d) && near(cached.tx, fresh.tx) && near(cached.ty, fresh.ty) &&
                near(cached.tz, fresh.tz))
        << step << ": cached (" << cached.a << " " << cached.b << " " << cached.c << " " << cached.d
        << " " << cached.tx << " " << cached.ty << " " << cached.tz << "), fresh (" << fresh.a
        << " " << fresh.b << " " << fresh.c << " " << fresh.d << " " << fresh.tx << " " << fresh.ty
        << " " << fresh.tz << ")";
    const Vector3 p = t.GetPosition(), q = fresh.Apply({});
    EXPECT_TRUE(near(p.x, q.x) && near(p.y, q.y) && near(p.z, q.z)) << step;
}

}  // namespace

// A chain root -> arm -> hand -> finger, each read once so its world is cached, then changed
// one way at a time; the finger (and each link) is checked after every change.
TEST(TransformCache, FollowsEveryChangeUpTheChain) {
    Harness h;
    Object* root = h.scene().Create("root");
    Object* arm = root->CreateChild("arm");
    Object* hand = arm->CreateChild("hand");
    Object* finger = hand->CreateChild("finger");
    Object* other = h.scene().Create("other");
    other->transform().localPosition = {-4, 7, 2};
    other->transform().localRotation = 30;
    arm->transform().localPosition = {1, 0, 0};
    hand->transform().localPosition = {0, 2, 0};
    finger->transform().localPosition = {0.5f, 0.5f, 1};

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing changed", [] {}},
        {"root moved",
         [&] {
             root->transform().localPosition = {3, -2, 0};
         }},
        {"root moved by one axis", [&] { root->transform().localPosition.y += 5; }},
        {"arm turned", [&] { arm->transform().localRotation = 45; }},
        {"arm scaled",
         [&] {
             arm->transform().localScale = {2, 0.5f, 1};
         }},
        {"root scaled on one axis", [&] { root->transform().localScale.x = -3; }},
        {"hand moved through SetPosition",
         [&] {
             hand->transform().SetPosition({9, 9, 0});
         }},
        {"finger turned in the world", [&] { finger->transform().SetRotation(-60); }},
        {"Translate",
         [&] {
             arm->transform().Translate({0.25f, 0.25f, 0});
         }},
        {"hand given another parent, pose kept",
         [&] { hand->transform().SetParent(&other->transform(), true); }},
        {"the new parent turned", [&] { other->transform().localRotation = 120; }},
        {"hand given back, local values kept",
         [&] { hand->transform().SetParent(&arm->transform(), false); }},
        {"the old parent moved after leaving", [&] { other->transform().localPosition.x = 50; }},
        {"hand taken to the top", [&] { hand->transform().SetParent(nullptr, true); }},
        {"arm moved while hand is away",
         [&] {
             arm->transform().localPosition = {-8, 0, 0};
         }},
        {"hand under arm again", [&] { hand->transform().SetParent(&arm->transform(), true); }},
        {"root zero-scaled",
         [&] {
             root->transform().localScale = {0, 0, 1};
         }},
        {"root scale back",
         [&] {
             root->transform().localScale = {1, 1, 1};
         }},
    };
    for (const Step& step : steps) {
        step.change();
        for (Object* o : {root, arm, hand, finger})
            ExpectWorldIsFresh(o->transform(), step.name);
    }
}

// A parent destroyed after its child left it, and another object made in its place: the
// child's cache never mistakes the newcomer for the parent it had.
TEST(TransformCache, AParentDestroyedAndReplacedIsNotTakenForTheOldOne) {
    Harness h;
    Object* child = nullptr;
    {
        Object* parent = h.scene().Create("parent");
        parent->transform().localPosition = {5, 5, 0};
        child = parent->CreateChild("child");
        child->transform().localPosition = {1, 0, 0};
        ExpectWorldIsFresh(child->transform(), "under the first parent");
        child->transform().SetParent(nullptr, false);
        Object::DestroyImmediate(parent);
    }
    ExpectWorldIsFresh(child->transform(), "on its own");
    for (int i = 0; i < 8; ++i) {
        Object* next = h.scene().Create("next");
        next->transform().localPosition = {static_cast<float>(i), -3, 0};
        next->transform().localRotation = 10.f * i;
        child->transform().SetParent(&next->transform(), false);
        ExpectWorldIsFresh(child->transform(), "under a new parent");
        child->transform().SetParent(nullptr, false);
        Object::DestroyImmediate(next);
        ExpectWorldIsFresh(child->transform(), "after the new parent went");
    }
    // Destroying a parent takes its children with it; the survivors' caches are untouched.
    Object* keeper = h.scene().Create("keeper");
    Object* doomed = keeper->CreateChild("doomed");
    Object* kid = doomed->CreateChild("kid");
    Object* sibling = keeper->CreateChild("sibling");
    ExpectWorldIsFresh(kid->transform(), "before");
    Ref<Object> kidRef(kid);
    Object::DestroyImmediate(doomed);
    EXPECT_FALSE(kidRef) << "a child goes with its parent";
    keeper->transform().localPosition = {2, 2, 0};
    ExpectWorldIsFresh(sibling->transform(), "a sibling of the destroyed one");
}

// Random trees changed at random: after every change each node's world equals the fresh one.
TEST(TransformCache, RandomChangesOnATreeAlwaysReadFresh) {
    Harness h;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(-3, 3);
    // Scales kept away from 0, so keeping a pose across a new parent stays finite.
    auto scale = [&] { return (rng() % 2 ? 1.f : -1.f) * (0.5f + (rng() % 100) / 66.f); };
    std::vector<Object*> nodes;
    for (int i = 0; i < 12; ++i) {
        Object* parent = i == 0 ? nullptr : nodes[rng() % nodes.size()];
        nodes.push_back(parent ? parent->CreateChild("n") : h.scene().Create("n"));
    }
    for (int round = 0; round < 400; ++round) {
        Transform& t = nodes[rng() % nodes.size()]->transform();
        switch (rng() % 6) {
            case 0:
                t.localPosition = {value(rng), value(rng), value(rng)};
                break;
            case 1:
                t.localRotation = value(rng) * 60;
                break;
            case 2:
                t.localScale = {scale(), scale(), 1};
                break;
            case 3:
            case 4: {
                Transform& to = nodes[rng() % nodes.size()]->transform();
                t.SetParent(rng() % 4 == 0 ? nullptr : &to, rng() % 2 == 0);
                break;
            }
            default:
                t.localPosition.x += 0.5f;
                break;
        }
        for (Object* o : nodes)
            ExpectWorldIsFresh(o->transform(), "after a random change");
        if (::testing::Test::HasFailure()) break;
    }
}

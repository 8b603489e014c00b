// The particle recycler: a finished effect removes its object when the recycler accepts the
// stopped notice, and stays when it does not.
#include <gtest/gtest.h>

#include "foundation/pool/ParticalSystemRecycle.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace {

using namespace platform;

// A short burst: 5 particles living 0.2 s, no emission after the burst.
ParticleSystem* AddBurst(Object* o) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burstCount = 5;
    ps->rateOverTime = 0;
    ps->duration = 0.1f;
    // Set longer than the 0.1 s duration on purpose: emission ends first, and for a while the
    // effect has only living particles left.
    ps->startLifetime = 0.2f;
    return ps;
}

TEST(ParticalSystemRecycleTest, DestroysItsObjectWhenTheEffectStopsOnlyIfAccepted) {
    struct Case {
        const char* name;
        bool accept;
        bool recyclerFirst;  // added before the particle system
    };
    const Case cases[] = {
        {"accepted", true, false},
        {"accepted, recycler added first", true, true},
        {"refused", false, false},
    };
    for (const Case& c : cases) {
        Harness h;
        Object* blood = h.scene().Create("blood");
        ParticleSystem* ps = nullptr;
        ParticalSystemRecycle* recycle = nullptr;
        // Both orders must work: the stopped notice has to reach the recycler whether or not a
        // particle system existed when it was added.
        if (c.recyclerFirst) {
            recycle = blood->AddComponent<ParticalSystemRecycle>();
            ps = AddBurst(blood);
        } else {
            ps = AddBurst(blood);
            recycle = blood->AddComponent<ParticalSystemRecycle>();
        }
        recycle->SetAceptCodition(c.accept);
        Ref<Object> effect(blood);

        // 0.15 s lies past the 0.1 s duration but short of the 0.2 s lifetime, so a recycler that
        // acted at the end of emission would fail here.
        h.RunFor(0.15);
        ASSERT_TRUE(effect) << c.name << ": particles still alive";
        EXPECT_GT(ps->particleCount(), 0) << c.name;
        h.RunFor(0.5);
        EXPECT_EQ(static_cast<bool>(effect), !c.accept) << c.name;
        // The particle system goes with its object, so ps may be read only while the reference
        // still holds.
        if (effect) {
            EXPECT_FALSE(ps->isPlaying()) << c.name << ": stopped, object kept";
        }
    }
}

TEST(ParticalSystemRecycleTest, ACopyRemovesOnlyItself) {
    Harness h;
    Object* original = h.scene().Create("smoke");
    ParticleSystem* ps = AddBurst(original);
    ps->looping = true;  // the original never stops
    original->AddComponent<ParticalSystemRecycle>();
    h.RunFrames(1);

    Object* copy = Instantiate(original);
    // The copy inherits looping from the original, so it must be switched off here or the copy
    // would never stop.
    copy->GetComponent<ParticleSystem>()->looping = false;
    Ref<Object> copyRef(copy), originalRef(original);
    // The copy needs about 0.1 + 0.2 = 0.3 s to finish. A copied recycler still tied to the
    // original would remove the wrong object or none.
    h.RunFor(0.6);
    EXPECT_FALSE(copyRef) << "the copy finished and went";
    EXPECT_TRUE(originalRef) << "the original is still playing";
}

}  // namespace

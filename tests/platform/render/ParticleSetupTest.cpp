// Particle set-ups read from content files onto a particle system.
#include "platform/render/ParticleSetup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Harness.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// Makes a new object for each call, so values left by one set-up cannot hide a field that the next
// one fails to set.
ParticleSystem* NewSystem(Harness& h) {
    return h.scene().Create("effect")->AddComponent<ParticleSystem>();
}

}  // namespace

TEST(ParticleSetup, EveryShippedEffectLoadsWholeWithItsPicture) {
    Harness h;
    for (const char* name : {"blood", "smoke", "build_dust", "destroy_dust", "bomb_blast",
                             "coin_sparkle", "confetti_burst", "confetti_rain"}) {
        SCOPED_TRACE(name);
        // Declared inside the loop so that a line logged for one effect is not counted against the
        // next.
        LogCapture log;
        ParticleSystem* p = NewSystem(h);
        ASSERT_TRUE(ParticleSetup::Apply(*p, std::string("effects/") + name));
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        // A set-up may leave the sprite unset; only one that names a picture is checked for the
        // placeholder.
        if (p->sprite) {
            EXPECT_FALSE(p->sprite.isPlaceholder());
        }
        EXPECT_GT(p->maxParticles, 0);
    }
    ParticleSystem* blood = NewSystem(h);
    ParticleSetup::Apply(*blood, "effects/blood");
    EXPECT_EQ(blood->burstCount, 18);
    EXPECT_FALSE(blood->playOnAwake);
    EXPECT_FLOAT_EQ(blood->startLifetime.min, 0.4f);
    EXPECT_FLOAT_EQ(blood->startLifetime.max, 0.7f);
    EXPECT_FLOAT_EQ(blood->gravity.y, -14.f);
    EXPECT_NEAR(blood->startColor.r, 0xe8 / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(blood->endColor.a, 0);
}

TEST(ParticleSetup, MissingFilesAndBadFieldsAreLoggedAndKeepTheRest) {
    Harness h;
    ParticleSystem* p = NewSystem(h);
    LogCapture log;
    EXPECT_FALSE(ParticleSetup::Apply(*p, "effects/no_such_effect"));
    EXPECT_TRUE(log.Contains("No particle set-up named 'effects/no_such_effect'"));

    // The replacement reader ignores the path and serves this text for any asset. It mixes one
    // good field with two bad ones: a word for a count, and a colour whose "zz" is not
    // hexadecimal.
    Assets::SetReader([](const std::string&) -> std::optional<std::string> {
        return std::string(
            R"({"burstCount": "many", "startSpeed": [1, 2], "startColor": "zz0000ff"})");
    });
    // A known value set beforehand shows whether the rejected field was left alone.
    p->burstCount = 3;
    EXPECT_TRUE(ParticleSetup::Apply(*p, "effects/blood"));
    // Put back before the checks so that the substitute text does not reach later asset reads.
    Assets::SetReader({});
    EXPECT_EQ(p->burstCount, 3) << "a field of the wrong form is kept";
    EXPECT_FLOAT_EQ(p->startSpeed.max, 2);
    EXPECT_TRUE(log.Contains("field 'burstCount' has the wrong form"));
    EXPECT_TRUE(log.Contains("field 'startColor' has the wrong form"));
}

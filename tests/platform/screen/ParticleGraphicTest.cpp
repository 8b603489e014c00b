// Particles as a screen element: drawn on the canvas in the element's units, not in the world,
// tinted by the canvas groups' alpha, each particle in a colour of the system's palette.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/ParticleSetup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/ParticleGraphic.h"
#include "platform/screen/ScreenFixture.h"

namespace platform::testing {
namespace {

class ParticleGraphicTest : public ScreenFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas(540, 960);  // half a screen pixel per canvas unit
        RectTransform* rt = Element(canvas, "confetti", At({100, 200}, {10, 10}));
        group = rt->gameObject()->AddComponent<CanvasGroup>();
        particles = rt->gameObject()->AddComponent<ParticleSystem>();
        particles->playOnAwake = false;
        particles->startSpeed = 0;
        particles->startSize = 100;  // canvas units
        particles->startLifetime = 10;
        particles->endSizeFactor = 1;
        particles->endColor = Color::White();
        graphic = rt->gameObject()->AddComponent<ParticleGraphic>();
    }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ParticleSystem* particles = nullptr;
    ParticleGraphic* graphic = nullptr;
};

TEST_F(ParticleGraphicTest, DrawsOnTheCanvasInTheElementsUnitsAndNotInTheWorld) {
    EXPECT_EQ(particles->simulationSpace, SimulationSpace::Local);
    EXPECT_FALSE(graphic->raycastTarget);
    particles->palette = {Color(1, 0, 0, 1)};
    particles->Emit(1);
    group->alpha = 0.5f;
    h_.RunFrames(1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    ASSERT_EQ(list.size(), 1u) << "drawn once, on the canvas only";
    EXPECT_EQ(list[0].state.space, DrawSpace::Screen);
    // Screen (270, 480) + (100, 200) x 0.5, and 100 canvas units are 50 pixels.
    ExpectRectNear(TransformBounds(list[0].transform, {0, 0, 1, 1}), {295, 555, 50, 50});
    EXPECT_NEAR(list[0].color.r, 1, 1e-4f);
    EXPECT_NEAR(list[0].color.g, 0, 1e-4f);
    EXPECT_NEAR(list[0].color.a, 0.5f, 1e-4f) << "the group's alpha";

    group->alpha = 0;
    EXPECT_EQ(RenderSystem::Get().BuildFrame().size(), 0u);
}

TEST_F(ParticleGraphicTest, EachParticleTakesAColourOfThePalette) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    particles->palette = {red, blue};
    particles->maxParticles = 40;
    particles->Emit(40);
    h_.RunFrames(1);
    std::set<std::pair<float, float>> seen;  // (r, b) of each quad
    const DrawList& list = RenderSystem::Get().BuildFrame();
    for (size_t i = 0; i < list.size(); ++i)
        seen.insert({list[i].color.r, list[i].color.b});
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{{1.f, 0.f}, {0.f, 1.f}}));

    // The victory screen's confetti reads its palette from its file.
    ParticleSystem* confetti = h_.scene().Create("burst")->AddComponent<ParticleSystem>();
    ASSERT_TRUE(ParticleSetup::Apply(*confetti, "effects/confetti_burst"));
    EXPECT_EQ(confetti->palette.size(), 5u);
    EXPECT_EQ(confetti->simulationSpace, SimulationSpace::Local);
}

}  // namespace
}  // namespace platform::testing

// A picture of the hero held over an enemy floor in the level scene as the game builds it:
// the floor under the finger glows, the other enemy floors are tinted, the hero's own tower
// stays plain, and the drag marker stands on the floor he will land on. Written as PNG (to
// $TOWERKIN_SHOTS when set, else the test's temporary folder).

#include <gtest/gtest.h>

#include "DragFixture.h"
#include "level/LevelSceneBuilder.h"
#include "support/Shots.h"

namespace drag_test {
namespace {

using platform::Color;
using platform::Vector2;

// Pixels near `c` in the square of `radius` around the screen point of a world point.
int CountNear(const platform::FrameCapture& shot, Vector2 world, Color c, int radius = 6) {
    Vector2 p = DragScene::Screen(world);
    int n = 0;
    for (int y = static_cast<int>(p.y) - radius; y <= static_cast<int>(p.y) + radius; ++y)
        for (int x = static_cast<int>(p.x) - radius; x <= static_cast<int>(p.x) + radius; ++x)
            n += shot.IsNear(x, y, c, 0.12f);
    return n;
}

// The middle of a floor's left or right edge (side -1 or 1), where its highlight outline runs.
Vector2 Edge(FloorEnemy* floor, float side) {
    const platform::ColliderShape probe = floor->GetComponent<platform::Collider2D>()->WorldShape();
    return {probe.center.x + side * (LevelTemplates::FLOOR_WIDTH / 2 - 0.08f), probe.center.y};
}

TEST(HeroTourchShot, HeroHeldOverAFloorWithItsHighlight) {
    LevelScene s;
    GamePlayManager::levelPending = 3;  // the hero's tower and two enemy towers
    BuildLevelScene(s.harness.scene());
    s.harness.RunFrames(2);
    s.manager = s.harness.engine().FindFirstObjectOfType<GamePlayManager>();
    ASSERT_NE(s.manager, nullptr);
    ASSERT_TRUE(s.harness.RunUntil(
        [&]() { return s.Hero() && s.Hero()->STTHero() == HeroMain::Status::IDLE; }));
    FloorEnemy* target = s.Floor(1, 0);
    FloorEnemy* other = s.Floor(1, 1);
    auto* own = dynamic_cast<FloorEnemy*>(s.Tower(0)->GetFloorByIndex(0));
    ASSERT_TRUE(target && other && own);

    // Press on the hero and hold him over the first enemy tower's top floor.
    auto* touch = s.Hero()->GetComponent<HeroTourch>();
    auto& driver = platform::InputDriver::Get();
    driver.Press(DragScene::Screen(touch->TouchPoint()));
    driver.MoveTo(DragScene::Screen(touch->TouchPoint() + Vector2{0, 1}));
    driver.MoveTo(DragScene::Screen(DragScene::Over(target)));
    s.harness.RunFrames(4);
    ASSERT_TRUE(s.Hero()->IsHeroHolder());

    platform::FrameCapture shot = shots::Shoot("towerkin_level_shots", "hero_held_over_floor.png");
    const Color glow = Color::FromHex(0xffc233);
    const Color pupple = Color::FromHex(0xc9a3ff);
    EXPECT_GT(CountNear(shot, Edge(target, 1), glow), 3) << "the floor under the finger glows";
    EXPECT_GT(CountNear(shot, Edge(other, 1), pupple), 3) << "the other enemy floor is tinted";
    EXPECT_EQ(CountNear(shot, Edge(own, -1), glow) + CountNear(shot, Edge(own, -1), pupple), 0)
        << "the hero's own tower stays plain";
    // The marker names the floor he will land on: its gold arrow stands inside that floor,
    // over his landing point, not in the floor above where his figure is drawn.
    platform::Vector3 landing = target->DropPoint();
    EXPECT_GT(CountNear(shot, Vector2{landing.x, landing.y + 1.25f}, glow, 3), 10)
        << "the marker's arrow on the target floor";
    // The hero rides above the finger: his figure is drawn where the finger is not.
    platform::Vector3 feet = s.Hero()->transform().GetPosition();
    EXPECT_GT(feet.y, DragScene::Over(target).y + 1);

    driver.Release();
    s.harness.RunFrames(2);
}

}  // namespace
}  // namespace drag_test

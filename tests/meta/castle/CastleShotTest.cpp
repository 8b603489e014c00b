// Pictures of the castle as a player sees it, on a tall phone, a small one and a landscape
// window: a new player's castle, and one with two rescued girls placed and a room being bought.
// Written as PNG (to $TOWERKIN_SHOTS when set, else the test's temporary folder).
#include "CastleFixture.h"
#include "support/Shots.h"

namespace {

using T = CastleCharacterType;

class CastleShot : public CastleFixture,
                   public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CastleShot, TheWholeCastleShowsOnEveryScreenShape) {
    auto [width, height] = GetParam();
    platform::Screen::SetSize(width, height);
    Open([](PlayerData& p) {
        p.CastleSave.Add(CastleRoomS{1, true});
        for (auto [room, place] : {std::pair{0, 1}, std::pair{1, 0}}) {
            p.CastleSave.Add(T::GIRL);
            p.CastleSave.lstCastleCharacterS.back().IndexRoom = room;
            p.CastleSave.lstCastleCharacterS.back().IndexPosition = place;
        }
        p.CastleSave.Add(T::BOY);
    });
    h.RunFor(1);
    std::string name = "castle_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    platform::FrameCapture shot = shots::Shoot("towerkin_castle_shots", name);
    // Every room, both courtyards and the upper spawner are in view.
    platform::Camera* camera = platform::Camera::main();
    for (int room = 0; room < 6; ++room) {
        for (float dx : {-2.2f, 2.2f}) {
            platform::Vector3 p = Room(room)->transform().GetPosition();
            platform::Vector3 s = camera->WorldToScreen({p.x + dx, p.y, 0});
            EXPECT_GE(s.x, 0) << room;
            EXPECT_LE(s.x, width) << room;
            EXPECT_GE(s.y, 0) << room;
            EXPECT_LE(s.y, height) << room;
        }
    }
    platform::Vector3 top = camera->WorldToScreen(Spawner(1)->transform().GetPosition());
    EXPECT_GE(top.y, 0);
    EXPECT_LE(top.y, height);
}

INSTANTIATE_TEST_SUITE_P(Screens, CastleShot,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960},
                                           std::pair{1280, 720}));

}  // namespace

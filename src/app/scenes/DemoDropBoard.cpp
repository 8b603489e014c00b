// The drop board's corner of the platform demo: pieces along the ground that the finger drags
// into the two castles, up to what each holds (B puts five more on the board); every piece
// taken in is written to "save.json" in the data folder.

#include "DemoScene.h"
#include "meta/castle/dropboard/DropBoardBuilder.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace app {

namespace {

// The board's units are pixels of a 1080-wide layout; 400 of them make one world unit of the
// demo, so its bottom row lies along the demo's ground.
constexpr float BOARD_SCALE = 1.f / 400;

static DemoPart part("drop board", [](platform::Scene& scene) {
    platform::Object* board = DropBoardBuilder::Build(scene, 3);
    board->transform().localPosition = {1.5f, -3.3f, 0};
    board->transform().localScale = {BOARD_SCALE, BOARD_SCALE, 1};
});

}  // namespace

}  // namespace app

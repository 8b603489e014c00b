#pragma once
// The start-up splash: sky, the game's title, the logo picture and a "Loading" line. The
// start-up scene shows it, and the scene loader's cover is the same, so the one turns into
// the other without a visible change.

namespace platform {
class Object;
}

namespace app {

void AddSplash(platform::Object* parent);

}  // namespace app

/*
 * Handles reaching a plain goal: it plays the sound, records the girl in the player's castle save,
 * loops a win animation and reports the win.
 */
#include "level/CharWin.h"

#include "level/Draws.h"
#include "level/FloorBase.h"
#include "level/LevelServices.h"
#include "meta/castle/CastleCharacterType.h"
#include "meta/settings/SoundManager.h"

void CharWin::Show(int power_, FloorBase* floor) {
    SetUpDefault();
    Floor = floor;
    power = power_;
}

void CharWin::SetUpDefault() {
    SetAnim(0, animIdle, true);
}

bool CharWin::GetWin(HeroMain* /*heroMain*/, std::function<void()> callback) {
    SoundManager::PlaySound(soundActive, 1);
    if (PlayerData* player = LevelServices::Player())
        player->CastleSave.Add(CastleCharacterType::GIRL);
    // An empty list leaves the current animation running. The callback does not wait for the
    // animation, which loops.
    if (!win.empty()) SetAnim(0, DrawName(win), true);
    if (callback) callback();
    return true;
}

/*
 * Stores the loaded level's number and goal for its getters to return.
 */
#include "level_screens/GamePanel.h"

void GamePanel::AffterLoadLevel(int level_, CharID idCharWin_) {
    level = level_;
    idCharWin = idCharWin_;
}

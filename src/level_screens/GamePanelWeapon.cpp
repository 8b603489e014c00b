/*
 * Draws a weapon kind with equal chances and leaves its power at 0.
 */
#include "level_screens/GamePanelWeapon.h"

#include "platform/time/Random.h"

std::vector<CharID> GamePanelWeapon::DefaultWeapons() {
    using enum CharID;
    return {W_Kiem1, W_Kiem2, W_Dao1, W_Dao2, W_Riu1, W_Riu2, W_Bua1, W_Bua2};
}

CharData GamePanelWeapon::GetCharData() const {
    // An empty list still gives an offer, since there would be nothing to index below.
    if (lstWeapon.empty()) return CharData(CharID::W_Kiem1, 0);
    return CharData(lstWeapon[platform::Random::Range(0, static_cast<int>(lstWeapon.size()))], 0);
}

CharData GamePanelWeapon::GetCharDataOf(const GamePanelWeapon* bar) {
    if (bar) return bar->GetCharData();
    static const GamePanelWeapon fallback;
    return fallback.GetCharData();
}

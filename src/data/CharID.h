/*
 * Ties each kind of piece to a fixed integer and repeats the same names in a constexpr array, so
 * that templates can walk the named values. The numbers have gaps (nothing between 5 and 11, or
 * between 79 and 100), so counting from the first to the last would hit values without a name. The
 * compiler does not link the two lists: a new kind needs a line in both.
 */
#pragma once
// Piece kinds. The numbers are stored in level, quest and collection data, so they are fixed
// (gaps included); E_ names are enemies, W_ names weapons.

#include <cstdint>

#include "foundation/utilities/EnumValues.h"

enum class CharID : int32_t {
    // Zero is what a default CharData holds, and LevelData::HasBoss reads a boss entry of this
    // kind as no boss.
    NONE = 0,
    HERO = 1,
    // Board objects and goals
    E_NORMAL = 2,
    WOONDEN_POLES = 3,
    PRINCESS = 4,
    AddPower = 5,
    KEY = 11,
    CHEST = 12,
    CHAIN = 13,
    MinusPower = 14,
    MinusPower1 = 15,
    MinusPower2 = 16,
    MinusPower3 = 17,
    POTION = 25,
    BOMB = 26,
    ChestBonus = 32,
    ChestBonusWin = 33,
    ELECTRIC = 34,
    EMERAL = 40,
    // Enemies
    E_Bua = 41,
    E_Riu = 42,
    E_Kiem = 43,
    // DataManager::GetCharByCharID falls back on this kind's template when the wanted kind has
    // none, so its template file backs up the others.
    E_TayK = 44,
    E_NhieuTay = 45,
    E_Tho = 46,
    E_BaoTay = 47,
    E_DoiMu = 48,
    E_ThoChibi = 49,
    E_DauNguoi = 50,
    E_Buom = 51,
    E_Alien = 52,
    E_Demon = 53,
    E_MatTo = 54,
    E_DauTrau = 55,
    // Weapons
    W_Kiem1 = 56,
    W_Kiem2 = 57,
    W_Dao1 = 58,
    W_Dao2 = 59,
    W_Dao3 = 60,
    W_Thuong = 61,
    W_Riu1 = 62,
    W_Riu2 = 63,
    W_Riu3 = 64,
    W_Bua1 = 65,
    W_Bua2 = 66,
    W_Gay = 67,
    W_Chuy1 = 68,
    W_Chuy2 = 69,
    W_Riu4 = 70,
    W_Riu5 = 71,
    W_GunHand = 72,
    W_GunAr = 73,
    W_GunShot = 74,
    W_GunBazooka = 75,
    W_GunSmg = 76,
    W_GunGatlingGun = 77,
    W_GunSniper = 78,
    W_GunWand = 79,
    W_Ads = 100,
};

template <>
struct EnumValues<CharID> {
    using enum CharID;
    // The array's length is deduced from the entries, so an enumerator left out here still
    // compiles and is simply absent from the walk.
    static constexpr std::array values{
        NONE,          HERO,         E_NORMAL,    WOONDEN_POLES,
        PRINCESS,      AddPower,     KEY,         CHEST,
        CHAIN,         MinusPower,   MinusPower1, MinusPower2,
        MinusPower3,   POTION,       BOMB,        ChestBonus,
        ChestBonusWin, ELECTRIC,     EMERAL,      E_Bua,
        E_Riu,         E_Kiem,       E_TayK,      E_NhieuTay,
        E_Tho,         E_BaoTay,     E_DoiMu,     E_ThoChibi,
        E_DauNguoi,    E_Buom,       E_Alien,     E_Demon,
        E_MatTo,       E_DauTrau,    W_Kiem1,     W_Kiem2,
        W_Dao1,        W_Dao2,       W_Dao3,      W_Thuong,
        W_Riu1,        W_Riu2,       W_Riu3,      W_Bua1,
        W_Bua2,        W_Gay,        W_Chuy1,     W_Chuy2,
        W_Riu4,        W_Riu5,       W_GunHand,   W_GunAr,
        W_GunShot,     W_GunBazooka, W_GunSmg,    W_GunGatlingGun,
        W_GunSniper,   W_GunWand,    W_Ads,
    };
};

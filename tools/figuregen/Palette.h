#pragma once
// The colours every figure is drawn from: the shared palette of assets/sprites/PALETTE.md
// (same names, same values), so figures and pictures read as one style. The hero's cloth
// uses the light neutrals so that the skin colours the game multiplies in show true.

namespace figuregen::palette {

inline constexpr const char* kOutline = "#2b2233";  // ink
inline constexpr const char* kInk = "#2b2233";      // pupils, mouths
inline constexpr const char* kWhite = "#ffffff";
inline constexpr const char* kCream = "#fff1d6";
inline constexpr const char* kBone = "#fff1d6";        // cream
inline constexpr const char* kCloth = "#eef3f8";       // steel_light: parts the skin colour tints
inline constexpr const char* kClothShade = "#cfc8dc";  // stone_light
inline constexpr const char* kSkin = "#ffd3ab";
inline constexpr const char* kSkinShade = "#e9a57c";
inline constexpr const char* kBrown = "#93603e";      // soil
inline constexpr const char* kBrownDark = "#64402b";  // soil_dark
inline constexpr const char* kWoodLight = "#e0a86a";
inline constexpr const char* kWood = "#b0713f";
inline constexpr const char* kWoodDark = "#774a2a";
inline constexpr const char* kGoldLight = "#ffe58a";
inline constexpr const char* kYellow = "#ffe58a";  // gold_light
inline constexpr const char* kGold = "#ffc233";
inline constexpr const char* kGoldDark = "#dc8f0b";
inline constexpr const char* kSteelLight = "#eef3f8";
inline constexpr const char* kSteel = "#b4c2d2";
inline constexpr const char* kSteelDark = "#74859b";
inline constexpr const char* kGunmetal = "#4d5362";
inline constexpr const char* kGreyDark = "#4d5362";  // gunmetal
inline constexpr const char* kStoneLight = "#cfc8dc";
inline constexpr const char* kGrey = "#a59cb8";  // stone
inline constexpr const char* kStoneDark = "#6f6786";
inline constexpr const char* kRedLight = "#ff8a7a";
inline constexpr const char* kRed = "#e8453c";
inline constexpr const char* kRedDark = "#a62b31";
inline constexpr const char* kOrange = "#ff9433";
inline constexpr const char* kGreenLight = "#a6eb78";
inline constexpr const char* kGreen = "#5cc04a";
inline constexpr const char* kGreenDark = "#2f8a40";
inline constexpr const char* kEmerald = "#22c9a0";
inline constexpr const char* kSkyLight = "#d7f0ff";
inline constexpr const char* kSky = "#8fd3ff";
inline constexpr const char* kBlue = "#3d8cf0";
inline constexpr const char* kBlueDark = "#2556b3";
inline constexpr const char* kPurpleLight = "#c9a3ff";
inline constexpr const char* kPurple = "#9457e0";
inline constexpr const char* kPurpleDark = "#5f2fa3";
inline constexpr const char* kPink = "#ff8fbf";
inline constexpr const char* kNight = "#2a3566";
inline constexpr const char* kSand = "#efc978";

}  // namespace figuregen::palette

#pragma once
// The game's look in one place: the colours of our pictures (the names of
// assets/sprites/PALETTE.md, as 0xRRGGBB for platform::Color::FromHex), the font sizes of
// the screens and the spacings of their parts. Sizes are canvas units of the 1080 x 1920
// reference screen.

namespace Palette {

// ---- colours ----
inline constexpr unsigned INK = 0x2b2233;  // every outline, dark text
inline constexpr unsigned WHITE = 0xffffff;
inline constexpr unsigned CREAM = 0xfff1d6;  // paper
inline constexpr unsigned STONE_DARK = 0x6f6786;
inline constexpr unsigned WOOD_DARK = 0x774a2a;
inline constexpr unsigned GOLD = 0xffc233;  // the floor glow, the drag marker
inline constexpr unsigned GOLD_LIGHT = 0xffe58a;
inline constexpr unsigned RED = 0xe8453c;    // danger, close buttons
inline constexpr unsigned GREEN = 0x5cc04a;  // play and confirm buttons
inline constexpr unsigned SKY_LIGHT = 0xd7f0ff;
inline constexpr unsigned SKY = 0x8fd3ff;
inline constexpr unsigned BLUE = 0x3d8cf0;  // info and navigation buttons
inline constexpr unsigned NIGHT = 0x2a3566;
// The weapon bag's slot of the weapon in the hero's hand: plain opaque green.
inline constexpr unsigned BAG_IN_USE = 0x00ff00;

// The red wash over the board of the level HUD's centre warning.
inline constexpr float WARNING_CENTER_ALPHA = 0.25f;
// The dimming layer behind a popup: ink at this opacity.
inline constexpr float DIM_ALPHA = 0.6f;

// ---- font sizes ----
inline constexpr float TITLE_FONT = 150;         // the game's name on a full screen
inline constexpr float SCREEN_TITLE_FONT = 130;  // a screen's own title
inline constexpr float HEADLINE_FONT = 120;      // the one big line of a screen
inline constexpr float PANEL_TITLE_FONT = 110;   // the title of a popup panel
inline constexpr float LEVEL_TITLE_FONT = 90;    // the level's name over the board
inline constexpr float LINE_FONT = 64;           // a line of plain text
inline constexpr float BODY_FONT = 46;           // text inside a panel

// ---- spacings ----
// The ink frame around a button's face, on each side.
inline constexpr float BUTTON_BORDER = 10;
// A button caption's height as a share of the button's.
inline constexpr float CAPTION_SHARE = 0.45f;
// A label's ink outline is its font size divided by this.
inline constexpr float OUTLINE_DIVISOR = 14;
// A label's box is this many times its font size tall.
inline constexpr float LINE_HEIGHT = 1.5f;
// The width of a centred label's box.
inline constexpr float LABEL_WIDTH = 1000;
// A picture button's symbol, as a share of the button's size.
inline constexpr float SYMBOL_SHARE = 0.6f;
// The video badge on a button paid by a rewarded video, and its middle's inset from the
// button's top-right corner.
inline constexpr float AD_BADGE = 76;
inline constexpr float AD_BADGE_INSET = 25;
// The round buttons of the level HUD, and their middles' distance from the screen's edges.
inline constexpr float HUD_BUTTON = 170;
inline constexpr float HUD_MARGIN = 110;
// Between the two buttons of a corner column (replay over skip, home over the weapon).
inline constexpr float HUD_COLUMN_GAP = 40;
// How far down from the top edge the HUD's corner columns reach.
inline constexpr float HUD_COLUMN_DEPTH = HUD_MARGIN + HUD_BUTTON * 1.5f + HUD_COLUMN_GAP;
// The Home button, in the top-left corner.
inline constexpr float HOME_BUTTON_WIDTH = 260;
inline constexpr float HOME_BUTTON_HEIGHT = 110;
inline constexpr float HOME_BUTTON_X = 170;
inline constexpr float HOME_BUTTON_Y = -95;

}  // namespace Palette

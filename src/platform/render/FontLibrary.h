#pragma once
// FontLibrary: the open fonts (per style and pixel size) and the one text layout used both to
// measure and to draw text. Internal to the render library; game code uses Fonts and TextDesc.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextLine {
    uint32_t offset = 0, length = 0;  // bytes of the text
    int width = 0;                    // pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0, height = 0;  // pixels, without outline
    int lineSkip = 0;
};

class FontLibrary : public Service {
public:
    explicit FontLibrary(Engine& engine);
    ~FontLibrary() override;
    static FontLibrary& Get() { return Engine::Current().GetService<FontLibrary>(); }

    bool available() const { return !regularPath_.empty(); }
    // The font at this pixel size (outline > 0: the outline face); null without a font file.
    // The pointer stays valid until kMaxOpenFonts other sizes have been asked for, and within
    // the frame it was asked in.
    TTF_Font* Font(FontStyle style, int pixels, int outline = 0);
    // Open fonts kept at most. Each holds its face, shaping tables and glyph cache (a few
    // hundred kilobytes); without a bound every size ever drawn or measured stays open.
    static constexpr size_t kMaxOpenFonts = 24;
    size_t openFonts() const { return fonts_.size(); }
    // Closes every open font (memory is low); each reopens when next asked for.
    ReleasedMemory CloseAll();
    // Pixel sizes are rounded to steps (finer when small) so a label that is being scaled is
    // rasterised a few times, not on every frame.
    static int QuantisePixels(float pixels);
    // Breaks the text into lines ('\n', and words past wrapPixels when > 0) at this size.
    void Layout(std::string_view text, FontStyle style, int pixels, int wrapPixels,
                TextLayout& out);

    // The font files searched for (tests may point them elsewhere); empty = default search.
    static void SetFontFiles(std::string_view regular, std::string_view bold);

private:
    int MeasureWidth(TTF_Font* font, std::string_view text);
    TTF_Font* OpenFace(const std::string& path, int pixels);

    std::string regularPath_, boldPath_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastAsked = 0;
    };
    void CloseLeastRecent();

    std::unordered_map<uint64_t, OpenFont> fonts_;
    // The bytes of the game's own font files, kept while fonts opened from them may be open.
    std::unordered_map<std::string, std::string> fontBytes_;
    uint64_t asks_ = 0;
    std::string scratch_;
    bool ttfReady_ = false;
    AppLifecycle::Hook releaseHook_ = 0;
};

}  // namespace platform

/*
 * Finds a regular and a bold font file, opens them at the pixel sizes asked for and breaks text
 * into measured lines. The constructor settles both paths once, and an empty regular path then
 * means that no fonts are available. Font looks up an open face by style, size and outline, or
 * opens one through OpenFace after making room. Layout measures through Font and falls back to
 * rough arithmetic when it gets null. The cache holds raw font pointers, so eviction, CloseAll and
 * the destructor have to close them explicitly.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "platform/system/Assets.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

struct FontFiles {
    std::string regular, bold;
};
// One static pair shared by SetFontFiles and the constructor. Only the constructor reads it, so an
// override must be set before the library is built.
FontFiles& Override() {
    static FontFiles files;
    return files;
}

// DejaVu Sans where the common Linux distributions install it, then a copy in the assets.
std::string FindFontFile(std::string_view fileName) {
    static constexpr std::array<std::string_view, 5> kDirs{
        "/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/",
        "/usr/share/fonts/dejavu-sans-fonts/", "/usr/local/share/fonts/"};
    // With an error code, a missing directory just counts as no file instead of throwing.
    std::error_code ec;
    for (std::string_view dir : kDirs) {
        std::string path = std::string(dir) + std::string(fileName);
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    std::string bundled = Assets::FullPath("fonts/" + std::string(fileName));
    if (!bundled.empty() && std::filesystem::is_regular_file(bundled, ec)) return bundled;
    return {};
}

// Packs the three values into separate bit ranges: pixels from bit 0, outline from bit 20, style
// from bit 40. Bold at 32 pixels with outline 2 gives (1 << 40) | (2 << 20) | 32. Pixels and
// outline must each stay below 2^20 or they spill into the next range.
uint64_t FontKey(FontStyle style, int pixels, int outline) {
    return (static_cast<uint64_t>(style) << 40) | (static_cast<uint64_t>(outline) << 20) |
           static_cast<uint64_t>(pixels);
}

}  // namespace

void FontLibrary::SetFontFiles(std::string_view regular, std::string_view bold) {
    Override() = {std::string(regular), std::string(bold)};
}

FontLibrary::FontLibrary(Engine& engine) {
    releaseHook_ =
        engine.GetService<AppLifecycle>().AddReleaser("open fonts", [this] { return CloseAll(); });
    const FontFiles& o = Override();
    std::error_code ec;
    // A regular override replaces the search entirely: if it is not a file, the default locations
    // are not tried. A bold override alone has no effect.
    if (!o.regular.empty()) {
        if (std::filesystem::is_regular_file(o.regular, ec)) regularPath_ = o.regular;
        if (!o.bold.empty() && std::filesystem::is_regular_file(o.bold, ec)) boldPath_ = o.bold;
    } else {
        regularPath_ = FindFontFile("DejaVuSans.ttf");
        boldPath_ = FindFontFile("DejaVuSans-Bold.ttf");
    }
    if (regularPath_.empty()) {
        Log::Error(
            "[Render] No font file found (DejaVu Sans); text is measured roughly and not drawn");
        return;
    }
    if (boldPath_.empty()) boldPath_ = regularPath_;  // bold falls back to the regular face
    if (TTF_Init() != 0) {
        Log::Error(fmt::format("[Render] Cannot start the font library: {}", TTF_GetError()));
        // An empty path makes available() false, so Font returns null before it reaches a library
        // that did not start.
        regularPath_.clear();
        return;
    }
    ttfReady_ = true;
}

FontLibrary::~FontLibrary() {
    // The hook goes first because its callback captures this. Fonts must then be closed before
    // TTF_Quit, which runs only if TTF_Init succeeded.
    AppLifecycle::Remove(releaseHook_);
    CloseAll();
    if (ttfReady_) TTF_Quit();
}

// Rounds to the nearest step: 1 up to 24, 2 up to 64, 4 up to 160, then 8 with a cap of 512. For
// example 25 becomes 26, 66 becomes 68 and 161 becomes 160. Zero, negative and NaN sizes give 0,
// which Font refuses, while a tiny positive size gives 1.
int FontLibrary::QuantisePixels(float pixels) {
    if (!(pixels > 0)) return 0;
    int p = static_cast<int>(std::lround(pixels));
    if (p <= 24) return std::max(p, 1);
    if (p <= 64) return (p + 1) / 2 * 2;
    if (p <= 160) return (p + 2) / 4 * 4;
    return std::min((p + 4) / 8 * 8, 512);
}

TTF_Font* FontLibrary::Font(FontStyle style, int pixels, int outline) {
    if (!available() || pixels <= 0) return nullptr;
    uint64_t key = FontKey(style, pixels, outline);
    ++asks_;
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastAsked = asks_;
        return it->second.font;
    }
    // Room is made before opening, so the map never exceeds kMaxOpenFonts.
    if (fonts_.size() >= kMaxOpenFonts) CloseLeastRecent();
    const std::string& path = style == FontStyle::Bold ? boldPath_ : regularPath_;
    TTF_Font* font = OpenFace(path, pixels);
    if (!font) {
        Log::Error(fmt::format("[Render] Cannot open the font {}: {}", path, TTF_GetError()));
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is a setting on the face itself, which is why it is part of the key and outlined
    // text gets a face of its own.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, OpenFont{font, asks_});
    return font;
}

TTF_Font* FontLibrary::OpenFace(const std::string& path, int pixels) {
    const std::string& root = Assets::Root();
    if (!path.starts_with(root + "/")) return TTF_OpenFont(path.c_str(), pixels);  // the system's
    // A font of the game's own is read as every asset is, so it opens the same from a package.
    auto it = fontBytes_.find(path);
    if (it == fontBytes_.end()) {
        auto bytes = Assets::ReadText(std::string_view(path).substr(root.size() + 1));
        if (!bytes) return nullptr;
        it = fontBytes_.emplace(path, std::move(*bytes)).first;
    }
    // SDL does not copy this memory, and the font goes on reading from it while open, so the entry
    // in fontBytes_ must outlive the font. Rehashing an unordered_map does not move its elements.
    // All sizes of one file share the same bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    // The 1 hands the stream over to the font library, which closes it with the font.
    return rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
}

// Callers use a font right after asking for it (a fill and its outline face at most), so the
// least recently asked one is never in use.
ReleasedMemory FontLibrary::CloseAll() {
    ReleasedMemory freed;
    freed.items = fonts_.size();  // their bytes stay inside the font library's own heap
    // Pointers handed out by Font earlier are dead after this loop, so callers must ask again.
    for (auto& [key, open] : fonts_)
        TTF_CloseFont(open.font);
    fonts_.clear();
    return freed;
}

void FontLibrary::CloseLeastRecent() {
    // A linear scan is enough for so few entries. asks_ grows with each request, so the smallest
    // lastAsked is the least recent.
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second.lastAsked < oldest->second.lastAsked) oldest = it;
    if (oldest == fonts_.end()) return;
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
}

int FontLibrary::MeasureWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminated string and a view has no terminator. The scratch string keeps its
    // capacity between calls.
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

void FontLibrary::Layout(std::string_view text, FontStyle style, int pixels, int wrapPixels,
                         TextLayout& out) {
    out.lines.clear();
    out.width = out.height = 0;
    TTF_Font* font = Font(style, pixels);
    // Without a font: a rough size, so layouts and hit areas still make sense.
    auto width = [&](std::string_view s) {
        // Counts bytes, not letters: 10 bytes at 20 pixels measure 110, with a line skip of 24.
        return font ? MeasureWidth(font, s) : static_cast<int>(s.size() * pixels * 0.55f);
    };
    out.lineSkip = font ? TTF_FontLineSkip(font) : static_cast<int>(std::ceil(pixels * 1.17f));

    auto addLine = [&](size_t begin, size_t end) {
        while (end > begin && text[end - 1] == ' ')
            --end;  // trailing spaces take no room
        // Offsets are into the whole text passed to Layout, not into the paragraph.
        TextLine line{static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin),
                      width(text.substr(begin, end - begin))};
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
    };

    size_t start = 0;
    // The <= lets empty text, or text ending in a newline, still produce a final empty line, which
    // adds its lineSkip to the height.
    while (start <= text.size()) {
        size_t newline = text.find('\n', start);
        size_t paraEnd = newline == std::string_view::npos ? text.size() : newline;
        if (wrapPixels <= 0) {
            addLine(start, paraEnd);
        } else {
            // Greedy word wrap; a word longer than the width keeps a line of its own.
            size_t lineStart = start;
            // End of the last word that fitted on this line, or npos while the line has none. In
            // "aa bb cc" with room for five letters, the breaks 2 and 5 are accepted, the word
            // ending at 8 is too wide, bytes 0 to 5 become a line and the next starts at 6. There
            // npos lets a first word through even if it is too wide, so the loop moves on.
            size_t lastBreak = std::string_view::npos;
            size_t pos = start;
            while (pos <= paraEnd) {
                size_t wordEnd = text.find(' ', pos);
                if (wordEnd == std::string_view::npos || wordEnd > paraEnd) wordEnd = paraEnd;
                if (width(text.substr(lineStart, wordEnd - lineStart)) > wrapPixels &&
                    lastBreak != std::string_view::npos) {
                    addLine(lineStart, lastBreak);
                    lineStart = lastBreak;
                    while (lineStart < paraEnd && text[lineStart] == ' ')
                        ++lineStart;
                    lastBreak = std::string_view::npos;
                    continue;  // measure the same word again on the new line
                }
                lastBreak = wordEnd;
                pos = wordEnd + 1;
            }
            addLine(lineStart, paraEnd);
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    out.height = static_cast<int>(out.lines.size()) * out.lineSkip;
}

}  // namespace platform

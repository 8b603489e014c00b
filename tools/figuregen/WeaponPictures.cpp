/*
 * Finds or makes the picture for a weapon and reports the size and grip its rig part needs. Use
 * measures the shared SVG through SvgSize; when there is no usable one, it draws the weapon and
 * stores the drawing in the rig. Shared pictures are only measured here, never added to the rig.
 */
#include "WeaponPictures.h"

#include <filesystem>
#include <optional>
#include <regex>

#include "WeaponPainter.h"
#include "platform/system/AtomicFile.h"

namespace figuregen {

namespace {

// Width and height in pixels from an SVG's view box (or its width and height attributes).
bool SvgSize(const std::filesystem::path& file, float& width, float& height) {
    std::optional<std::string> text = platform::AtomicFile::Read(file.string());
    if (!text) return false;
    // Only the first 600 bytes are searched, so the size has to stand near the top of the file.
    std::string head = text->substr(0, 600);
    std::smatch m;
    if (std::regex_search(
            head, m,
            std::regex(R"(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))"))) {
        // The origin is matched but not captured: "0 0 240 960" gives 240 by 960.
        width = std::stof(m[1]);
        height = std::stof(m[2]);
        return width > 0 && height > 0;
    }
    std::smatch w, h;
    if (std::regex_search(head, w, std::regex(R"(width\s*=\s*"([\d.]+))")) &&
        std::regex_search(head, h, std::regex(R"(height\s*=\s*"([\d.]+))"))) {
        width = std::stof(w[1]);
        height = std::stof(h[1]);
        return width > 0 && height > 0;
    }
    return false;
}

}  // namespace

WeaponPart WeaponPictures::Use(Rig& rig, const std::string& name, float scale) const {
    WeaponPart part;
    part.gun = WeaponPainter::IsGun(name);
    std::filesystem::path shared =
        std::filesystem::path(assetsDir_) / "sprites" / "weapons" / (name + ".svg");
    float w = 0, h = 0;
    if (name.rfind("W_", 0) == 0 && std::filesystem::exists(shared) && SvgSize(shared, w, h)) {
        part.path = "weapons/" + name;
        // At scale 1, a shared picture of 240 by 960 pixels becomes 0.5 by 2 units.
        part.width = w / kSharedPixelsPerUnit * scale;
        part.height = h / kSharedPixelsPerUnit * scale;
        part.gripY = 0.08f;
        return part;
    }
    WeaponArt art =
        name == "Trident" ? WeaponPainter::Trident(scale) : WeaponPainter::Draw(name, scale);
    part.path = name;
    part.width = art.svg.width();
    part.height = art.svg.height();
    part.gripY = art.gripY;
    part.gun = art.gun;
    // The size is read before this move. A name already in the rig keeps its first picture.
    if (!rig.HasPicture(name)) rig.AddPicture(name, std::move(art.svg));
    return part;
}

}  // namespace figuregen

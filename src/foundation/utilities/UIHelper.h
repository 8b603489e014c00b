#pragma once
// Alpha helpers for screen graphics and materials: change the alpha, keep red, green and blue.

namespace platform {
class Graphic;
struct Material;
}  // namespace platform

class UIHelper {
public:
    UIHelper() = delete;
    // A missing graphic is left alone.
    static void SetAlpha(platform::Graphic* graphic, float alpha);
    static void SetAlpha(platform::Material& material, float alpha);
};

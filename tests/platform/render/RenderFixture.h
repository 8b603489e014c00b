#pragma once
// A headless engine with a camera and an assets folder of its own, for drawing tests that
// render offscreen and read the pixels back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/system/Assets.h"

namespace platform::testing {

// A flat square picture of one colour, `px` pixels a side, as SVG text.
inline std::string SquareSvg(const std::string& fill, int px = 64) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(px) +
           "\" height=\"" + std::to_string(px) +
           "\" viewBox=\"0 0 64 64\"><rect x=\"0\" y=\"0\" "
           "width=\"64\" height=\"64\" fill=\"" +
           fill + "\"/></svg>";
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("towerkin_render_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Assets::SetRoot(dir_.string());
        Screen(200, 200);
        Object* cam = harness_.scene().Create("Main Camera");
        cam->tag = "MainCamera";
        camera_ = cam->AddComponent<Camera>();
        camera_->orthographicSize = 1;  // 2 units tall: 100 pixels per unit on 200 x 200
        camera_->backgroundColor = Color::Black();
    }
    void TearDown() override {
        Assets::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Screen(int w, int h) { RenderSystem::Get().SetScreenSize(w, h); }
    void WriteAsset(const std::string& path, const std::string& text) {
        auto full = dir_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    FrameCapture Capture() { return RenderSystem::Get().Capture(); }
    // The screen pixel of a world point under the camera.
    std::pair<int, int> PixelOf(Vector3 world) {
        Vector3 s = camera_->WorldToScreen(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }

    Harness harness_;
    Camera* camera_ = nullptr;
    std::filesystem::path dir_;
};

// The smallest box holding every pixel that differs from `background`; empty if none does.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
    bool empty() const { return x1 < x0; }
    int count = 0;
};
inline PixelBox BoxOfChanged(const FrameCapture& shot, Color background, float tolerance = 0.1f) {
    PixelBox box{shot.width(), shot.height(), -1, -1, 0};
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!shot.IsNear(x, y, background, tolerance)) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
                ++box.count;
            }
    if (box.count == 0) box = {};
    return box;
}

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace platform::testing

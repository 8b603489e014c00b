#pragma once
// Screenshots written by tests: the frame as PNG in $TOWERKIN_SHOTS, or in a folder of the
// temporary directory named after the test program, so a developer can look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/FrameCapture.h"
#include "platform/render/RenderSystem.h"

namespace shots {

inline std::string PathOf(const std::string& defaultFolder, const std::string& name) {
    const char* dir = std::getenv("TOWERKIN_SHOTS");
    std::filesystem::path folder = dir && *dir
                                       ? std::filesystem::path(dir)
                                       : std::filesystem::temp_directory_path() / defaultFolder;
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Captures the current frame, checks it is not empty, and writes it.
inline platform::FrameCapture Shoot(const std::string& defaultFolder, const std::string& name) {
    platform::FrameCapture shot = platform::RenderSystem::Get().Capture();
    EXPECT_FALSE(shot.empty());
    EXPECT_TRUE(shot.SavePng(PathOf(defaultFolder, name)));
    return shot;
}

}  // namespace shots

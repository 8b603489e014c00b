// The whole asset set read as a phone reads it: every file through SDL's streams, byte for
// byte what is on disk, so a package (an APK's assets, an app bundle) serves the game alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/system/Assets.h"

namespace {

namespace fs = std::filesystem;

TEST(PackageRead, EveryAssetReadsThroughTheStreamReaderAsItIsOnDisk) {
    std::set<std::string> read;
    platform::Assets::SetReader([&](const std::string& fullPath) {
        read.insert(
            fs::path(fullPath).lexically_relative(platform::Assets::Root()).generic_string());
        return platform::Assets::ReadStream(fullPath);
    });
    const auto assets = platform::Assets::LoadAll("");
    platform::Assets::SetReader({});

    size_t files = 0, bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(platform::Assets::Root())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative =
            entry.path().lexically_relative(platform::Assets::Root()).generic_string();
        if (relative.find("/.") != std::string::npos || relative.starts_with('.')) continue;
        ++files;
        bytes += entry.file_size();
        EXPECT_TRUE(read.count(relative)) << relative << " was not read through the reader";
    }
    ASSERT_GT(files, 100u) << "the asset set is missing";
    ASSERT_EQ(assets.size(), files);
    size_t readBytes = 0;
    for (const auto& asset : assets) {
        std::ifstream in(platform::Assets::Root() + "/" + asset.file, std::ios::binary);
        const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(asset.text.size(), onDisk.size()) << asset.file;
        EXPECT_TRUE(asset.text == onDisk) << asset.file;
        readBytes += asset.text.size();
    }
    EXPECT_EQ(readBytes, bytes);
}

}  // namespace

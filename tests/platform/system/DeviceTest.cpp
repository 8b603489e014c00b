// The data directory and device facts: the device id made once, links the game may open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

TEST(DataDirectory, AnOverrideIsCreatedAndJoinedOnto) {
    TemporaryDataDirectory scratch;
    std::string nested = scratch.Path() + "/a/b/";
    int before = DataDirectory::Generation();
    DataDirectory::SetOverride(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(DataDirectory::Path(), scratch.Path() + "/a/b");
    EXPECT_EQ(DataDirectory::PathOf("SaveData/GameData.dat"),
              scratch.Path() + "/a/b/SaveData/GameData.dat");
    EXPECT_NE(DataDirectory::Generation(), before);

    // Setting the same folder again is no change.
    int now = DataDirectory::Generation();
    DataDirectory::SetOverride(nested);
    EXPECT_EQ(DataDirectory::Generation(), now);
    DataDirectory::SetOverride(scratch.Path());
}

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Device, TheDeviceIdIsMadeOnceAndKept) {
    TemporaryDataDirectory scratch;
    std::string file = scratch.Path() + "/device_id";
    std::string id = Device::DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(AtomicFile::Read(file), id + "\n");

    // Another data directory has its own id; coming back finds the kept one.
    std::string otherId;
    {
        TemporaryDataDirectory other;
        otherId = Device::DeviceId();
    }
    EXPECT_TRUE(IsHexId(otherId));
    EXPECT_NE(otherId, id);
    EXPECT_EQ(Device::DeviceId(), id);
}

TEST(Device, AMalformedDeviceIdFileIsReplaced) {
    for (const char* stored : {"", "not an id", "0123456789abcdef0123456789abcde"}) {
        TemporaryDataDirectory scratch;
        ASSERT_TRUE(AtomicFile::Write(scratch.Path() + "/device_id", stored));
        LogCapture log;
        std::string id = Device::DeviceId();
        EXPECT_TRUE(IsHexId(id)) << stored;
        EXPECT_TRUE(log.Contains("[Device]")) << stored;
        EXPECT_EQ(AtomicFile::Read(scratch.Path() + "/device_id"), id + "\n");
    }
    // A kept id written by hand, with spaces around it, is used as it is.
    TemporaryDataDirectory scratch;
    ASSERT_TRUE(
        AtomicFile::Write(scratch.Path() + "/device_id", "  0123456789ABCDEF0123456789abcdef\r\n"));
    EXPECT_EQ(Device::DeviceId(), "0123456789ABCDEF0123456789abcdef");
}

TEST(Device, ApplicationFacts) {
    EXPECT_EQ(Device::Version(), "1.0.0");
    EXPECT_EQ(Device::ApplicationId(), "com.korrin.towerkin");
    // Whatever the machine has, the check answers without blocking; tests can fix the answer.
    (void)Device::IsNetworkReachable();
    Device::SetNetworkReachableOverride(false);
    EXPECT_FALSE(Device::IsNetworkReachable());
    Device::SetNetworkReachableOverride(true);
    EXPECT_TRUE(Device::IsNetworkReachable());
    Device::SetNetworkReachableOverride(std::nullopt);
}

TEST(Device, OpenURLTakesOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c :
         {Case{"market://details?id=com.korrin.towerkin", true},
          Case{"https://example.org/towerkin", true}, Case{"HTTP://example.org", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"/usr/bin/xterm", false}, Case{"--help", false}, Case{"https://", false},
          Case{"https://example.org/a b", false}, Case{"https://example.org/\n--flag", false},
          Case{"", false}}) {
        LogCapture log;
        EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
        ASSERT_EQ(log.lines().size(), 1u) << c.url;
        if (c.opens) {
            // No window in tests: the link is only logged.
            EXPECT_TRUE(log.Contains(std::string("(headless, not opened): ") + c.url));
        } else {
            EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
            EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos) << "one line per event";
        }
    }
}

}  // namespace

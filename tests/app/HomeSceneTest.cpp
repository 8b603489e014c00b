// The home screen tells the player when his saved progress could not be read this session.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "data/DataManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/Text.h"
#include "platform/system/AtomicFile.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

using platform::AtomicFile;

// The home screen's notice about the save, or null when it shows none.
const platform::Text* SaveNotice(platform::Scene& scene) {
    for (platform::Transform* root : scene.roots())
        if (platform::Transform* notice = root->Find("Save Notice"))
            return notice->gameObject()->GetComponent<platform::Text>();
    return nullptr;
}

TEST(HomeScene, ASaveThatCannotBeReadIsShownAsNotSaved) {
    for (bool readFails : {false, true}) {
        SCOPED_TRACE(readFails ? "the read fails" : "the save reads");
        platform::Harness harness;
        std::filesystem::create_directories(DataManager::FILE_DATA_PATH());
        ASSERT_TRUE(AtomicFile::Write(DataManager::FilePath(), R"({"Level":12})"));
        {
            AtomicFile::InjectedFailure failure(
                readFails ? AtomicFile::Step::Read : AtomicFile::Step::None, EIO, -1,
                DataManager::FilePath());
            harness.scene().Create("DataManager")->AddComponent<DataManager>();
            harness.RunFrames(1);
        }
        BuildHomeScene(harness.scene());
        const platform::Text* notice = SaveNotice(harness.scene());
        if (!readFails) {
            EXPECT_EQ(notice, nullptr);
            continue;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "Your progress could not be read.");
        EXPECT_EQ(AtomicFile::Read(DataManager::FilePath()), R"({"Level":12})");
    }
}

}  // namespace
}  // namespace app

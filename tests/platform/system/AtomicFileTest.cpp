// Whole-file writes that either replace the file or leave the old one, whatever step fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/AtomicFile.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    TemporaryDataDirectory dir;
    std::string file = dir.Path() + "/GameData.dat";

    // Every file in the folder, so a test can see that no temporary copy was left behind.
    int FileCount() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            n += entry.is_regular_file();
        return n;
    }
};

TEST_F(AtomicFileTest, WritesAndReadsWholeFiles) {
    std::string binary("a\0b\xff\n", 5);
    std::string big(100000, 'x');
    for (const std::string& contents : {std::string(), binary, big}) {
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(file, contents, &error)) << error;
        EXPECT_EQ(AtomicFile::Read(file), contents);
    }
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(AtomicFileTest, AFailedStepLeavesThePreviousFileReadable) {
    ASSERT_TRUE(AtomicFile::Write(file, "{\"Level\":3}"));
    struct Case {
        AtomicFile::Step step;
        const char* message;
    };
    for (const Case& c : {Case{AtomicFile::Step::Open, "cannot create"},
                          Case{AtomicFile::Step::Write, "cannot write"},
                          Case{AtomicFile::Step::Flush, "cannot flush"},
                          Case{AtomicFile::Step::Rename, "cannot rename"}}) {
        std::string error;
        {
            AtomicFile::InjectedFailure failure(c.step);
            EXPECT_FALSE(AtomicFile::Write(file, "{\"Level\":4, and much more text}", &error));
        }
        EXPECT_TRUE(error.starts_with(c.message)) << error;
        EXPECT_EQ(AtomicFile::Read(file), "{\"Level\":3}") << c.message;
        EXPECT_EQ(FileCount(), 1) << c.message;
    }
    // The failure ends with its scope: the next write goes through.
    ASSERT_TRUE(AtomicFile::Write(file, "{\"Level\":5}"));
    EXPECT_EQ(AtomicFile::Read(file), "{\"Level\":5}");
}

TEST_F(AtomicFileTest, MissingFilesAndFoldersAreErrorsNotCrashes) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(file, &error));
    EXPECT_NE(error.find("GameData.dat"), std::string::npos) << error;

    std::string inMissingFolder = dir.Path() + "/SaveData/GameData.dat";
    EXPECT_FALSE(AtomicFile::Write(inMissingFolder, "x", &error));
    EXPECT_FALSE(fs::exists(dir.Path() + "/SaveData"));

    // A folder is not a file to read.
    EXPECT_FALSE(AtomicFile::Read(dir.Path(), &error));
}

}  // namespace

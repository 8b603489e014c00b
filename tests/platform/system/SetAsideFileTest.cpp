// Files set aside as numbered copies: never one over another, the last few kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/AtomicFile.h"
#include "platform/system/SetAsideFile.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each test works in its own temporary data directory, where Move takes the file away under a
// numbered name and CopiesOf lists what is left.
class SetAsideFileTest : public ::testing::Test {
protected:
    TemporaryDataDirectory dir;
    // The initializer calls dir.Path(), so this member must stay declared after dir.
    std::string file = dir.Path() + "/GameData.dat";
};

TEST_F(SetAsideFileTest, EachCopyTakesTheNextNumberAndOnlyTheLastFewAreKept) {
    // Names that only look like copies are none of them and stay.
    for (const char* other : {"/GameData.dat.bad", "/GameData.dat.bad.01", "/GameData.dat.bad.x"})
        std::ofstream(dir.Path() + other) << other;
    // Two more than are kept, so the two oldest copies have to go.
    const int made = SetAsideFile::KEEP_LAST + 2;
    for (int n = 1; n <= made; ++n) {
        // Move takes the file away, so each round writes it again. The text carries the round's
        // number, which lets the check below tie each name to its content.
        ASSERT_TRUE(AtomicFile::Write(file, "copy " + std::to_string(n)));
        std::string error;
        EXPECT_EQ(SetAsideFile::Move(file, &error), file + ".bad." + std::to_string(n)) << error;
        EXPECT_FALSE(fs::exists(file));
    }
    std::vector<std::string> copies = SetAsideFile::CopiesOf(file);
    ASSERT_EQ(copies.size(), static_cast<size_t>(SetAsideFile::KEEP_LAST));
    for (size_t i = 0; i < copies.size(); ++i) {
        // Survivors come back oldest first. Since made is KEEP_LAST + 2, index 0 gives number 3:
        // copies 1 and 2 are gone and the last one is number made.
        const int n = made - SetAsideFile::KEEP_LAST + 1 + static_cast<int>(i);
        EXPECT_EQ(copies[i], file + ".bad." + std::to_string(n));
        EXPECT_EQ(AtomicFile::Read(copies[i]), "copy " + std::to_string(n));
    }
    for (const char* other : {"/GameData.dat.bad", "/GameData.dat.bad.01", "/GameData.dat.bad.x"})
        EXPECT_TRUE(fs::exists(dir.Path() + other)) << other;
}

TEST_F(SetAsideFileTest, NumbersGoOnFromTheHighestCopyThere) {
    // Numbers 1 to 8 are free here, yet the next copy is 10: a gap is not filled. The temporary
    // stream closes at the end of this statement, so the text is on disk before Move runs.
    std::ofstream(file + ".bad.9") << "older";
    ASSERT_TRUE(AtomicFile::Write(file, "newer"));
    EXPECT_EQ(SetAsideFile::Move(file), file + ".bad.10");
    EXPECT_EQ(AtomicFile::Read(file + ".bad.9"), "older");
}

TEST_F(SetAsideFileTest, AFileThatIsNotThereIsAnErrorAndNoCopy) {
    std::string error;
    // No name is returned, and the message has to say which file was meant.
    EXPECT_FALSE(SetAsideFile::Move(file, &error));
    EXPECT_NE(error.find("GameData.dat"), std::string::npos) << error;
    EXPECT_TRUE(SetAsideFile::CopiesOf(file).empty());
}

}  // namespace

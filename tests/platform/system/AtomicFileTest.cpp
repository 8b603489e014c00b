// Whole-file writes that either replace the file or leave the old one, whatever step fails;
// reads that tell a missing file from a failing one, and try a failing one again; the
// temporaries of killed writers cleaned away.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/system/AtomicFile.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes, reads and cleans up one data file in a temporary folder, and makes chosen steps fail
// through AtomicFile::InjectedFailure, which lasts for the scope that holds it. After a failed
// write the tests look at three things: the message, the old contents and the number of files left
// in the folder. Reads are judged by their error code as well as by their result. The folder
// member must stay declared before the path built from it, since members are initialised in that
// order.
class AtomicFileTest : public ::testing::Test {
protected:
    TemporaryDataDirectory dir;
    std::string file = dir.Path() + "/GameData.dat";

    // Every file in the folder, so a test can see that no temporary copy was left behind.
    int FileCount() const {
        // Temporary copies are regular files too, so after a write to a single name any count
        // above 1 means that one was left behind.
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            n += entry.is_regular_file();
        return n;
    }
};

TEST_F(AtomicFileTest, WritesAndReadsWholeFiles) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after the "a", and the test would miss a write that stops there.
    std::string binary("a\0b\xff\n", 5);
    std::string big(100000, 'x');
    // The empty text matters as well: it must read back as an empty string, which differs from the
    // empty optional of a failed read.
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
            // The inner scope ends the injected failure before the file is read back and counted.
            // The new text is longer than the old and differs from it, so even a partial overwrite
            // would show.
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
    // The folder is not created on the way: the write fails and leaves nothing at that path.
    EXPECT_FALSE(AtomicFile::Write(inMissingFolder, "x", &error));
    EXPECT_FALSE(fs::exists(dir.Path() + "/SaveData"));

    // A folder is not a file to read.
    EXPECT_FALSE(AtomicFile::Read(dir.Path(), &error));
}

TEST_F(AtomicFileTest, AReadTellsAMissingFileFromAFailingOne) {
    ASSERT_TRUE(AtomicFile::Write(file, "{\"Level\":3}"));
    struct Case {
        AtomicFile::Step step;
        int code;
        const char* message;
    };
    // The Read step comes twice with different codes, so reporting one fixed code for every failed
    // read would not pass.
    for (const Case& c : {Case{AtomicFile::Step::ReadOpen, EIO, "cannot open"},
                          Case{AtomicFile::Step::Read, EIO, "cannot read"},
                          Case{AtomicFile::Step::Read, ENOSPC, "cannot read"}}) {
        std::string error;
        int code = 0;
        AtomicFile::InjectedFailure failure(c.step, c.code);
        EXPECT_FALSE(AtomicFile::Read(file, &error, &code));
        EXPECT_EQ(code, c.code) << c.message;
        EXPECT_TRUE(error.starts_with(c.message)) << error;
    }
    int code = 0;
    EXPECT_FALSE(AtomicFile::Read(dir.Path() + "/missing", nullptr, &code));
    EXPECT_EQ(code, ENOENT);
    // The variable still holds ENOENT from the read above, so the 0 checked next shows that a
    // successful read resets it.
    EXPECT_EQ(AtomicFile::Read(file, nullptr, &code), "{\"Level\":3}");
    EXPECT_EQ(code, 0);
}

TEST_F(AtomicFileTest, ARetryingReadGetsPastAFailureThatPasses) {
    ASSERT_TRUE(AtomicFile::Write(file, "{\"Level\":3}"));
    for (int failures = 1; failures <= AtomicFile::READ_ATTEMPTS; ++failures) {
        int code = 0;
        // Fails the given number of reads of this file and then lets them through. One failure
        // fewer than READ_ATTEMPTS leaves a last attempt to succeed; as many as READ_ATTEMPTS uses
        // them all up, and the last error is reported.
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Read, EIO, failures, file);
        std::optional<std::string> text = AtomicFile::ReadRetrying(file, nullptr, &code);
        const bool passes = failures < AtomicFile::READ_ATTEMPTS;
        EXPECT_EQ(text.has_value(), passes) << failures;
        EXPECT_EQ(code, passes ? 0 : EIO) << failures;
    }
}

TEST_F(AtomicFileTest, TheTemporariesOfWritersThatAreGoneAreRemoved) {
    // Gives a process id that did exist and is now gone. The child leaves by _exit, so it runs
    // none of the test program's exit handlers, and waitpid reaps it: an unreaped child would
    // still count as an existing process.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    // For process 1234 and the tail "1.tmp" the name becomes ".GameData.dat.1234-1.tmp". The
    // stream is closed at the end of its statement, leaving a half-written file as a killed writer
    // would.
    auto temporary = [&](long pid, const char* name, const char* tail) {
        std::string path = fmt::format("{}/.{}.{}-{}", dir.Path(), name, pid, tail);
        std::ofstream(path) << "{\"Lev";
        return path;
    };
    const std::string stale = temporary(dead, "GameData.dat", "1.tmp");
    // Our own writes count from 1: a 0 never meets the write below.
    const std::string ours = temporary(getpid(), "GameData.dat", "0.tmp");
    // The parent process is still alive while the test runs, so its temporary may belong to a
    // write in progress.
    const std::string running = temporary(getppid(), "GameData.dat", "1.tmp");
    const std::string otherFile = temporary(dead, "prefs.json", "1.tmp");
    // A dead process and the right file name, but "x" is no write number, so the name does not fit
    // the pattern and the file must stay.
    const std::string notOurs = temporary(dead, "GameData.dat", "x.tmp");
    ASSERT_TRUE(AtomicFile::Write(file, "{}"));

    // Exactly one path comes back, which also shows that the write above did not remove the stale
    // copy itself.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(file), std::vector<std::string>{stale});
    EXPECT_FALSE(fs::exists(stale));
    for (const std::string& kept : {ours, running, otherFile, notOurs, file})
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

}  // namespace

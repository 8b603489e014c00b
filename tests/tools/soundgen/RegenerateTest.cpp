// The committed sounds are what the generator makes today, and making them is repeatable.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "../../../tools/soundgen/AssetWriter.h"
#include "../../../tools/soundgen/GameSongs.h"
#include "../../../tools/soundgen/GameSounds.h"
#include "../../../tools/soundgen/SoundRenderer.h"
#include "SoundTestKit.h"

using namespace soundgen;
using namespace sound_test;

namespace {

// Same length and format, every sample within 2 steps of 16 bits: another machine's maths
// library may round a last bit differently, which is no change to the sound.
void ExpectSameSound(const std::string& made, const std::string& path) {
    auto committed = ReadFile(path);
    ASSERT_TRUE(committed) << path << " is missing: run `build/soundgen assets`";
    // Equal bytes settle it at once; decoding and comparing samples is only for files that differ
    // somewhere.
    if (*committed == made) return;
    std::string error;
    auto a = DecodeWav(made, error), b = DecodeWav(*committed, error);
    // A failed ASSERT leaves just this function, not the calling test, so the remaining sounds are
    // still compared.
    ASSERT_TRUE(a && b) << path << ": " << error;
    ASSERT_EQ(a->rate, b->rate) << path;
    // The loop below indexes both sound buffers with the length of the first, so the lengths must
    // match before it starts.
    ASSERT_EQ(a->samples.size(), b->samples.size()) << path << ": run `build/soundgen assets`";
    for (size_t i = 0; i < a->samples.size(); ++i)
        ASSERT_NEAR(a->samples[i], b->samples[i], 2.5 / 32768)
            << path << " differs at sample " << i << ": run `build/soundgen assets`";
}

}  // namespace

TEST(RegenerateTest, CommittedSoundsAndListsAreWhatTheGeneratorMakes) {
    for (const SoundRecipe& recipe : GameSounds())
        ExpectSameSound(AssetWriter::SoundBytes(recipe),
                        AssetsDir() + "/sounds/" + recipe.name + ".wav");
    for (const Song& song : GameSongs()) {
        // A fresh list for each song, so a reported mistake belongs to the song being made.
        std::vector<std::string> errors;
        ExpectSameSound(AssetWriter::SongBytes(song, errors),
                        AssetsDir() + "/music/" + song.name + ".wav");
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // The lists get no tolerance: they must match to the byte. A missing file reads as an empty
    // optional, which equals no string and so fails too.
    EXPECT_EQ(ReadFile(AssetsDir() + "/sounds/README.md"), AssetWriter::SoundsReadme());
    EXPECT_EQ(ReadFile(AssetsDir() + "/music/README.md"), AssetWriter::MusicReadme());
}

TEST(RegenerateTest, MakingASoundTwiceGivesTheSameBytes) {
    const SoundRecipe* noisy = nullptr;
    // The pointer is used after the loop, so GameSounds() must hand out a list that outlives the
    // call; the reference to the first song below needs the same of GameSongs().
    for (const SoundRecipe& recipe : GameSounds())
        if (recipe.name == "bomb") noisy = &recipe;
    ASSERT_NE(noisy, nullptr);
    EXPECT_EQ(AssetWriter::SoundBytes(*noisy), AssetWriter::SoundBytes(*noisy));
    std::vector<std::string> errors;
    const Song& song = GameSongs().front();
    EXPECT_EQ(AssetWriter::SongBytes(song, errors), AssetWriter::SongBytes(song, errors));
}

TEST(RegenerateTest, NamesAreUniqueLowerCaseFileNames) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const SoundRecipe& recipe : GameSounds())
        names.push_back(recipe.name);
    for (const Song& song : GameSongs())
        names.push_back(song.name);
    for (const std::string& name : names) {
        // Sounds and songs share one set, so a song may not take a sound's name even though they
        // are written to different folders.
        EXPECT_TRUE(seen.insert(name).second) << name << " is made twice";
        // The character loop below would pass an empty name without checking anything.
        ASSERT_FALSE(name.empty());
        for (char c : name)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(c) || c == '_')
                << name;
    }
}

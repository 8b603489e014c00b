#include "AssetWriter.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "GameSongs.h"
#include "GameSounds.h"
#include "SongRenderer.h"
#include "SoundRenderer.h"
#include "WavFile.h"
#include "platform/system/AtomicFile.h"

namespace soundgen {

namespace fs = std::filesystem;

std::string AssetWriter::SoundBytes(const SoundRecipe& recipe) {
    return WavFile::Encode(SoundRenderer::Render(recipe), SoundRenderer::kSampleRate);
}

std::string AssetWriter::SongBytes(const Song& song, std::vector<std::string>& errors) {
    SongRender render = SongRenderer::Render(song);
    errors.insert(errors.end(), render.errors.begin(), render.errors.end());
    return WavFile::Encode(render.samples, SongRenderer::kSampleRate);
}

std::string AssetWriter::SoundsReadme() {
    std::string text =
        "# Sounds\n\n"
        "Made by the sound generator (`tools/soundgen`); do not edit these files by hand.\n"
        "Change a recipe in `tools/soundgen/GameSounds.cpp` and run `build/soundgen assets`.\n"
        "16-bit PCM mono WAV, 44.1 kHz.\n\n"
        "| sound | what it is |\n| --- | --- |\n";
    std::vector<const SoundRecipe*> sorted;
    for (const SoundRecipe& recipe : GameSounds())
        sorted.push_back(&recipe);
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->name < b->name; });
    for (const SoundRecipe* recipe : sorted)
        text += "| `" + recipe->name + "` | " + recipe->description + " |\n";
    return text;
}

std::string AssetWriter::MusicReadme() {
    std::string text =
        "# Music\n\n"
        "Made by the sound generator (`tools/soundgen`); do not edit these files by hand.\n"
        "Change a song in `tools/soundgen/GameSongs.cpp` and run `build/soundgen assets`.\n"
        "16-bit PCM mono WAV, 22.05 kHz. Each file is one seamless loop: play it looping.\n\n"
        "| loop | seconds | what it is |\n| --- | --- | --- |\n";
    for (const Song& song : GameSongs()) {
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, "%.1f", SongRenderer::Length(song));
        text += "| `" + song.name + "` | " + seconds + " | " + song.description + " |\n";
    }
    return text;
}

bool AssetWriter::WriteFile(const fs::path& path, const std::string& bytes, std::ostream& log) {
    std::string error;
    if (platform::AtomicFile::Write(path.string(), bytes, &error)) return true;
    log << "soundgen: " << error << "\n";
    return false;
}

void AssetWriter::NoteStrayFiles(const fs::path& dir, const std::vector<std::string>& names,
                                 std::ostream& log) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".wav") continue;
        if (std::find(names.begin(), names.end(), file.stem().string()) == names.end())
            log << "soundgen: note: " << file.string() << " is made by no recipe\n";
    }
}

bool AssetWriter::WriteAll(const fs::path& assetsDir, const std::vector<std::string>& only,
                           std::ostream& log) {
    std::set<std::string> wanted(only.begin(), only.end());
    std::vector<std::string> soundNames, songNames;
    for (const SoundRecipe& recipe : GameSounds())
        soundNames.push_back(recipe.name);
    for (const Song& song : GameSongs())
        songNames.push_back(song.name);
    for (const std::string& name : wanted) {
        const bool known = std::count(soundNames.begin(), soundNames.end(), name) ||
                           std::count(songNames.begin(), songNames.end(), name);
        if (!known) {
            log << "soundgen: no sound or song is called '" << name << "'\n";
            return false;
        }
    }
    auto selected = [&](const std::string& name) { return wanted.empty() || wanted.count(name); };

    const fs::path soundsDir = assetsDir / "sounds";
    const fs::path musicDir = assetsDir / "music";
    for (const fs::path& dir : {soundsDir, musicDir}) {
        std::error_code error;
        fs::create_directories(dir, error);
        if (!fs::is_directory(dir)) {
            log << "soundgen: cannot make the folder " << dir.string() << ": " << error.message()
                << "\n";
            return false;
        }
    }

    bool ok = true;
    for (const SoundRecipe& recipe : GameSounds()) {
        if (!selected(recipe.name)) continue;
        ok = WriteFile(soundsDir / (recipe.name + ".wav"), SoundBytes(recipe), log) && ok;
    }
    for (const Song& song : GameSongs()) {
        if (!selected(song.name)) continue;
        std::vector<std::string> errors;
        const std::string bytes = SongBytes(song, errors);
        for (const std::string& e : errors)
            log << "soundgen: " << e << "\n";
        if (!errors.empty()) {
            ok = false;
            continue;
        }
        ok = WriteFile(musicDir / (song.name + ".wav"), bytes, log) && ok;
    }
    ok = WriteFile(soundsDir / "README.md", SoundsReadme(), log) && ok;
    ok = WriteFile(musicDir / "README.md", MusicReadme(), log) && ok;
    NoteStrayFiles(soundsDir, soundNames, log);
    NoteStrayFiles(musicDir, songNames, log);
    return ok;
}

}  // namespace soundgen

#pragma once
// AssetWriter: makes every sound and music loop and writes them, with their lists, under the
// game's assets folder: sounds/<name>.wav and sounds/README.md, music/<name>.wav and
// music/README.md.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Song.h"
#include "SoundRecipe.h"

namespace soundgen {

class AssetWriter {
public:
    // Writes every sound and song, or only those named in `only`. Progress and problems go to
    // `log`; false when a name is unknown, a song has mistakes or a file cannot be written.
    static bool WriteAll(const std::filesystem::path& assetsDir,
                         const std::vector<std::string>& only, std::ostream& log);

    // The file bytes, as WriteAll writes them.
    static std::string SoundBytes(const SoundRecipe& recipe);
    static std::string SongBytes(const Song& song, std::vector<std::string>& errors);
    static std::string SoundsReadme();
    static std::string MusicReadme();

private:
    // Writes through a temporary file, so an interrupted run never leaves half a file.
    static bool WriteFile(const std::filesystem::path& path, const std::string& bytes,
                          std::ostream& log);
    static void NoteStrayFiles(const std::filesystem::path& dir,
                               const std::vector<std::string>& names, std::ostream& log);
};

}  // namespace soundgen

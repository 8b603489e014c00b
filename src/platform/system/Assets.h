#pragma once
// Authored content by path, over the assets folder. The game names an asset by its path
// without extension ("LevelData/Level_3" is "LevelData/Level_3.json"). Every read of a file
// goes through one replaceable reader (by default SDL's streams), so tests and packaging can
// swap where bytes come from;
// finding files (extensions, folders, existence) looks at the folder on disk.
// A path that would leave the folder (a ".." part, an absolute path) is refused and logged.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Asset {
    std::string name;  // path without extension, as the game names it: "Characters/Hero"
    std::string file;  // path of the file it came from: "Characters/Hero.json"
    std::string text;  // the file's bytes
};

class Assets {
public:
    // Returns the bytes of the file at a full path, or nullopt when it cannot.
    using Reader = std::function<std::optional<std::string>(const std::string& fullPath)>;

    // The folder to load from (`--assets`); empty goes back to the automatic choice: "assets"
    // beside the executable, else the source tree's assets folder.
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // An empty reader restores the default, ReadStream.
    static void SetReader(Reader reader);
    // The default reader: through SDL's streams (SDL_RWops), which read a file inside an
    // Android package or an app bundle as they read one on disk.
    static std::optional<std::string> ReadStream(const std::string& fullPath);

    // The file at exactly this relative path ("config/settings.json"); nullopt when missing.
    static std::optional<std::string> ReadText(std::string_view path);
    // The asset of this name, whatever its extension (".json" first, then by file name);
    // nullopt when there is none. A missing asset is not logged: callers have fallbacks.
    static std::optional<Asset> Load(std::string_view name);
    // Every file under the folder and its subfolders, sorted by name (then file).
    static std::vector<Asset> LoadAll(std::string_view folder);
    // True when a file of this exact path or an asset of this name exists.
    static bool Exists(std::string_view path);
    // The path on disk, for loaders that open files themselves; empty when refused.
    static std::string FullPath(std::string_view path);
};

}  // namespace platform

/*
 * Finds and reads asset files under one root folder. Calls that take a path first refuse one that
 * could leave the root, then join it to the root; Load and Exists also search for the file that a
 * name without extension stands for. Contents come through ReadFile, which uses the installed
 * reader if there is one and SDL otherwise, while lookups and listings go to the file system
 * directly. The root is worked out on first use and kept until SetRoot clears it.
 */
#include "platform/system/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/system/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
const char* const DEFAULT_EXTENSION = ".json";

std::string rootOverride;
// Root's cached answer; empty means it has yet to be worked out.
std::string resolvedRoot;
Assets::Reader reader;

}  // namespace

// A missing file (or a folder) is the caller's to report; one that fails midway is logged.
std::optional<std::string> Assets::ReadStream(const std::string& fullPath) {
    std::error_code ec;
    // Checked first because on some systems a folder can be opened for reading, and only the read
    // would fail.
    if (fs::is_directory(fullPath, ec)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string bytes;
    const Sint64 size = SDL_RWsize(rw);
    bool failed = false;
    if (size >= 0) {
        bytes.resize(static_cast<size_t>(size));
        // An empty file is a success and gives an empty string, not null.
        failed = size > 0 && SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size();
    } else {
        // A stream that does not know its size: read it to the end.
        char chunk[16 * 1024];
        for (size_t n; (n = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0;)
            bytes.append(chunk, n);
    }
    // Logged before the close, which could replace SDL's error text.
    if (failed) Log::Error(fmt::format("[Assets] Cannot read {}: {}", fullPath, SDL_GetError()));
    SDL_RWclose(rw);
    if (failed) return std::nullopt;
    return bytes;
}

namespace {

std::optional<std::string> ReadFile(const std::string& fullPath) {
    return reader ? reader(fullPath) : Assets::ReadStream(fullPath);
}

std::string ResolveRoot() {
    // The first match wins: the folder given to SetRoot, an assets folder beside the executable,
    // then the compiled-in folder or, without one, "assets" in the working directory.
    if (!rootOverride.empty()) return rootOverride;
    if (char* base = SDL_GetBasePath()) {
        // SDL's base path already ends in a separator, and the string is the caller's to free.
        std::string besideExecutable = std::string(base) + "assets";
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(besideExecutable, ec)) return besideExecutable;
    }
#ifdef TOWERKIN_SOURCE_ASSETS
    return TOWERKIN_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

// Relative paths that stay inside the root. Backslashes and drive letters are refused too,
// since some platforms read them as separators and roots.
bool StaysInside(std::string_view path) {
    if (path.find('\0') != path.npos || path.find('\\') != path.npos) return false;
    if (path.starts_with('/')) return false;
    size_t start = 0;
    // Compares whole parts between slashes, so "a/../b" is refused while "a..b/c" passes. An empty
    // path passes too, which lets LoadAll list the whole root.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        if (start == 0 && part.find(':') != part.npos) return false;
        start = end + 1;
    }
    return true;
}

bool Checked(std::string_view path) {
    if (StaysInside(path)) return true;
    Log::Error(fmt::format("[Assets] Refused path outside the assets folder: {:?}", path));
    return false;
}

std::string Join(std::string_view relative) {
    std::string full = Assets::Root();
    full += '/';
    full += relative;
    return full;
}

bool IsFile(const std::string& fullPath) {
    std::error_code ec;
    return fs::is_regular_file(fullPath, ec);
}

// Cuts at the last dot of the file name: "a/hero.v2.json" gives "a/hero.v2", while "a.b/hero"
// stays whole because its dot belongs to the folder.
std::string WithoutExtension(std::string_view file) {
    size_t slash = file.rfind('/');
    size_t dot = file.rfind('.');
    size_t nameStart = slash == file.npos ? 0 : slash + 1;
    // A leading dot starts a name, not an extension.
    if (dot == file.npos || dot <= nameStart) return std::string(file);
    return std::string(file.substr(0, dot));
}

// The relative file an asset name stands for: the exact file, the name plus ".json", or the
// first file (by name) in its folder whose name without extension matches.
std::optional<std::string> FindFile(std::string_view name) {
    if (name.empty() || name.ends_with('/')) return std::nullopt;
    std::string exact(name);
    if (IsFile(Join(exact))) return exact;
    std::string json = exact + DEFAULT_EXTENSION;
    if (IsFile(Join(json))) return json;
    size_t slash = name.rfind('/');
    std::string folder = slash == name.npos ? std::string() : std::string(name.substr(0, slash));
    std::string_view stem = slash == name.npos ? name : name.substr(slash + 1);
    std::error_code ec;
    std::optional<std::string> best;
    // Listing order is unspecified, so the whole folder is scanned and the smallest name kept:
    // with hero.svg and hero.png present, "hero" finds hero.png.
    for (fs::directory_iterator it(Join(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (file.starts_with('.') || WithoutExtension(file) != stem) continue;
        if (!it->is_regular_file(ec)) continue;
        std::string relative = folder.empty() ? file : folder + "/" + file;
        if (!best || relative < *best) best = relative;
    }
    return best;
}
}  // namespace

void Assets::SetRoot(const std::string& dir) {
    // An empty folder brings back the default lookup. Trailing slashes go because Join adds its
    // own, but a lone "/" is kept.
    rootOverride = dir;
    while (rootOverride.size() > 1 && rootOverride.back() == '/')
        rootOverride.pop_back();
    resolvedRoot.clear();
}

const std::string& Assets::Root() {
    if (resolvedRoot.empty()) {
        resolvedRoot = ResolveRoot();
        std::error_code ec;
        // A missing folder is still cached, so it is logged once per lookup of the root, not on
        // every read.
        if (!fs::is_directory(resolvedRoot, ec))
            Log::Error("[Assets] The assets folder " + resolvedRoot + " does not exist");
    }
    return resolvedRoot;
}

// An empty function brings back reading through SDL.
void Assets::SetReader(Reader newReader) {
    reader = std::move(newReader);
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    // No name lookup happens here, so the path must carry its extension.
    if (path.empty() || !Checked(path)) return std::nullopt;
    return ReadFile(Join(path));
}

std::optional<Asset> Assets::Load(std::string_view name) {
    if (!Checked(name)) return std::nullopt;
    auto file = FindFile(name);
    if (!file) return std::nullopt;
    auto text = ReadFile(Join(*file));
    if (!text) return std::nullopt;
    // The name comes from the file found, not from the request: asking for "figures/hero" or
    // "figures/hero.json" both give the name "figures/hero".
    return Asset{WithoutExtension(*file), *file, std::move(*text)};
}

std::vector<Asset> Assets::LoadAll(std::string_view folder) {
    std::vector<Asset> assets;
    if (!Checked(folder)) return assets;
    std::string base(folder);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string fullFolder = base.empty() ? Root() : Join(base);
    std::error_code ec;
    if (!fs::is_directory(fullFolder, ec)) {
        Log::Warning(fmt::format("[Assets] No folder \"{}\" in {}", base, Root()));
        return assets;
    }
    auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(fullFolder, options, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string fileName = it->path().filename().string();
        if (fileName.starts_with('.')) {
            // Skipping the entry alone would still walk into a hidden folder and load its files.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        // The generic form has forward slashes on every platform, so asset names match everywhere.
        std::string inFolder = it->path().lexically_relative(fullFolder).generic_string();
        std::string relative = base.empty() ? inFolder : base + "/" + inFolder;
        auto text = ReadFile(it->path().string());
        // One unreadable file is left out and the rest still load.
        if (!text) {
            Log::Error("[Assets] Cannot read " + relative);
            continue;
        }
        assets.push_back(Asset{WithoutExtension(relative), relative, std::move(*text)});
    }
    // What was gathered before the listing stopped is still sorted and returned.
    if (ec) Log::Error(fmt::format("[Assets] Listing {} stopped: {}", fullFolder, ec.message()));
    // Files that differ only in extension share a name, so the file decides between them and the
    // order is the same on every run.
    std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) {
        return a.name != b.name ? a.name < b.name : a.file < b.file;
    });
    return assets;
}

bool Assets::Exists(std::string_view path) {
    // Uses the same lookup as Load, so "hero" exists when hero.json does, and a folder does not
    // count.
    if (!Checked(path)) return false;
    return FindFile(path).has_value();
}

std::string Assets::FullPath(std::string_view path) {
    // The file need not exist; only a refused path gives an empty string.
    if (!Checked(path)) return {};
    return Join(path);
}

}  // namespace platform

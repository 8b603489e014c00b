/*
 * Writes the generated pictures to disk and remembers each one, so that a README catalogue and a
 * list of leftover files can be made afterwards. Every save is recorded twice: in a flat list,
 * used for the count and the stale check, and in the latest section, used for the catalogue
 * tables. A section is therefore opened before its pictures are saved, and the catalogue and the
 * stale list are complete only after the last save.
 */
#include "SpriteSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

namespace svggen {

namespace fs = std::filesystem;

namespace {

bool WriteText(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails late, for example on a full disk, is still
    // seen by the check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "svggen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

SpriteSet::SpriteSet(std::string outputFolder) : outputFolder(std::move(outputFolder)) {}

void SpriteSet::Section(std::string_view folder, std::string_view description) {
    groups.push_back({std::string(folder), std::string(description), {}});
}

void SpriteSet::Save(std::string_view relativePath, const Svg& picture, std::string_view purpose) {
    // A failed write is only counted. The entry is recorded all the same, so the run goes on and
    // the catalogue still lists the picture.
    if (!WriteText(fs::path(outputFolder) / relativePath, picture.Text())) ++failures;
    Entry entry{std::string(relativePath), std::string(purpose),
                static_cast<int>(std::lround(picture.Width())),
                static_cast<int>(std::lround(picture.Height()))};
    entries.push_back(entry);
    // A picture saved before any section goes into an unnamed group, since back() needs a group to
    // exist.
    if (groups.empty()) groups.push_back({"", "", {}});
    groups.back().entries.push_back(std::move(entry));
}

void SpriteSet::Draw(std::string_view relativePath, double width, double height,
                     const std::function<void(Svg&)>& draw, std::string_view purpose) {
    Svg picture(width, height);
    draw(picture);
    Save(relativePath, picture, purpose);
}

bool SpriteSet::WriteCatalogue(std::string_view preface) const {
    std::string text(preface);
    for (const Group& group : groups) {
        text += fmt::format("\n## `{}/`\n\n{}\n\n", group.folder, group.description);
        text += "| picture | size (px) | what it is |\n| --- | --- | --- |\n";
        for (const Entry& e : group.entries)
            text += fmt::format("| `{}` | {} × {} | {} |\n", e.path, e.width, e.height, e.purpose);
    }
    return WriteText(fs::path(outputFolder) / "README.md", text);
}

std::vector<std::string> SpriteSet::StaleFiles() const {
    std::set<std::string> written;
    std::set<std::string> folders;
    for (const Entry& e : entries) {
        written.insert(e.path);
        // Keeps the first part of the path, "icons" for "icons/KEY.svg", so folders this run saved
        // nothing into are not scanned.
        folders.insert(fs::path(e.path).begin()->string());
    }
    std::vector<std::string> stale;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(fs::path(outputFolder) / folder, error), end;
             !error && it != end; it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
            // The generic form has forward slashes on every platform, so it compares equal to
            // paths such as "icons/KEY.svg" given to Save.
            std::string relative = fs::relative(it->path(), outputFolder).generic_string();
            if (!written.contains(relative)) stale.push_back(relative);
        }
    }
    std::sort(stale.begin(), stale.end());
    return stale;
}

}  // namespace svggen

/*
 * Turns built figures into files under the assets folder, a JSON text for each Rig and an SVG for
 * each of its pictures. WriteAll clears the old pictures, writes the new set while noting the JSON
 * names, then deletes generated JSON files whose names it did not note.
 */
#include "FigureWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "JsonLayout.h"
#include "platform/system/AtomicFile.h"

namespace figuregen {

namespace fs = std::filesystem;

namespace {
// WriteAll deletes a leftover file only if it contains this text, so after a change here, files
// carrying the old text would stay.
constexpr const char* kMarker = "Made by tools/figuregen";
}

std::string FigureWriter::FigureText(const Rig& rig) {
    return JsonLayout::Write(rig.ToJson(),
                             {{"bones", 1}, {"slots", 1}, {"skins", 2}, {"animations", 3}});
}

bool FigureWriter::IsGenerated(const std::string& text) {
    return text.find(kMarker) != std::string::npos;
}

bool FigureWriter::WriteText(const std::string& relativePath, const std::string& text) {
    fs::path path = fs::path(assetsDir_) / relativePath;
    std::error_code error;
    // The error is not checked here: if the folder is missing, opening the file fails and the
    // stream test below reports it.
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "figuregen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool FigureWriter::WriteAll(const std::vector<Rig>& figures) {
    bool ok = true;
    std::set<std::string> made;
    // The pictures folder is the generator's alone: start it afresh.
    std::error_code error;
    fs::remove_all(fs::path(assetsDir_) / "sprites" / "figures", error);
    for (const Rig& rig : figures) {
        made.insert(rig.name() + ".json");
        // A failed write clears ok but does not stop the loop, so the remaining files are still
        // attempted.
        ok &= WriteText("skeletons/" + rig.name() + ".json", FigureText(rig));
        for (const Picture& picture : rig.pictures())
            ok &=
                WriteText("sprites/" + rig.PicturePath(picture.file) + ".svg", picture.svg.Text());
    }
    // Figure files from an earlier run that this one did not make.
    fs::path skeletons = fs::path(assetsDir_) / "skeletons";
    for (const fs::directory_entry& entry : fs::directory_iterator(skeletons, error)) {
        std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || made.count(file)) continue;
        std::optional<std::string> text = platform::AtomicFile::Read(entry.path().string());
        if (text && IsGenerated(*text)) fs::remove(entry.path(), error);
    }
    return ok;
}

}  // namespace figuregen

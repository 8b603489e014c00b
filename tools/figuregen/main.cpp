// figuregen: makes the game's skeletal figures, their SVG parts and the particle set-ups.
//
//   figuregen ASSETS                    regenerate everything under ASSETS
//   figuregen --sheet FILE.png ASSETS   draw a contact sheet of the figures found in ASSETS
//                                       (and FILE_grey.png, the same in greyscale)
//   figuregen --motions FIGURE --sheet FILE.png ASSETS
//                                       every animation of one figure, frame by frame

#include <cstdio>
#include <string>

#include "ContactSheet.h"
#include "EffectCatalogue.h"
#include "FigureCatalogue.h"
#include "FigureWriter.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: figuregen ASSETS_DIR\n"
                 "       figuregen [--motions FIGURE] --sheet OUT.png ASSETS_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sheet, motions, assets;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (arg == "--motions" && i + 1 < argc)
            motions = argv[++i];
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else
            assets = arg;
    }
    if (assets.empty()) return Usage();

    if (!sheet.empty() && !motions.empty())
        return figuregen::ContactSheet::DrawMotions(assets, motions, sheet) ? 0 : 1;
    if (!sheet.empty()) return figuregen::ContactSheet::Draw(assets, sheet) ? 0 : 1;

    std::vector<figuregen::Rig> figures = figuregen::FigureCatalogue::BuildAll(assets);
    figuregen::FigureWriter writer(assets);
    bool ok = writer.WriteAll(figures);
    ok &= figuregen::EffectCatalogue::WriteAll(writer);
    std::printf("figuregen: %zu figures written to %s\n", figures.size(), assets.c_str());
    return ok ? 0 : 1;
}

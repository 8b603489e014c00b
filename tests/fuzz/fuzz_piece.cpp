// A piece template: any bytes make a piece of a known class or are refused, and a piece made
// can be copied into a scene as a level does.
#include "FuzzKit.h"
#include "data/CharTemplateLoader.h"
#include "level/PieceClasses.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Harness* harness = [] {
        auto* h = new platform::Harness();  // lives for the run
        RegisterPieceClasses();
        return h;
    }();
    fuzz::QuietLog quiet;
    CharTemplate* piece = CharTemplateLoader::Load(platform::Asset{
        "Characters/Fuzzed", "Characters/Fuzzed.json", std::string(fuzz::Text(data, size))});
    if (!piece) return 0;
    platform::Object* copy = platform::Instantiate(piece->gameObject());
    if (copy) platform::Object::DestroyImmediate(copy);
    platform::Object::DestroyImmediate(piece->gameObject());
    harness->RunFrames(1);
    return 0;
}

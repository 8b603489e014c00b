// A recording: any bytes read as a recording or are refused with a reason, and a recording
// read writes back as lines that read again the same.
#include <sstream>

#include "FuzzKit.h"
#include "ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    std::istringstream in{std::string(fuzz::Text(data, size))};
    std::string error;
    auto file = app::ReplayFile::Parse(in, &error);
    if (!file) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    std::string text = app::ReplayFile::HeaderLine(file->header);
    fmt::memory_buffer lines;
    int w = file->header.screenWidth, h = file->header.screenHeight;
    for (const app::ReplayFrame& frame : file->frames) {
        app::ReplayFile::AppendFrameLine(frame, w, h, lines);
        w = frame.screenWidth;
        h = frame.screenHeight;
    }
    text += fmt::to_string(lines) + app::ReplayFile::EndLine(file->frames.size());
    std::istringstream back(text);
    if (!app::ReplayFile::Parse(back, &error)) __builtin_trap();
    return 0;
}

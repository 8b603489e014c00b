// The sound probe: any bytes give a length or a reason, and never a length for a file whose
// declared sizes run past its end.
#include "FuzzKit.h"
#include "platform/audio/AudioFileProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    std::string error;
    auto length = platform::AudioFileProbe::Length(fuzz::Text(data, size), error);
    std::string sizes;
    if (length && !platform::AudioFileProbe::CheckSizes(fuzz::Text(data, size), sizes))
        __builtin_trap();
    return 0;
}

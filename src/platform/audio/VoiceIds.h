#pragma once
// Voice ids as both devices make them: the slot in the low byte, the slot's generation above,
// so an id kept after its voice ended never matches the next sound on that slot.

#include <cstdint>

#include "platform/audio/AudioDevice.h"

namespace platform::voice_ids {

inline DeviceVoice Make(int slot, uint32_t generation) {
    return (generation << 8) | static_cast<uint32_t>(slot);
}
inline int Slot(DeviceVoice id) {
    return static_cast<int>(id & 0xFFu);
}
inline uint32_t Generation(DeviceVoice id) {
    return id >> 8;
}
// Generations start at 1, so no live id is ever kNoDeviceVoice; they wrap well before the top byte.
inline uint32_t Next(uint32_t generation) {
    return generation >= 0xFFFFFFu ? 1 : generation + 1;
}

}  // namespace platform::voice_ids

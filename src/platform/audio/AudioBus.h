#pragma once
// The two groups every voice belongs to; each has a global mute switch (the settings screen).

namespace platform {

enum class AudioBus { Music, Sound };

}  // namespace platform

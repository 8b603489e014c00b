#pragma once
// The player's sound settings, kept as JSON under the preference key "SETTING": the three
// switches and the two volumes (0..1), in their stored order.

struct SettingSave {
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool VibrateEnabled = true;
    float MusicVolume = 1;
    float SoundVolume = 1;

    bool operator==(const SettingSave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("MusicEnabled", MusicEnabled);
        v("SoundEnabled", SoundEnabled);
        v("VibrateEnabled", VibrateEnabled);
        v("MusicVolume", MusicVolume);
        v("SoundVolume", SoundVolume);
    }
};

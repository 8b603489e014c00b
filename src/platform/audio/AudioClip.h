#pragma once
// AudioClip: a decoded sound, loaded by asset path through Audio::LoadClip and shared by every
// source that plays it. A clip outlives a change of audio device: it is decoded again for the
// new device the first time it plays there.

#include <memory>
#include <string>

namespace platform {

class AudioClip {
public:
    const std::string& path() const { return path_; }  // as asked for: "sounds/click"
    const std::string& file() const { return file_; }  // the file read: "sounds/click.wav"
    double length() const { return length_; }          // seconds

private:
    friend class Audio;
    AudioClip(std::string path, std::string file)
        : path_(std::move(path)), file_(std::move(file)) {}

    std::string path_;
    std::string file_;
    double length_ = 0;
    int deviceClip_ = -1;    // the device's number for this clip
    int deviceSerial_ = -1;  // which device that number belongs to
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace platform

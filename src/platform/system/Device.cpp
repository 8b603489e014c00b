/*
 * Answers questions about the device and the build: a persistent id, the version, whether a
 * network link is up, and opening links. The id is cached in memory together with the data
 * directory's generation, so it is loaded again once that directory changes. The cached id and the
 * reachability override are plain globals without a lock. Links pass a scheme and character check
 * before anything is logged as opened or handed to SDL.
 */
#include "platform/system/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <cctype>
#include <chrono>
#include <random>

#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/system/Version.h"

namespace platform {

namespace {
constexpr size_t DEVICE_ID_LENGTH = 32;

std::string deviceId;
// The directory's counter starts at 0 and only goes up, so -1 forces a load on the first call.
int deviceIdGeneration = -1;  // of the data directory the id belongs to
std::optional<bool> reachableOverride;

bool IsDeviceId(std::string_view text) {
    if (text.size() != DEVICE_ID_LENGTH) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

std::string NewDeviceId() {
    std::array<std::uint32_t, 4> words{};
    try {
        std::random_device entropy;
        for (auto& w : words)
            w = entropy();
    } catch (const std::exception&) {
        // No entropy source: the clock still makes two devices unlikely to meet.
        std::mt19937_64 mix(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        for (auto& w : words)
            w = static_cast<std::uint32_t>(mix());
    }
    // Padding keeps each word at 8 digits, 32 in all. Without it a word such as 0x2a would shorten
    // the id, and IsDeviceId would refuse it on the next load.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

std::string LoadOrMakeDeviceId() {
    std::string path = DataDirectory::PathOf(Device::DEVICE_ID_FILE);
    // A run killed while writing the id left its temporary file: nothing reads it.
    AtomicFile::RemoveStaleTemporaries(path);
    if (auto text = AtomicFile::Read(path)) {
        // The file ends with a newline, which would make 33 characters and fail the length test.
        std::string_view stored = Trimmed(*text);
        if (IsDeviceId(stored)) return std::string(stored);
        Log::Warning("[Device] " + path + " holds no device id; making a new one");
    }
    std::string id = NewDeviceId();
    std::string error;
    // A failed write is only logged; the id still serves this run from memory.
    if (!AtomicFile::Write(path, id + "\n", &error))
        Log::Error("[Device] Cannot keep the device id: " + error);
    return id;
}

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must precede the read
        // of sa_family. Loopback is up even with no network at all.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        int family = i->ifa_addr->sa_family;
        // Only IP addresses count. A hit shows that a link is up, not that any server answers.
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Only links the game means to open, with nothing after the scheme that a shell or an
// argument parser could read as something else.
bool IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://", "market:"})
        if (StartsWithNoCase(url, scheme)) {
            rest = url.substr(scheme.size());
            break;
        }
    if (rest.empty()) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// A window can be shown only by a real video driver; tests and headless runs have none.
bool HasWindow() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string_view name = driver;
    return name != "dummy" && name != "offscreen" && name != "evdev";
}
}  // namespace

std::string_view Device::Version() {
    return TOWERKIN_VERSION;
}

// The reference is to the shared string, which a reload overwrites; copy it to keep an id across a
// directory change.
const std::string& Device::DeviceId() {
    if (deviceIdGeneration != DataDirectory::Generation() || deviceId.empty()) {
        deviceId = LoadOrMakeDeviceId();
        deviceIdGeneration = DataDirectory::Generation();
    }
    return deviceId;
}

bool Device::IsNetworkReachable() {
    return reachableOverride ? *reachableOverride : AnyInterfaceUp();
}

void Device::SetNetworkReachableOverride(std::optional<bool> reachable) {
    reachableOverride = reachable;
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Quoted and escaped: the text may hold line breaks or control characters.
        Log::Error(
            fmt::format("[Device] Refused to open {:?}: not an http(s) or market: link", url));
        return false;
    }
    // SDL needs a terminating null, which a string_view does not promise.
    std::string link(url);
    if (!HasWindow()) {
        Log::Info("[Device] Open URL (headless, not opened): " + link);
        // Headless runs report success, so callers go on as if the link had opened.
        return true;
    }
    Log::Info("[Device] Open URL: " + link);
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error(fmt::format("[Device] Cannot open {}: {}", link, SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace platform

// The player's save: any bytes in GameData.dat load as a player (or a new one, the file kept
// aside), and the loaded record saves and loads back the same.
#include <filesystem>

#include "FuzzKit.h"
#include "data/PlayerSaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    const std::string path = fuzz::WriteDataFile("GameData.dat", fuzz::Text(data, size));
    std::unique_ptr<PlayerData> loaded = PlayerSaveFile::Load(path);
    if (!PlayerSaveFile::Save(*loaded, path)) __builtin_trap();
    std::unique_ptr<PlayerData> again = PlayerSaveFile::Load(path);
    if (!(*again == *loaded)) __builtin_trap();
    return 0;
}

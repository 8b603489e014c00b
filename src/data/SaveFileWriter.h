#pragma once
// Writes save texts on the engine's background writer, so a slow disk never holds a frame.
// The outcomes come back to the main thread, which reports them (PlayerSaveFile::Report).

#include "data/PlayerSaveFile.h"
#include "platform/system/BackgroundWriter.h"

class SaveFileWriter : public platform::BackgroundWriter<PlayerSaveFile::Written> {
public:
    SaveFileWriter() : BackgroundWriter(&PlayerSaveFile::WriteText) {}
};

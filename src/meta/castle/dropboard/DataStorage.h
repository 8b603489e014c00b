#pragma once
// DataStorage (the drop board): keeps the board's record, ShowCastleInformation, in "save.json"
// in the data folder. It reads the file before its first frame (a missing file is made empty; a
// missing, empty or broken one is logged and the board starts empty) and writes it, indented,
// each time a piece joins a castle.

#include <string>

#include "meta/castle/dropboard/ShowCastleInformation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterSpawner;

class DataStorage : public platform::Cloneable<DataStorage> {
public:
    static constexpr const char* FILE_NAME = "save.json";

    // ---- authored ----
    platform::Ref<CharacterSpawner> charSpawner;
    int charSpawnVer = -400;
    int maxChar = 6;

    // ---- run time ----
    ShowCastleInformation showCastleInformation;
    int totalChar = 0;
    int totalCharInCastle = 0;
    int curChar = 0;
    int totalCastle = 0;

    static std::string Path();
    // Notes the piece in the castle and writes the record; false (logged) when it cannot.
    bool Save(CharSelect* character, Castle* castle);
    // Logs how many pieces the castle holds.
    void GetCastleInf(Castle* castle);
    void Load(Castle* castle);

    void Start() override;
};

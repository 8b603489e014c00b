#pragma once
// Castle (the drop board): a castle pieces are dropped into, up to `maxCharIn` of them, each
// put on the next of its slots. Every piece taken in is written to "save.json" through the
// board's DataStorage.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharSelect;
class DataStorage;

class Castle : public platform::Cloneable<Castle> {
public:
    // ---- authored ----
    std::vector<platform::Ref<platform::Transform>> charPos;  // the slots, in filling order
    platform::Ref<DataStorage> dataStorage;
    int maxCharIn = 3;

    // ---- run time ----
    int curCharIn = 0;  // pieces in it; not restored from the file
    bool charCanJoin = true;
    bool CharCanJoin = true;  // mirrored from charCanJoin every frame

    // Refreshes the castle, then whether one more piece fits.
    void DropInCastle();
    void CheckRoomCastle();
    // Takes the piece onto its next slot and saves; false (logged) when no slot is left.
    bool AddChar(CharSelect* piece);
    bool Holds(const CharSelect* piece) const;

    void Update() override { CharCanJoin = charCanJoin; }

private:
    std::vector<platform::Ref<CharSelect>> pieces;
};

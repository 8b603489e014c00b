/*
 * Fills the slots in order, with `curCharIn` serving both as the number of pieces and as the index
 * of the next slot. DropInCastle refreshes the castle before comparing that count with the limit;
 * AddChar itself tests only that a slot exists.
 */
#include "meta/castle/dropboard/Castle.h"

#include <fmt/format.h>

#include "meta/castle/dropboard/CharSelect.h"
#include "meta/castle/dropboard/DataStorage.h"
#include "platform/core/Object.h"
#include "platform/system/Log.h"

void Castle::DropInCastle() {
    CheckRoomCastle();
    charCanJoin = curCharIn < maxCharIn;
}

void Castle::CheckRoomCastle() {
    if (dataStorage) dataStorage->GetCastleInf(this);
}

bool Castle::AddChar(CharSelect* piece) {
    platform::Log::Info(fmt::format("[Castle] {}", curCharIn));
    // A capacity above the slots authored would put the piece nowhere.
    if (!piece || curCharIn < 0 || curCharIn >= static_cast<int>(charPos.size()) ||
        !charPos[static_cast<size_t>(curCharIn)]) {
        platform::Log::Error(fmt::format("[Castle] No slot {} for a piece", curCharIn));
        return false;
    }
    piece->transform().SetPosition(charPos[static_cast<size_t>(curCharIn)]->GetPosition());
    // Raised before the save, so the storage is handed a castle that already counts this piece.
    ++curCharIn;
    pieces.emplace_back(piece);
    if (dataStorage) dataStorage->Save(piece, this);
    return true;
}

bool Castle::Holds(const CharSelect* piece) const {
    for (const auto& p : pieces)
        if (p.Get() == piece) return true;
    return false;
}

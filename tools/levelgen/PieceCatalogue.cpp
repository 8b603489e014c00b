/*
 * Builds a map from piece kind to unlock level out of the template files, then answers which kinds
 * are open on a given level. The role queries each start from a list of candidate kinds and pass
 * it through Open, which asks Unlocked about each one. Enemy and weapon candidates come from the
 * solver's own rules, while the trap candidates are the two fixed lists below. Load has to fill
 * the map first, since an empty one leaves every query empty.
 */
#include "PieceCatalogue.h"

#include <filesystem>

#include "Rules.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"

namespace levelgen {

namespace {

// The two fields of a template the generator needs.
struct TemplateHead {
    CharID charID = CharID::NONE;
    int lvlUnLock = 0;
    template <class V>
    void Fields(V& v) {
        v("charID", charID);
        v("lvlUnLock", lvlUnLock);
    }
};

// Traps by what their numbers do in the authored levels.
const std::vector<CharID> kLowering = {CharID::MinusPower,  CharID::MinusPower2,
                                       CharID::MinusPower3, CharID::BOMB,
                                       CharID::ELECTRIC,    CharID::WOONDEN_POLES};
const std::vector<CharID> kRaising = {CharID::AddPower, CharID::POTION};

std::vector<CharID> KindsOfClass(levelcheck::PieceClass pieceClass) {
    std::vector<CharID> kinds;
    // Counting upwards gives the kinds in number order, and Open keeps that order. A kind numbered
    // above 99 is not found until this bound is raised.
    for (int n = 2; n <= 99; ++n) {
        const CharID kind = static_cast<CharID>(n);
        if (n != static_cast<int>(CharID::E_NORMAL) &&
            levelcheck::Rules::ClassOf(kind) == pieceClass)
            kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

PieceCatalogue PieceCatalogue::Load(const std::string& folder) {
    namespace fs = std::filesystem;
    PieceCatalogue catalogue;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        std::string problem;
        const auto text = platform::AtomicFile::Read(entry.path().string(), &problem);
        TemplateHead head;
        if (!text ||
            !platform::Json::Read(*text, head, entry.path().filename().string(), &problem)) {
            catalogue.errors.push_back(entry.path().string() + ": " + problem);
            continue;
        }
        // Two templates with the same charID share one entry, and the one read last wins;
        // directory order is unspecified.
        catalogue.unlockLevel[head.charID] = head.lvlUnLock;
    }
    // A folder that cannot be opened makes the loop above run zero times, so this is where that
    // failure gets reported.
    if (error) catalogue.errors.push_back(folder + ": " + error.message());
    return catalogue;
}

bool PieceCatalogue::Unlocked(CharID kind, int level) const {
    const auto found = unlockLevel.find(kind);
    // The unlock level itself counts as open: a kind with unlock level 12 is refused on 11 and
    // allowed on 12.
    return found != unlockLevel.end() && found->second <= level;
}

std::vector<CharID> PieceCatalogue::Open(const std::vector<CharID>& kinds, int level) const {
    std::vector<CharID> open;
    for (CharID kind : kinds)
        if (Unlocked(kind, level)) open.push_back(kind);
    return open;
}

std::vector<CharID> PieceCatalogue::Enemies(int level) const {
    // The class scan runs once, on the first call; later calls only filter by level.
    static const std::vector<CharID> kinds = KindsOfClass(levelcheck::PieceClass::Enemy);
    return Open(kinds, level);
}

std::vector<CharID> PieceCatalogue::Weapons(int level) const {
    static const std::vector<CharID> kinds = KindsOfClass(levelcheck::PieceClass::Weapon);
    return Open(kinds, level);
}

std::vector<CharID> PieceCatalogue::LoweringTraps(int level) const {
    return Open(kLowering, level);
}

std::vector<CharID> PieceCatalogue::RaisingTraps(int level) const {
    return Open(kRaising, level);
}

}  // namespace levelgen

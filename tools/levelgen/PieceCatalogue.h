#pragma once
// PieceCatalogue: which piece kinds a level may use. A kind is introduced at the unlock level
// of its template (assets/Characters/*.json, "lvlUnLock"); the generator never puts a kind on
// a level before that one.

#include <map>
#include <string>
#include <vector>

#include "data/CharID.h"

namespace levelgen {

class PieceCatalogue {
public:
    // Reads every template of `folder`; a file that cannot be read is named in Errors().
    static PieceCatalogue Load(const std::string& folder);

    bool Unlocked(CharID kind, int level) const;
    // The kinds of a role open on `level`, by kind number (enemies: weakest first).
    std::vector<CharID> Enemies(int level) const;
    std::vector<CharID> Weapons(int level) const;
    std::vector<CharID> LoweringTraps(int level) const;
    std::vector<CharID> RaisingTraps(int level) const;

    const std::vector<std::string>& Errors() const { return errors; }

    std::map<CharID, int> unlockLevel;  // kinds without a template are never unlocked

private:
    std::vector<CharID> Open(const std::vector<CharID>& kinds, int level) const;
    std::vector<std::string> errors;
};

}  // namespace levelgen

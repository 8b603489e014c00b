#pragma once
// UnknownPieceKinds: a level that names a piece kind without a template gets the fallback
// template in its place. That is authored content gone wrong, so it is logged, once per level
// file and kind: a level is loaded again on every replay.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/CharID.h"
#include "data/LevelData.h"

class UnknownPieceKinds {
public:
    // Logs each kind of `level` (read from `file`) for which `hasTemplate` is false, unless
    // that file and kind were logged before.
    void Report(std::string_view file, const LevelData& level,
                const std::function<bool(CharID)>& hasTemplate);

private:
    void Check(std::string_view file, CharID id, const std::function<bool(CharID)>& hasTemplate);

    std::set<std::pair<std::string, int>> reported_;
};

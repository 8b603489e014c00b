#pragma once
// Reads a figure's JSON file (FORMAT.md in this folder) into SkeletonData. Strict: the first
// problem stops the read and is described with the JSON path of the element at fault.

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

class SkeletonJson {
public:
    // Null on failure, with "<sourceName>: <path>: <problem>" in `error`.
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string_view sourceName,
                                              std::string& error);
};

}  // namespace platform

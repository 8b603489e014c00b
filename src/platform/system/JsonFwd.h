#pragma once
// The JSON value type by name only, for headers that pass values through without reading
// them; include Json.h where a value is parsed, read or written.

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Objects keep the order their keys were added in.
using JsonValue = nlohmann::ordered_json;

}  // namespace platform

#include "platform/system/JsonTreeBuilder.h"

namespace platform {

namespace {
// Up to this many keys a plain scan beats building an index.
constexpr std::size_t SCAN_KEYS = 16;

// The ordered object type is a vector of (key, value) underneath; reached as one, members are
// appended and indexed without its key search.
using Members = JsonValue::object_t::Container;
Members& MembersOf(JsonValue& object) {
    return *object.get_ptr<JsonValue::object_t*>();
}
}  // namespace

JsonValue* JsonTreeBuilder::Place(JsonValue&& value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    JsonValue& parent = *open_.back().value;
    if (parent.is_array()) {
        auto& elements = *parent.get_ptr<JsonValue::array_t*>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    *nextMember_ = std::move(value);
    return nextMember_;
}

bool JsonTreeBuilder::key(std::string& name) {
    OpenValue& open = open_.back();
    Members& members = MembersOf(*open.value);
    std::size_t found = members.size();
    if (!open.keys.empty()) {
        if (auto it = open.keys.find(name); it != open.keys.end()) found = it->second;
    } else {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == name) {
                found = i;
                break;
            }
    }
    if (found < members.size()) {
        nextMember_ = &members[found].second;
        return true;
    }
    members.emplace_back(name, JsonValue());
    if (!open.keys.empty()) {
        open.keys.emplace(std::move(name), found);
    } else if (members.size() > SCAN_KEYS) {
        open.keys.reserve(members.size() * 2);
        for (std::size_t i = 0; i < members.size(); ++i)
            open.keys.emplace(members[i].first, i);
    }
    nextMember_ = &members.back().second;
    return true;
}

bool JsonTreeBuilder::Open(JsonValue::value_t type) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
        tooDeep_ = true;
        return false;  // stops the parser
    }
    JsonValue* value = Place(JsonValue(type));
    open_.push_back({value, {}});
    return true;
}

bool JsonTreeBuilder::Close() {
    open_.pop_back();
    return true;
}

}  // namespace platform

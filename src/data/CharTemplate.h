#pragma once
// What the data side needs of a piece template loaded from assets/Characters: its kind, the
// player level from which it is offered, and reading its own authored fields. The piece
// classes implement it; the data manager keeps the loaded templates in a list of these.

#include <string_view>

#include "data/CharID.h"
#include "platform/core/Component.h"
#include "platform/system/JsonFwd.h"

class CharTemplate : public platform::Component {
public:
    virtual ::CharID CharID() const = 0;
    virtual int LvlUnLock() const = 0;
    // Reads the template file's object into the fields (and may build child objects on its
    // template object). Problems are logged naming `source`; nothing throws.
    virtual void ReadTemplate(const platform::JsonValue& json, std::string_view source) = 0;
};

#include "level/PieceFactory.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/CharBase.h"
#include "platform/core/Templates.h"
#include "platform/system/Log.h"

namespace PieceFactory {

CharBase* TemplateOf(::CharID id) {
    // Asked for every piece a level builds and at every idle of an armed hero.
    static platform::Ref<DataManager> dataCache;
    DataManager* data = SceneLookup::Find(dataCache);
    return data ? dynamic_cast<CharBase*>(data->GetCharByCharID(id)) : nullptr;
}

CharBase* Create(::CharID id, platform::Transform* parent) {
    CharBase* templ = TemplateOf(id);
    if (!templ) {
        platform::Log::Error(
            fmt::format("[DATA] no piece template for kind {}", static_cast<int>(id)));
        return nullptr;
    }
    return platform::Instantiate(templ, parent);
}

}  // namespace PieceFactory

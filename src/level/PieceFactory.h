#pragma once
// Creates a piece on the board from its kind's template (the data manager's templates, with
// their fallback). Null, logged, when there is no template at all.

#include "data/CharID.h"

namespace platform {
class Transform;
}
class CharBase;

namespace PieceFactory {
// The template of the kind, or null.
CharBase* TemplateOf(::CharID id);
// A copy of the template under `parent`.
CharBase* Create(::CharID id, platform::Transform* parent);
}  // namespace PieceFactory

/*
 * Gives pieces their common body: BuildDisplay makes the picture or skeleton and the number label
 * as children of the template, and Show later fills in the number and floor. The other methods
 * reach those children through child references and tolerate their absence, so a piece without a
 * label or figure goes through the same calls.
 */
#include "level/CharBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/FloorBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/system/Json.h"

// SetUpDefault runs before the new floor and number are stored, so an override must not count on
// either of them.
void CharBase::Show(int power_, FloorBase* floor) {
    SetUpDefault();
    Floor = floor;
    power = power_;
    if (TxtPower()) SetLabel(fmt::format("{}", power), platform::Color::White());
}

void CharBase::SetOrder(int order) {
    platform::Object* shown = display.Get(this);
    if (!shown) return;
    // A skeleton is tried first, then a sprite, matching the two kinds of display BuildDisplay can
    // make.
    if (auto* skeleton = shown->GetComponent<platform::SkeletonRenderer>())
        skeleton->sortingOrder = order;
    else if (auto* sprite = shown->GetComponent<platform::SpriteRenderer>())
        sprite->sortingOrder = order;
}

float CharBase::SetAnim(int track, std::string_view name, bool loop, SpineBase::Callback callback,
                        SpineBase::EventCallback eventCallback, float timeScale) {
    if (SpineBase* s = Spine())
        return s->SetAnim(track, name, loop, std::move(callback), std::move(eventCallback),
                          timeScale);
    // With no animation component the end is reported at once, so a caller that waits for it
    // before its next step is not stuck. `eventCallback` is not called here.
    if (callback) callback();
    return 0;
}

SpineBase* CharBase::AddSpine(platform::Object* shown) {
    return shown->AddComponent<SpineBase>();
}

void CharBase::SetLabel(std::string_view text, platform::Color color) {
    platform::TextRenderer* label = TxtPower();
    if (!label) return;
    label->SetText(text);
    label->color = color;
}

namespace {
// World units the larger side of a piece's icon takes on the board.
constexpr float ICON_SIZE = 1.1f;
}  // namespace

void CharBase::BuildDisplay() {
    platform::Object* self = gameObject();
    // The "display" child doubles as the mark that the piece is already built.
    if (!self || self->transform().Find("display")) return;
    platform::Object* shown = self->CreateChild("display");
    shown->transform().localScale = platform::Vector3(displayScale, displayScale, 1);
    if (!figure.empty()) {
        auto* skeleton = shown->AddComponent<platform::SkeletonAnimation>();
        skeleton->skeletonName = figure;
        skeleton->initialAnimation = animIdle;
        shown->AddComponent<platform::SkeletonRenderer>();
    } else if (!icon.empty()) {
        // A piece without a figure stands on its floor as its icon, fitted to the size of a
        // figure whatever the picture's own size.
        auto* sprite = shown->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::Load(icon, 100, {0.5f, 0});
        float side = std::max(sprite->sprite.rect.width, sprite->sprite.rect.height);
        // Scales by the longer side: a 512 x 256 icon gets about 465 px per unit and shows as 1.1
        // x 0.55 units before displayScale. An empty picture keeps the loaded value, since 0 px
        // per unit would be no usable scale.
        if (side > 0) sprite->sprite.pixelsPerUnit = side / ICON_SIZE;
    }
    // After the figure: the animation component finds it on its object.
    SpineBase* spine = AddSpine(shown);
    spine->idleAnimNames = {animIdle};
    if (showPower) {
        platform::Object* label = self->CreateChild("txtPower");
        // The label hangs on the piece and not on the display, so displayScale changes neither its
        // size nor its height.
        label->transform().localPosition = platform::Vector3(0, labelHeight, 0);
        auto* text = label->AddComponent<platform::TextRenderer>();
        text->fontSize = 0.7f;
        text->outlineWidth = 0.06f;
        text->sortingOrder = 100;
    }
}

void ReadVector3(const platform::JsonValue& json, const char* key, platform::Vector3& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_array() || it->size() != 3) return;
    // All three entries are checked before `out` is written, so [1, "a", 3] leaves the old vector
    // whole instead of half replaced.
    for (const auto& n : *it)
        if (!n.is_number()) return;
    out = platform::Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

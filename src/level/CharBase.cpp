#include "level/CharBase.h"

#include <fmt/format.h>

#include "level/FloorBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"

void CharBase::Show(int power_, FloorBase* floor) {
    SetUpDefault();
    Floor = floor;
    power = power_;
    if (TxtPower()) SetLabel(fmt::format("{}", power), platform::Color::White());
}

void CharBase::SetOrder(int order) {
    platform::Object* shown = display.Get(this);
    if (!shown) return;
    if (auto* skeleton = shown->GetComponent<platform::SkeletonRenderer>())
        skeleton->sortingOrder = order;
    else if (auto* sprite = shown->GetComponent<platform::SpriteRenderer>())
        sprite->sortingOrder = order;
}

void CharBase::SetAnim(int track, std::string_view name, bool loop, SpineBase::Callback callback,
                       SpineBase::EventCallback eventCallback, float timeScale) {
    if (SpineBase* s = Spine()) {
        s->SetAnim(track, name, loop, std::move(callback), std::move(eventCallback), timeScale);
        return;
    }
    if (callback) callback();
}

void CharBase::SetLabel(std::string_view text, platform::Color color) {
    platform::TextRenderer* label = TxtPower();
    if (!label) return;
    label->SetText(text);
    label->color = color;
}

void CharBase::BuildDisplay() {
    platform::Object* self = gameObject();
    if (!self || self->transform().Find("display")) return;
    platform::Object* shown = self->CreateChild("display");
    shown->transform().localScale = platform::Vector3(displayScale, displayScale, 1);
    shown->AddComponent<SpineBase>();
    if (!figure.empty()) {
        auto* skeleton = shown->AddComponent<platform::SkeletonAnimation>();
        skeleton->skeletonName = figure;
        skeleton->initialAnimation = animIdle;
        shown->AddComponent<platform::SkeletonRenderer>();
    } else if (!icon.empty()) {
        auto* sprite = shown->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::Load(icon);
    }
    if (showPower) {
        platform::Object* label = self->CreateChild("txtPower");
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
    for (const auto& n : *it)
        if (!n.is_number()) return;
    out = platform::Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

/*
 * Shows a text on a single label and lets a tween carry it up, with the tween's completion hiding
 * it again. Because the label is reused, Show first brings it back to its start and then swaps the
 * old tween for a new one.
 */
#include "ui/widgets/TextNotify.h"

#include "foundation/utilities/Extentions.h"
#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"
#include "platform/tween/Tweens.h"

void TextNotify::Start() {
    // Hidden until the first notice; one shown before this first frame stays.
    if (shown_) return;
    if (platform::Text* label = txt_Notify.Get(this)) label->gameObject()->SetActive(false);
}

void TextNotify::Show(std::string_view text) {
    platform::Text* label = txt_Notify.Get(this);
    if (!label) return;
    shown_ = true;
    platform::Object* notice = label->gameObject();
    if (platform::RectTransform* rt = notice->GetComponent<platform::RectTransform>())
        rt->SetAnchoredPosition({0, 0});
    notice->SetActive(true);
    label->SetText(text);
    // Killed without completing: the old completion would hide the label that was just shown.
    Extentions::CheckKillTween(tween, false);
    platform::Ref<platform::Object> target(notice);
    tween = platform::Tweens::LocalMoveY(notice->transform(), hightMore, timeDisapear)
                .OnComplete([target] {
                    // Looked up again, as the object may be gone when the rise ends.
                    if (platform::Object* o = target.Get()) o->SetActive(false);
                });
}

void TextNotify::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void TextNotify::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
    Singleton::OnDestroy();
}

#pragma once
// QuestView: one row of the quest screen: the quest's icon and text ("Kill 5 Imp"), its
// progress bar, the reward and the claim button, or the mark of a reward already taken. A
// claim marks the quest received at once and pays when the reward has flown to its counter.

#include "meta/quests/QuestSave.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "ui/widgets/Barprocess.h"
#include "ui/widgets/DisplayObjects.h"
#include "ui/widgets/ItemStackView.h"

class QuestView : public platform::Cloneable<QuestView> {
public:
    static constexpr const char* TEMPLATE_NAME = "QuestView";

    platform::ChildRef<platform::Image> icon{"Icon"};
    platform::ChildRef<platform::Text> txt_Description{"Text"};
    platform::ChildRef<Barprocess> bar{"Bar"};
    // 0: the reward was taken; 1: the reward and the claim.
    platform::ChildRef<DisplayObjects> disStatus{""};
    // 0: still to do; 1: done, the claim is lit.
    platform::ChildRef<DisplayObjects> disStatusFinish{"Open"};
    platform::ChildRef<ItemStackView> stackView{"Open/Reward"};
    platform::ChildRef<platform::Button> btn_Claim{"Open/Claim"};
    // The quest shown; it points into the player's lists, so the screen fills its rows again
    // whenever those lists are redrawn.
    QuestSave* questSave = nullptr;

    static platform::Object* BuildTemplate();

    void Show(QuestSave* quest);
    void OnClaim();

    void Awake() override;

private:
    void Show();
};

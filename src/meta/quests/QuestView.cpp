/*
 * Fills one row from a stored quest and pays out its reward on a claim. Show combines the saved
 * progress with the step in force, and takes picture and text from the definition or, for a
 * QUESTCHAR quest, from the piece itself. The row holds a bare pointer to the QuestSave, which has
 * to stay valid until another quest is shown. OnClaim marks that save at once, but the reward is
 * credited only in the flight's callback.
 */
#include "meta/quests/QuestView.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/EnemyNormal.h"
#include "meta/collection/RewardFlight.h"
#include "meta/quests/QuestData.h"
#include "platform/render/Sprites.h"
#include "services/analytics/GameFirebase.h"
#include "ui/kit/ButtonWiring.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// The search resumes behind the inserted text, so a replacement that held the token would not be
// expanded again. With 20 as the amount, "Kill [Amount] " becomes "Kill 20 ".
void ReplaceAll(std::string& text, std::string_view token, const std::string& with) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

}  // namespace

void QuestView::Awake() {
    ScreenKit::OnClick(this, btn_Claim, &QuestView::OnClaim);
}

void QuestView::Show(QuestSave* quest) {
    questSave = quest;
    Show();
}

void QuestView::Show() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!questSave || !data) return;
    const std::vector<QuestData>& definitions = data->LstQuestData();
    const LevelQuest step = questSave->lvlData(definitions);

    // Both start empty and are written even if nothing is found, because a recycled row would
    // otherwise keep the previous quest's picture and text.
    platform::Sprite picture;
    std::string text;
    if (questSave->QuestID == QuestID::QUESTCHAR) {
        const auto* piece = dynamic_cast<const CharBase*>(data->GetCharByCharID(questSave->charID));
        if (piece) {
            picture = platform::Sprites::Load(piece->Icon());
            const bool enemy = dynamic_cast<const EnemyNormal*>(piece) != nullptr;
            text = (enemy ? "Kill [Amount] " : "Get [Amount] ") + piece->NameChar();
        }
    } else if (const QuestData* quest = questSave->Data(definitions)) {
        picture = quest->Icon();
        text = quest->Description();
    }
    ReplaceAll(text, "[Amount]", fmt::format("{}", step.amount));
    if (platform::Image* image = icon.Get(this)) image->sprite = picture;
    if (platform::Text* label = txt_Description.Get(this)) label->SetText(text);
    if (Barprocess* progress = bar.Get(this)) progress->Show(questSave->Amount, step.amount);

    if (DisplayObjects* status = disStatus.Get(this)) status->Active({questSave->Received ? 0 : 1});
    // What follows lies inside the part just hidden for a taken reward, so it need not be filled.
    if (questSave->Received) return;
    if (ItemStackView* reward = stackView.Get(this)) reward->Show(step.reward);
    if (DisplayObjects* finish = disStatusFinish.Get(this))
        finish->Active({questSave->FinishQuest(definitions) ? 1 : 0});
}

void QuestView::OnClaim() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!questSave || !data) return;
    if (!questSave->FinishQuest(data->LstQuestData()) || questSave->Received) return;
    // Marked before the flight starts, so a second tap while it is under way fails the check above
    // and the reward is paid once.
    questSave->Received = true;
    // Copied, and captured by value below, because the daily list may be redrawn before the
    // callback runs.
    const ItemStack reward = questSave->lvlData(data->LstQuestData()).reward;
    Show();
    // Comes after the mark, so that the badge no longer counts this quest when it looks again.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    platform::Object* from = icon.Get(this) ? icon.Get(this)->gameObject() : gameObject();
    RewardFlight::FromElement(reward, from, [reward] {
        if (DataManager* manager = SceneLookup::Find<DataManager>())
            manager->PlayerData().AddItem(reward);
        GameFirebase::LogEvent(GameEvent::Create("coin_earn")
                                   .Add("value", reward.Amount())
                                   .Add("position", "quest_panel"));
    });
}

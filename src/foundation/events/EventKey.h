#pragma once
// The game's events: small value records raised on the game's bus, each copied into every
// handler call. Fields are in the order the raisers fill them.

#include "data/CharID.h"
#include "data/ItemID.h"
#include "foundation/events/EventDispatcher.h"
#include "meta/castle/CastleRoomS.h"
#include "meta/quests/QuestID.h"
#include "platform/core/Ref.h"

class FloorEnemy;

namespace Tarvo::Base::Events {

struct EventKey {
    EventKey() = delete;

    // Start-up has finished loading.
    struct LoadFinal : IEventArgs {};

    // An item amount changed: the amount after the change, and the change (signed as given to
    // an add; for a removal, the amount spent as a positive number).
    struct IteamChange : IEventArgs {
        ItemID itemID = ItemID::NONE;
        int curAmount = 0;
        int changeAmount = 0;
        IteamChange() = default;
        IteamChange(ItemID itemID_, int curAmount_, int changeAmount_)
            : itemID(itemID_), curAmount(curAmount_), changeAmount(changeAmount_) {}
    };

    // A level has been built: its number and the piece kind that is its goal.
    struct LoadLevel : IEventArgs {
        int level = 0;
        CharID charCodition = CharID::NONE;
        LoadLevel() = default;
        LoadLevel(int level_, CharID charCodition_) : level(level_), charCodition(charCodition_) {}
    };

    // Progress toward a quest; charID names the piece kind for QUESTCHAR quests.
    struct QuestEvent : IEventArgs {
        ::QuestID QuestID = ::QuestID::NONE;
        int Amount = 0;
        CharID charID = CharID::NONE;
        QuestEvent() = default;
        QuestEvent(::QuestID questID_, int amount_, CharID charID_)
            : QuestID(questID_), Amount(amount_), charID(charID_) {}
    };

    // The list or state of the quests changed.
    struct QuestUpdate : IEventArgs {};

    // The free spin was used (false) or a new one is available (true).
    struct SpinChange : IEventArgs {
        bool GetNew = false;
        SpinChange() = default;
        explicit SpinChange(bool getNew_) : GetNew(getNew_) {}
    };

    // The hero has been placed onto a floor.
    struct EventChangeFloor : IEventArgs {};

    // The level ended: won (true) or lost (false).
    struct EventResultGame : IEventArgs {
        bool Result = false;
        EventResultGame() = default;
        explicit EventResultGame(bool result_) : Result(result_) {}
    };

    // The worn hero skin changed.
    struct EventSkinChange : IEventArgs {
        ItemID IDBefor = ItemID::NONE;
        ItemID IDAfter = ItemID::NONE;
        EventSkinChange() = default;
        EventSkinChange(ItemID idBefor_, ItemID idAfter_) : IDBefor(idBefor_), IDAfter(idAfter_) {}
    };

    // The worn armor changed.
    struct EventArmorChange : IEventArgs {
        ItemID IDBefor = ItemID::NONE;
        ItemID IDAfter = ItemID::NONE;
        EventArmorChange() = default;
        EventArmorChange(ItemID idBefor_, ItemID idAfter_) : IDBefor(idBefor_), IDAfter(idAfter_) {}
    };

    // The opening camera review of a level starts (true) or has ended (false).
    struct EventReviewLevel : IEventArgs {
        bool Status = false;
        EventReviewLevel() = default;
        explicit EventReviewLevel(bool status_) : Status(status_) {}
    };

    // The hero has taken damage.
    struct EventGetDame : IEventArgs {};

    // The level camera's orthographic size was set to targetSize.
    struct CameraSizeChanged : IEventArgs {
        float targetSize = 0;
        CameraSizeChanged() = default;
        explicit CameraSizeChanged(float targetSize_) : targetSize(targetSize_) {}
    };

    // A floor (or a tower's last floor) was cleared and the hero can act again.
    struct EventClearFloor : IEventArgs {};

    // Drag state of the hero: held over the given enemy floor (or none), or released.
    struct EventHeroTourch : IEventArgs {
        bool IsHolding = false;
        platform::Ref<FloorEnemy> floorEnemy;
        EventHeroTourch() = default;
        EventHeroTourch(bool isHolding_, platform::Ref<FloorEnemy> floorEnemy_)
            : IsHolding(isHolding_), floorEnemy(floorEnemy_) {}
    };

    // A castle room's saved state was added or replaced.
    struct EventCastleChange : IEventArgs {
        CastleRoomS RoomS;
        EventCastleChange() = default;
        explicit EventCastleChange(CastleRoomS roomS_) : RoomS(roomS_) {}
    };

    // A stored counter that analytics keeps as a user property has a new value (the coin
    // totals, the level reached). The name is a literal of the raiser.
    struct UserPropertyChange : IEventArgs {
        const char* name = "";
        int value = 0;
        UserPropertyChange() = default;
        UserPropertyChange(const char* name_, int value_) : name(name_), value(value_) {}
    };
};

}  // namespace Tarvo::Base::Events

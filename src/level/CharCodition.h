#pragma once
// CharCodition: a lock (a chain) on a floor. While it stands the floor cannot be chosen. Once
// an item of kind idCodtion is on its way the lock leaves its floor's pieces (the floor opens
// and no other item picks it); it vanishes with the item when its unlock animation ends.

#include "level/CharBase.h"
#include "ui/common/RunningTween.h"

class CharCodition : public PieceClass<CharCodition, CharBase> {
public:
    CharCodition() { showPower = false; }

    platform::ChildRef<platform::Transform> posTarget{"display"};
    ::CharID idCodtion = ::CharID::KEY;
    std::string animUnLock = "unlock";
    std::string soundUnLock = "sounds/unlock";
    float timeFly = 1;
    platform::Ref<CharBase> charCodition;  // the item flying in

    platform::Transform* PosTarget() const { return posTarget.Get(this); }
    ::CharID IDCodition() const { return idCodtion; }
    void SetUpDefault() override;
    void GetCharCodition(CharBase* charItem);
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("idCodtion", idCodtion);
        v("animUnLock", animUnLock);
        v("soundUnLock", soundUnLock);
    }

private:
    Vesko::Engine::UI::RunningTween tween;
};

#pragma once
// CharSelect (the drop board): a piece the finger drags. Picked up it grows a little; let go
// over a castle with room it joins the castle (and stays on its slot), anywhere else it goes
// back to where it last stood.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ITrigger2DListener.h"

class Castle;

class CharSelect : public platform::Cloneable<CharSelect>, public platform::ITrigger2DListener {
public:
    static constexpr float SELECT_SCALE = 1.25f;

    // ---- run time ----
    platform::Vector3 defaultcharPos;  // home: where it goes back to
    bool isSelect = false;
    bool IsSelect = false;
    bool isCollidingCastle = false;
    bool IsCollidingCastle = false;
    bool mouseUp = false;
    platform::Vector3 mousePos;

    Castle* Touching() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;

private:
    void BackHome();
    void JoinTouchedCastle();

    platform::Ref<Castle> touching;
};

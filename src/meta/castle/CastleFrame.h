#pragma once
// CastleFrame: the castle's screen over the castle: the back button, which goes home through
// the scene loader (the coin and key counters above it are the collection's). Its template is built
// once by BuildTemplate() and kept in the template store under TEMPLATE_NAME.

#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class CastleFrame : public platform::Cloneable<CastleFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "CastleFrame";

    platform::ChildRef<platform::Button> btn_Back{"btn_Back"};

    static void Register();
    static platform::Object* BuildTemplate();

    void Init(FrameManager* manager) override;
    // Back to the home scene.
    void OnClickBack();
};

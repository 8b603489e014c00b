#pragma once
// ExampleFrame: the framework's reference frame, shown in the platform demo and used by the
// tests: a dimmed screen with a panel that slides and grows in when shown and shrinks away
// when hidden, a title, a line that counts how often it was opened, and two close buttons.
// Its template is built once by BuildTemplate() and kept in the template store under
// TEMPLATE_NAME; a scene lists it with FrameManager::AddFrameTemplate(TEMPLATE_NAME).

#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class ExampleFrame : public platform::Cloneable<ExampleFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "ExampleFrame";
    // Seconds of the show and hide animations (their first, longest transitions).
    static constexpr float SHOW_TIME = 0.45f;
    static constexpr float HIDE_TIME = 0.3f;

    platform::ChildRef<platform::Text> txt_Count{"Panel/Count"};
    int openCount = 0;

    // Registers the template builder with the template store (once; later calls do nothing).
    static void Register();
    // Builds the template (inactive, so a copy stays hidden until shown).
    static platform::Object* BuildTemplate();

    void OnShow(std::function<void()> onCompleted, bool instant) override;
};

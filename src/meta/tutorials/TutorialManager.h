#pragma once
// TutorialManager: shows one tutorial at a time, copied from its catalogue of templates, on a
// canvas of its own in front of the level camera on the "Tutorial" sorting layer. The shop
// buttons ask it whether a tutorial is showing. It makes itself from its template the first
// time a level asks for it.

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonResource.h"
#include "meta/tutorials/TutorialID.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"

class Tutorial;
namespace platform {
class Canvas;
class Object;
class Transform;
}  // namespace platform

class TutorialManager
    : public platform::Cloneable<TutorialManager, SingletonResource<TutorialManager>> {
public:
    static constexpr std::string_view SORTING_LAYER_NAME = "Tutorial";
    static constexpr int SORTING_Order = 0;
    // How long a completed tutorial stays before its object goes (real seconds).
    static constexpr float DESTROY_DELAY = 2;

    platform::ChildRef<platform::Canvas> canvas{"Canvas"};
    std::vector<platform::Ref<Tutorial>> tutorials;  // the catalogue: templates
    platform::ChildRef<platform::Transform> root{"Canvas/Root"};

    // Registers the manager's template (with the catalogue) with the running engine.
    static void Register();
    static platform::Object* BuildTemplate();
    // The manager when a scene holds one or its template is registered; silent otherwise.
    static TutorialManager* Find();

    bool HasTutorial() const { return static_cast<bool>(curTutorial); }
    Tutorial* Current() const { return curTutorial.Get(); }
    TutorialID CurTutorial() const;

    // Shows the tutorial `tutorialID` in place of any other; `onCompleted` (may be empty) runs
    // when the player has done what it teaches.
    void ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted);
    // Ends the current tutorial at once, if any.
    void Clear();
    // The canvas draws in front of the main camera on the tutorial layer.
    void SetUpCanvas();

protected:
    void OnAwake() override;

private:
    void Completed(const std::function<void()>& onCompleted);

    platform::Ref<Tutorial> curTutorial;
};

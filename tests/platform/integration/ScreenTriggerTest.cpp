// Colliders on screen elements: a moving pointer element meets the field it passes over by
// trigger, as the spin wheel's pointer and the win screen's arrow do, and never meets world
// colliders at the same coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ITrigger2DListener.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"

using namespace platform;

namespace {

class Field : public Cloneable<Field>, public ITrigger2DListener {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        log->push_back("enter " + other->gameObject()->name);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        log->push_back("exit " + other->gameObject()->name);
    }
};

constexpr int kCanvasSpace = 1;

BoxCollider2D* ElementWithCollider(Object* parent, const std::string& name, Vector2 at,
                                   Vector2 size) {
    Object* o = parent->CreateChild(name);
    RectTransform* rt = RectTransform::Of(o);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;  // canvas units, the element's own local space
    box->space = kCanvasSpace;
    return box;
}

}  // namespace

TEST(ScreenTriggers, APointerSlidingAcrossAFieldEntersAndLeavesOnce) {
    Harness h;
    Screen::SetSize(540, 960);
    Object* canvasObject = h.scene().Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    std::vector<std::string> log;

    BoxCollider2D* field = ElementWithCollider(canvasObject, "field", {0, 0}, {200, 100});
    field->gameObject()->AddComponent<Field>()->log = &log;
    BoxCollider2D* pointer = ElementWithCollider(canvasObject, "pointer", {-400, 0}, {20, 20});
    pointer->isTrigger = true;

    // A world collider where the field's pixels would be, in the world space: never met.
    Object* world = h.scene().Create("world");
    world->AddComponent<BoxCollider2D>()->size = {2000, 2000};
    world->AddComponent<Field>()->log = &log;

    RectTransform* rt = RectTransform::Of(pointer->gameObject());
    for (int x = -400; x <= 400; x += 20) {
        rt->SetAnchoredPosition({static_cast<float>(x), 0});
        h.RunFrames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter pointer", "exit pointer"}));
}

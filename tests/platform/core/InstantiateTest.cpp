// Templates and Instantiate: deep, independent copies whose inner references point into the copy.
#include <gtest/gtest.h>

#include "platform/core/ChildRef.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"

using namespace platform;

namespace {

class Body : public Cloneable<Body> {
public:
    int power = 1;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

// Points at a part of its own tree (by path) and at an outside object (by Ref).
class Owner : public Cloneable<Owner> {
public:
    // The path is resolved from the component passed to Get, so the same text finds the template's
    // body in the template and the copy's body in a copy.
    ChildRef<Body> body{"display/body"};
    Ref<Object> outside;
    // Stays -1 if Awake finds no body. A 7 proves that the child already existed, with its fields
    // copied, when the parent woke.
    int bodyPowerAtAwake = -1;
    void Awake() override {
        if (Body* b = body.Get(this)) bodyPowerAtAwake = b->power;
    }
};

// Builds piece/display/body with values that differ from the defaults, such as power 7 instead of
// 1, so a copy that loses one of them is noticed.
Object* MakeTemplate() {
    Object* t = Templates::Create("piece");
    t->tag = "Enemy";
    t->layer = 5;
    t->AddComponent<Owner>();
    Object* display = t->CreateChild("display");
    Object* body = display->CreateChild("body");
    body->AddComponent<Body>()->power = 7;
    body->transform().localPosition = {1, 2, 0};
    return t;
}

}  // namespace

TEST(Instantiate, MakesIndependentCopiesWithReferencesIntoTheCopy) {
    Harness h;
    Object* templ = MakeTemplate();
    Object* outside = h.scene().Create("outside");
    // Set on the template before copying, so the copies take it over. The target lies outside the
    // template's tree and has no counterpart in a copy.
    templ->GetComponent<Owner>()->outside = outside;

    Object* a = Instantiate(templ);
    Object* b = Instantiate(templ);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag, "Enemy");
    EXPECT_EQ(a->layer, 5);

    Owner* ownerA = a->GetComponent<Owner>();
    Body* bodyA = ownerA->body.Get(ownerA);
    ASSERT_NE(bodyA, nullptr);
    EXPECT_EQ(bodyA->gameObject()->transform().root(), &a->transform()) << "points into the copy";
    EXPECT_EQ(ownerA->bodyPowerAtAwake, 7) << "Awake runs once the whole copy exists";
    EXPECT_EQ(ownerA->outside.Get(), outside) << "outside references are kept";
    EXPECT_EQ(bodyA->gameObject()->transform().localPosition, Vector3(1, 2, 0));

    // Writing 99 into the first copy must leave 7 in both the second copy and the template, which
    // shows that the three share no component.
    bodyA->power = 99;
    Body* bodyB = b->GetComponent<Owner>()->body.Get(b->GetComponent<Owner>());
    EXPECT_EQ(bodyB->power, 7);
    EXPECT_EQ(templ->transform().Find("display/body")->gameObject()->GetComponent<Body>()->power,
              7);
    EXPECT_EQ(bodyA->awakeCount, 1);
}

TEST(Instantiate, TemplatesAreNeverUpdatedNorWoken) {
    Harness h;
    Object* templ = MakeTemplate();
    h.RunFrames(3);
    Body* tb = templ->transform().Find("display/body")->gameObject()->GetComponent<Body>();
    EXPECT_EQ(tb->awakeCount, 0);
    EXPECT_FALSE(templ->activeInHierarchy());
    EXPECT_EQ(h.engine().FindFirstObjectOfType<Body>(), nullptr)
        << "templates are outside every scene";
}

TEST(Instantiate, CopyUnderAParentKeepsLocalValuesAndInactiveState) {
    Harness h;
    Object* templ = MakeTemplate();
    templ->transform().localPosition = {3, 0, 0};
    // The template's own active flag is copied too, so the copy starts inactive even under an
    // active parent.
    templ->SetActive(false);
    Object* parent = h.scene().Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    Object* copy = Instantiate(templ, &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // The local x of 3 is kept and the parent's 10 is added, giving 13. Keeping the world position
    // instead would give 3.
    EXPECT_FLOAT_EQ(copy->transform().GetPosition().x, 13);
    EXPECT_FALSE(copy->activeSelf());
    Body* body = copy->transform().Find("display/body")->gameObject()->GetComponent<Body>();
    EXPECT_EQ(body->awakeCount, 0) << "an inactive copy does not wake";
    copy->SetActive(true);
    // Waking was only put off: the first activation reaches the nested body as well, and does so
    // once.
    EXPECT_EQ(body->awakeCount, 1);
}

TEST(Instantiate, ComponentOverloadReturnsTheMatchingComponent) {
    Harness h;
    Object* templ = MakeTemplate();
    Body* tb = templ->transform().Find("display/body")->gameObject()->GetComponent<Body>();
    // Given a component deep in the tree, the call returns its counterpart in the copy. The power
    // of 7 shows it was copied, not newly made with the default 1.
    Body* copy = Instantiate(tb);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tb);
    EXPECT_EQ(copy->power, 7);
}

TEST(Templates, NamedBuildersRunOnceOnFirstUse) {
    Harness h;
    int built = 0;
    Templates::RegisterBuilder("tower", [&] {
        ++built;
        return Templates::Create("tower");
    });
    EXPECT_TRUE(Templates::Has("tower"));
    Object* first = Templates::Get("tower");
    Object* second = Templates::Get("tower");
    // The first Get runs the builder and the result is kept, so the second Get returns the same
    // object and the count stays at 1.
    EXPECT_EQ(first, second);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Templates::Get("unknown"), nullptr);
}

#pragma once
// CharBase: every piece that stands on a floor (enemies, weapons, traps, items, chests, goals,
// locks and the hero). A piece template file gives its kind, texts, pictures and figure; the
// floor that creates the piece gives its number with Show.
//
// Object tree of a piece (made by BuildDisplay when the template is read):
//   <piece>            the CharBase subclass
//     display          SkeletonAnimation + SkeletonRenderer + the piece's SpineBase kind, or
//                      a SpriteRenderer with the icon when the piece has no figure
//     txtPower         TextRenderer with the number (pieces that show one)

#include <string>

#include "data/CharTemplate.h"
#include "level/SpineBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/render/TextRenderer.h"
#include "platform/system/JsonFwd.h"

class FloorBase;

class CharBase : public CharTemplate {
public:
    // ---- authored ----
    std::string icon;   // picture for lists and the library ("sprites/icons/E_Bua.svg")
    std::string image;  // larger picture; the icon when empty
    std::string nameChar;
    std::string description;
    int lvlUnLock = 0;
    ::CharID charID = ::CharID::NONE;
    std::string figure;  // skeleton name; empty: the icon is drawn instead
    std::string animIdle = "idle";
    bool showPower = true;     // whether the piece has a number label
    float labelHeight = 1.8f;  // label position above the piece's origin
    float displayScale = 1;    // size of the figure or icon

    platform::ChildRef<platform::Object> display{"display"};
    platform::ChildRef<SpineBase> spine{"display"};
    platform::ChildRef<platform::TextRenderer> txtPower{"txtPower"};

    // ---- run time ----
    int power = 0;
    platform::Ref<FloorBase> Floor;

    virtual const std::string& Icon() const { return icon; }
    virtual const std::string& Image() const { return image.empty() ? icon : image; }
    virtual const std::string& NameChar() const { return nameChar; }
    virtual const std::string& Description() const { return description; }
    int LvlUnLock() const override { return lvlUnLock; }
    ::CharID CharID() const override { return charID; }
    virtual int Power() const { return power; }
    platform::TextRenderer* TxtPower() const { return txtPower.Get(this); }
    SpineBase* Spine() const { return spine.Get(this); }

    virtual void Show(int power, FloorBase* floor);
    virtual void SetUpDefault() {}
    // Drawing order of the display (floors pass the piece's index).
    void SetOrder(int order);

    // Plays an animation on the display's figure and returns its length (callbacks at once,
    // and 0, without one).
    float SetAnim(int track, std::string_view name, bool loop,
                  SpineBase::Callback callback = nullptr,
                  SpineBase::EventCallback eventCallback = nullptr, float timeScale = 1);
    void SetLabel(std::string_view text, platform::Color color);

    template <class V>
    void Fields(V& v) {
        v("charID", charID);
        v("lvlUnLock", lvlUnLock);
        v("nameChar", nameChar);
        v("description", description);
        v("icon", icon);
        v("image", image);
        v("figure", figure);
        v("animIdle", animIdle);
        v("showPower", showPower);
        v("labelHeight", labelHeight);
        v("displayScale", displayScale);
    }

protected:
    CharBase() = default;
    CharBase(const CharBase&) = default;
    // Reads what Fields cannot (vectors, companion components); nothing by default.
    virtual void ReadMore(const platform::JsonValue& /*json*/, std::string_view /*source*/) {}
    // Builds the display and label children of a template object (once; later calls do
    // nothing).
    void BuildDisplay();
    // Puts the piece's kind of animation component on its display: a plain SpineBase here.
    virtual SpineBase* AddSpine(platform::Object* shown);
};

// Gives a piece class its template reading: the class's Fields from the file, then the
// display. Every concrete piece class derives through it:
//   class EnemyNormal : public PieceClass<EnemyNormal, CharBase> { ... Fields(V&) ... };
// The reading is defined and instantiated once per class where the classes are registered
// (PieceClasses.cpp), so the headers of the pieces need not carry the JSON reader.
template <class D, class B>
class PieceClass : public platform::Cloneable<D, B> {
public:
    void ReadTemplate(const platform::JsonValue& json, std::string_view source) override;
};

// Reads an optional [x, y, z] array; `out` is kept when the key is missing or malformed.
void ReadVector3(const platform::JsonValue& json, const char* key, platform::Vector3& out);

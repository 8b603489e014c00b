/*
 * Turns the JSON text of a figure into a SkeletonData, checking it on the way. Read() parses the
 * text and hands the tree to a Reader, which fills the data section by section: bones, slots,
 * skins, then animations, since each section refers by name to earlier ones. Names become indices
 * or ids as they are read. The helpers carry the path of the element in hand, so the first problem
 * can be thrown with its exact place; Read() catches it, drops the half-filled figure and returns
 * null with a message.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// Thrown only inside this file, to stop at the first problem; Read() turns it into `error`.
struct BadElement {
    // Where the problem is, written as keys and indices from the root, for example
    // "bones[2].parent".
    std::string path;
    std::string problem;
};

// Marked noreturn because callers rely on it: code after a failed check uses the value as valid,
// and ReadCurve() has a branch that ends here without returning a curve.
[[noreturn]] void Fail(const std::string& path, std::string problem) {
    throw BadElement{path, std::move(problem)};
}

// An empty path gives the key alone, so no path starts with a dot.
std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Item(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

const char* TypeName(const JsonValue& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}

const JsonValue& ExpectObject(const JsonValue& v, const std::string& path) {
    if (!v.is_object()) Fail(path, fmt::format("expected an object, found {}", TypeName(v)));
    return v;
}

const JsonValue& ExpectArray(const JsonValue& v, const std::string& path) {
    if (!v.is_array()) Fail(path, fmt::format("expected an array, found {}", TypeName(v)));
    return v;
}

// Null means the key is absent. A key written with the value null still gives a pointer, and each
// caller decides what that means. The pointer leads into the parsed tree, so it lasts only as long
// as the tree does.
const JsonValue* Field(const JsonValue& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback covers a missing key only; an explicit null is an error here, unlike in
// OptionalString().
float Number(const JsonValue& object, std::string_view key, const std::string& path,
             float fallback) {
    const JsonValue* v = Field(object, key);
    if (!v) return fallback;
    if (!v->is_number())
        Fail(Child(path, key), fmt::format("expected a number, found {}", TypeName(*v)));
    double d = v->get<double>();
    // Checked as a double, before narrowing: 1e30 is well below the largest float (about 3.4e38),
    // so the cast below cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) Fail(Child(path, key), "number out of range");
    return static_cast<float>(d);
}

// A missing key and an explicit null both give nullopt, while an empty string is returned as it
// is. Callers that treat "" as none have to test for it themselves.
std::optional<std::string> OptionalString(const JsonValue& object, std::string_view key,
                                          const std::string& path) {
    const JsonValue* v = Field(object, key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string())
        Fail(Child(path, key), fmt::format("expected a string, found {}", TypeName(*v)));
    return v->get<std::string>();
}

std::string RequiredName(const JsonValue& object, const std::string& path) {
    std::optional<std::string> name = OptionalString(object, "name", path);
    if (!name || name->empty()) Fail(Child(path, "name"), "a non-empty name is required");
    return *name;
}

// "rrggbb" or "rrggbbaa", with or without a leading '#'.
Color ParseColor(const JsonValue& v, const std::string& path) {
    if (!v.is_string()) Fail(path, fmt::format("expected a colour string, found {}", TypeName(v)));
    std::string_view text = v.get_ref<const std::string&>();
    // Only the view is shortened, so "#ff8000" is parsed as "ff8000" while the message below
    // quotes the text without its '#'.
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    Color color;
    if (!Color::TryParseHex(text, color))
        Fail(path, fmt::format("'{}' is not a colour (rrggbb or rrggbbaa)", text));
    return color;
}

// White stands for a missing key only. A null is passed on to ParseColor(), which rejects it as
// not a string.
Color OptionalColor(const JsonValue& object, std::string_view key, const std::string& path) {
    const JsonValue* v = Field(object, key);
    return v ? ParseColor(*v, Child(path, key)) : Color::White();
}

// Fills one SkeletonData in a single pass. It keeps a little state between methods: the picture
// folder, set before the skins are read, and the latest key time of the animation being read.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    // The order of the sections is fixed here and does not depend on their order in the file.
    // Slots look up bones, skins look up slots, and animations look up both, so moving a call
    // earlier would make valid names fail as unknown.
    void ReadAll(const JsonValue& root) {
        ExpectObject(root, "(root)");
        if (const JsonValue* skeleton = Field(root, "skeleton")) {
            ExpectObject(*skeleton, "skeleton");
            // Has to be known before ReadSkins(), since ReadRegion() puts it in front of each
            // picture path as it goes.
            if (auto images = OptionalString(*skeleton, "images", "skeleton")) images_ = *images;
        }
        if (const JsonValue* bones = Field(root, "bones")) ReadBones(*bones);
        if (const JsonValue* slots = Field(root, "slots")) ReadSlots(*slots);
        if (const JsonValue* skins = Field(root, "skins")) ReadSkins(*skins);
        // Slots are read before skins, so whether a skin has their set-up attachment can only be
        // checked now.
        for (SlotData& slot : data_.slots)
            if (slot.attachment >= 0)
                WarnIfNowhere(slot.index, slot.attachment,
                              Child(Item("slots", slot.index), "attachment"));
        if (const JsonValue* animations = Field(root, "animations")) ReadAnimations(*animations);
        // Every user poses bones and draws slots: a figure with neither is no figure (a ragdoll
        // is made of its bones).
        if (data_.bones.empty()) Fail("bones", "a figure needs at least one bone");
        if (data_.slots.empty()) Fail("slots", "a figure needs at least one slot to draw");
    }

private:
    void ReadBones(const JsonValue& list) {
        ExpectArray(list, "bones");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Item("bones", i);
            const JsonValue& b = ExpectObject(list[i], path);
            BoneData bone;
            bone.name = RequiredName(b, path);
            // The list holds only the bones before this one, as the bone is pushed at the end of
            // the loop body. That makes this a check for duplicates, and it also means the parent
            // lookup below cannot find the bone itself.
            if (data_.FindBone(bone.name))
                Fail(Child(path, "name"), fmt::format("a second bone named '{}'", bone.name));
            bone.index = static_cast<int>(i);
            // A missing or null parent leaves -1, a root; an empty string is looked up as a name
            // and fails. With "hip" then "leg" whose parent is "hip", the leg gets parent 0.
            // Written the other way round, it fails at bones[0].parent, which keeps parents ahead
            // of their children.
            if (auto parent = OptionalString(b, "parent", path)) {
                bone.parent = data_.FindBoneIndex(*parent);
                if (bone.parent < 0)
                    Fail(Child(path, "parent"),
                         fmt::format("no bone named '{}' comes before it", *parent));
            }
            bone.x = Number(b, "x", path, 0);
            bone.y = Number(b, "y", path, 0);
            bone.rotation = Number(b, "rotation", path, 0);
            bone.scaleX = Number(b, "scaleX", path, 1);
            bone.scaleY = Number(b, "scaleY", path, 1);
            bone.length = Number(b, "length", path, 0);
            // Zero is accepted and is also the default. Scales have no such check, so a negative
            // scale passes.
            if (bone.length < 0) Fail(Child(path, "length"), "a length cannot be negative");
            data_.bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const JsonValue& list) {
        ExpectArray(list, "slots");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Item("slots", i);
            const JsonValue& s = ExpectObject(list[i], path);
            SlotData slot;
            slot.name = RequiredName(s, path);
            if (data_.FindSlot(slot.name))
                Fail(Child(path, "name"), fmt::format("a second slot named '{}'", slot.name));
            // The position in the file becomes both the index used by timelines and skins and the
            // set-up draw order, so reordering slots in the file changes what covers what.
            slot.index = static_cast<int>(i);
            std::optional<std::string> bone = OptionalString(s, "bone", path);
            if (!bone) Fail(Child(path, "bone"), "a slot needs a bone");
            slot.bone = data_.FindBoneIndex(*bone);
            if (slot.bone < 0) Fail(Child(path, "bone"), fmt::format("no bone named '{}'", *bone));
            // Missing, null and "" all leave the slot at -1, with nothing attached in the set-up
            // pose. Any other name is interned here, before the skins are read, so the skins later
            // find the same id.
            if (auto attachment = OptionalString(s, "attachment", path);
                attachment && !attachment->empty())
                slot.attachment = data_.InternAttachmentName(*attachment);
            slot.color = OptionalColor(s, "color", path);
            data_.slots.push_back(std::move(slot));
        }
    }

    // Expects objects nested three deep: skin name, then slot name, then attachment name. An
    // attachment is stored under its slot index and name id, which is how the same name can mean a
    // different picture in another skin or slot.
    void ReadSkins(const JsonValue& skins) {
        ExpectObject(skins, "skins");
        for (const auto& [skinName, slots] : skins.items()) {
            std::string path = Child("skins", skinName);
            if (skinName.empty()) Fail(path, "a skin needs a name");
            // The skin with the default name fills the member that already exists, so it is never
            // listed in data_.skins and FindSkin() can test it separately.
            bool isDefault = skinName == data_.defaultSkin.name();
            if (!isDefault) data_.skins.emplace_back(skinName);
            // The reference into data_.skins holds only until the next emplace_back, which may
            // move the list, so it is taken afresh for each skin.
            Skin& skin = isDefault ? data_.defaultSkin : data_.skins.back();
            ExpectObject(slots, path);
            for (const auto& [slotName, attachments] : slots.items()) {
                std::string slotPath = Child(path, slotName);
                int slotIndex = data_.FindSlotIndex(slotName);
                if (slotIndex < 0) Fail(slotPath, fmt::format("no slot named '{}'", slotName));
                ExpectObject(attachments, slotPath);
                for (const auto& [attachmentName, a] : attachments.items()) {
                    std::string attachmentPath = Child(slotPath, attachmentName);
                    if (attachmentName.empty()) Fail(attachmentPath, "an attachment needs a name");
                    skin.SetAttachment(slotIndex, data_.InternAttachmentName(attachmentName),
                                       ReadRegion(a, attachmentName, attachmentPath));
                }
            }
        }
    }

    RegionAttachment ReadRegion(const JsonValue& a, const std::string& name,
                                const std::string& path) {
        ExpectObject(a, path);
        std::string type = OptionalString(a, "type", path).value_or("region");
        if (type != "region")
            Fail(Child(path, "type"), fmt::format("unknown attachment type '{}'", type));
        RegionAttachment region;
        region.name = name;
        // Without a "path" the attachment's own name serves as the picture name. An explicit empty
        // path does not fall back to it and is an error.
        std::string picture = OptionalString(a, "path", path).value_or(name);
        if (picture.empty()) Fail(Child(path, "path"), "an empty picture path");
        if (!images_.empty()) picture = images_ + "/" + picture;
        // With images "hero", the name "arm" becomes "hero/arm.svg", and "arm.svg" gives the same
        // path. The size test must come first: on a shorter string size() - 4 would wrap round and
        // compare() would throw. The match is case-sensitive, so "arm.SVG" gets a second ending.
        if (picture.size() < 4 || picture.compare(picture.size() - 4, 4, ".svg") != 0)
            picture += ".svg";
        region.path = std::move(picture);
        region.x = Number(a, "x", path, 0);
        region.y = Number(a, "y", path, 0);
        region.rotation = Number(a, "rotation", path, 0);
        region.scaleX = Number(a, "scaleX", path, 1);
        region.scaleY = Number(a, "scaleY", path, 1);
        region.width = Number(a, "width", path, 1);
        region.height = Number(a, "height", path, 1);
        // A size of zero passes; mirroring a picture is done with a negative scale instead.
        if (region.width < 0) Fail(Child(path, "width"), "a size cannot be negative");
        if (region.height < 0) Fail(Child(path, "height"), "a size cannot be negative");
        region.pivot = {Number(a, "pivotX", path, 0.5f), Number(a, "pivotY", path, 0.5f)};
        region.color = OptionalColor(a, "color", path);
        // Comes last, once the position, size, scale and pivot have their final values; a field
        // changed after this would need another call.
        region.UpdateOffset();
        return region;
    }

    void ReadAnimations(const JsonValue& animations) {
        ExpectObject(animations, "animations");
        for (const auto& [name, a] : animations.items()) {
            std::string path = Child("animations", name);
            if (name.empty()) Fail(path, "an animation needs a name");
            ExpectObject(a, path);
            Animation animation;
            animation.name = name;
            // Reset for each animation; otherwise a long one would lengthen the default duration
            // of those read after it, or make their stated duration fail.
            lastKeyTime_ = 0;
            if (const JsonValue* bones = Field(a, "bones"))
                ReadBoneTimelines(*bones, Child(path, "bones"), animation);
            if (const JsonValue* slots = Field(a, "slots"))
                ReadSlotTimelines(*slots, Child(path, "slots"), animation);
            if (const JsonValue* events = Field(a, "events"))
                ReadEvents(*events, Child(path, "events"), animation);
            // Read after the timelines because they raise lastKeyTime_. With a last key at 1.5, a
            // missing duration gives 1.5, 2 is kept and leaves a tail without keys, and 1 fails.
            // An animation without keys or a duration gets 0.
            animation.duration = Number(a, "duration", path, lastKeyTime_);
            if (animation.duration < lastKeyTime_)
                Fail(Child(path, "duration"),
                     fmt::format("shorter than its last key at {}", lastKeyTime_));
            data_.animations.push_back(std::move(animation));
        }
    }

    void ReadBoneTimelines(const JsonValue& bones, const std::string& path, Animation& animation) {
        ExpectObject(bones, path);
        for (const auto& [boneName, timelines] : bones.items()) {
            std::string bonePath = Child(path, boneName);
            int bone = data_.FindBoneIndex(boneName);
            if (bone < 0) Fail(bonePath, fmt::format("no bone named '{}'", boneName));
            ExpectObject(timelines, bonePath);
            for (const auto& [type, keys] : timelines.items()) {
                CurveTimeline timeline;
                // Here the target is a bone index, but for a Color timeline it is a slot index, so
                // `kind` has to be looked at before `target` is used.
                timeline.target = bone;
                std::string keysPath = Child(bonePath, type);
                if (type == "rotate")
                    timeline.kind = CurveTimeline::Kind::Rotate;
                else if (type == "translate")
                    timeline.kind = CurveTimeline::Kind::Translate;
                else if (type == "scale")
                    timeline.kind = CurveTimeline::Kind::Scale;
                else
                    Fail(keysPath,
                         fmt::format("unknown bone timeline '{}' (rotate, translate or scale)",
                                     type));
                ReadCurveKeys(keys, keysPath, timeline);
                animation.curves.push_back(std::move(timeline));
            }
        }
    }

    void ReadSlotTimelines(const JsonValue& slots, const std::string& path, Animation& animation) {
        ExpectObject(slots, path);
        for (const auto& [slotName, timelines] : slots.items()) {
            std::string slotPath = Child(path, slotName);
            int slot = data_.FindSlotIndex(slotName);
            if (slot < 0) Fail(slotPath, fmt::format("no slot named '{}'", slotName));
            ExpectObject(timelines, slotPath);
            // Colour keys join the bone curves in animation.curves, as they share the reading of
            // times and easing. Attachment keys hold a name id instead of numbers, so they have a
            // list of their own.
            for (const auto& [type, keys] : timelines.items()) {
                std::string keysPath = Child(slotPath, type);
                if (type == "color") {
                    CurveTimeline timeline;
                    timeline.kind = CurveTimeline::Kind::Color;
                    timeline.target = slot;
                    ReadCurveKeys(keys, keysPath, timeline);
                    animation.curves.push_back(std::move(timeline));
                } else if (type == "attachment") {
                    animation.attachments.push_back(ReadAttachmentKeys(keys, keysPath, slot));
                } else {
                    Fail(keysPath,
                         fmt::format("unknown slot timeline '{}' (color or attachment)", type));
                }
            }
        }
    }

    // Checks a key's time and keeps the last one for the animation's duration.
    float KeyTime(const JsonValue& key, const std::string& path, float previous, bool first) {
        const JsonValue* t = Field(key, "time");
        // A missing time counts as 0. That suits a first key, but a later key without a time fails
        // the order check below if the one before it is above 0.
        float time = t ? Number(key, "time", path, 0) : 0;
        if (time < 0) Fail(Child(path, "time"), "a time cannot be negative");
        // Equal times pass: 0.5 after 0.5 is accepted, 0.2 after 0.5 is not. For the first key
        // `previous` is ignored.
        if (!first && time < previous)
            Fail(Child(path, "time"),
                 fmt::format("keys must be in time order ({} comes after {})", time, previous));
        lastKeyTime_ = std::max(lastKeyTime_, time);
        return time;
    }

    // The caller sets timeline.kind before the call, since it decides which fields are read from
    // each key. An empty list is refused, so a timeline that was read has at least one key.
    void ReadCurveKeys(const JsonValue& keys, const std::string& path, CurveTimeline& timeline) {
        ExpectArray(keys, path);
        if (keys.empty()) Fail(path, "a timeline needs at least one key");
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string keyPath = Item(path, i);
            const JsonValue& k = ExpectObject(keys[i], keyPath);
            TimelineKey key;
            // The key before this one is the last in the list, as keys are pushed in file order;
            // for the first key there is none, hence the 0 and the flag.
            key.time = KeyTime(k, keyPath, i ? timeline.keys.back().time : 0, i == 0);
            switch (timeline.kind) {
                case CurveTimeline::Kind::Rotate:
                    key.value[0] = Number(k, "angle", keyPath, 0);
                    break;
                case CurveTimeline::Kind::Translate:
                    key.value[0] = Number(k, "x", keyPath, 0);
                    key.value[1] = Number(k, "y", keyPath, 0);
                    break;
                case CurveTimeline::Kind::Scale:
                    // A missing axis means 1 for scale, where translate uses 0, so a key that
                    // names only one axis does not flatten the other.
                    key.value[0] = Number(k, "x", keyPath, 1);
                    key.value[1] = Number(k, "y", keyPath, 1);
                    break;
                case CurveTimeline::Kind::Color: {
                    const JsonValue* c = Field(k, "color");
                    // A key has no default colour, unlike a slot or a region, which fall back to
                    // white.
                    if (!c) Fail(Child(keyPath, "color"), "a colour key needs a colour");
                    Color color = ParseColor(*c, Child(keyPath, "color"));
                    key.value[0] = color.r;
                    key.value[1] = color.g;
                    key.value[2] = color.b;
                    key.value[3] = color.a;
                    break;
                }
            }
            // Without a "curve" the key keeps the one TimelineKey starts with.
            if (const JsonValue* curve = Field(k, "curve"))
                key.curve = ReadCurve(*curve, Child(keyPath, "curve"));
            timeline.keys.push_back(key);
        }
    }

    KeyCurve ReadCurve(const JsonValue& curve, const std::string& path) {
        if (curve.is_string()) {
            const std::string& name = curve.get_ref<const std::string&>();
            if (name == "linear") return KeyCurve::Linear();
            if (name == "stepped") return KeyCurve::Stepped();
            Fail(path,
                 fmt::format("unknown curve '{}' (linear, stepped or [cx1, cy1, cx2, cy2])", name));
        }
        if (!curve.is_array() || curve.size() != 4)
            Fail(path, "a curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        float c[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!curve[i].is_number())
                Fail(Item(path, i), fmt::format("expected a number, found {}", TypeName(curve[i])));
            c[i] = curve[i].get<float>();
            if (!std::isfinite(c[i])) Fail(Item(path, i), "number out of range");
        }
        // Keeping cx1 and cx2 within 0..1 means the curve's time never runs backwards, so each
        // moment has one value. cy1 and cy2 are left free, so [0.3, -0.5, 0.7, 1.5] is accepted
        // and can overshoot both ends.
        if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1)
            Fail(path, "the control points' times (cx1, cx2) must be within 0..1");
        return KeyCurve::Bezier(c[0], c[1], c[2], c[3]);
    }

    AttachmentTimeline ReadAttachmentKeys(const JsonValue& keys, const std::string& path,
                                          int slot) {
        ExpectArray(keys, path);
        if (keys.empty()) Fail(path, "a timeline needs at least one key");
        AttachmentTimeline timeline;
        timeline.slot = slot;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string keyPath = Item(path, i);
            const JsonValue& k = ExpectObject(keys[i], keyPath);
            AttachmentKey key;
            key.time = KeyTime(k, keyPath, i ? timeline.keys.back().time : 0, i == 0);
            // The key must be present even to hide the part, because OptionalString() below cannot
            // tell a missing name from a null one. This way a forgotten name is reported instead
            // of hiding the attachment.
            if (!Field(k, "name"))
                Fail(Child(keyPath, "name"), "an attachment key needs a name (null hides)");
            std::optional<std::string> name = OptionalString(k, "name", keyPath);
            // Null and "" both leave key.name at its initial value. A real name is interned even
            // when no skin has it, which then only causes a warning.
            if (name && !name->empty()) {
                key.name = data_.InternAttachmentName(*name);
                WarnIfNowhere(slot, key.name, keyPath);
            }
            timeline.keys.push_back(key);
        }
        return timeline;
    }

    void ReadEvents(const JsonValue& events, const std::string& path, Animation& animation) {
        ExpectArray(events, path);
        for (size_t i = 0; i < events.size(); ++i) {
            std::string keyPath = Item(path, i);
            const JsonValue& e = ExpectObject(events[i], keyPath);
            SkeletonEvent event;
            event.name = RequiredName(e, keyPath);
            // Passing true for `first` turns the order check off, as events are sorted afterwards.
            // Negative times still fail, and an event past the last key still extends the
            // animation.
            event.time = KeyTime(e, keyPath, 0, true);
            if (const JsonValue* v = Field(e, "int")) {
                // The two integer forms are tested apart so that a value above the signed 64-bit
                // range is not misread as negative. 2147483647 and -2147483648 pass; 2147483648
                // fails, and so does 1.0, which the parser holds as a float. The test comes before
                // get<int>(), which would convert without complaint.
                bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= INT32_MAX
                            : v->is_number_integer()
                                ? v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX
                                : false;
                if (!fits)
                    Fail(Child(keyPath, "int"),
                         fmt::format("expected a 32-bit integer, found {}", v->dump()));
                event.intValue = v->get<int>();
            }
            event.floatValue = Number(e, "float", keyPath, 0);
            event.stringValue = OptionalString(e, "string", keyPath).value_or("");
            animation.events.push_back(std::move(event));
        }
        // Events may be written in any order; equal times keep the written order.
        std::stable_sort(
            animation.events.begin(), animation.events.end(),
            [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    }

    // A name no skin has for the slot draws nothing: worth a warning, not a failure, since
    // a skin added later may bring it.
    void WarnIfNowhere(int slot, int nameId, const std::string& path) {
        // Needs the skins already read, and a valid slot index and name id, since both index lists
        // in the message below. One skin with the attachment is enough to keep quiet, even if the
        // others lack it.
        auto has = [&](const Skin& skin) { return skin.GetAttachment(slot, nameId) != nullptr; };
        if (has(data_.defaultSkin) || std::any_of(data_.skins.begin(), data_.skins.end(), has))
            return;
        Log::Warning(fmt::format("[Skeleton] {}: {}: no skin has an attachment '{}' for slot '{}'",
                                 data_.name, path, data_.attachmentNames[nameId],
                                 data_.slots[slot].name));
    }

    // Not owned: Read() holds the data and has to keep it alive while the Reader works.
    SkeletonData& data_;
    std::string images_;
    float lastKeyTime_ = 0;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string_view sourceName,
                                                 std::string& error) {
    // Json::Parse() is handed `error` directly, so a syntax problem is reported in its own words
    // and no figure is begun.
    std::optional<JsonValue> root = Json::Parse(text, sourceName, &error);
    if (!root) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(sourceName);
    try {
        Reader(*data).ReadAll(*root);
    } catch (const BadElement& bad) {
        // Gives, for example, "hero.json: bones[2].parent: no bone named 'hip' comes before it".
        error = fmt::format("{}: {}: {}", sourceName, bad.path, bad.problem);
        return nullptr;
    } catch (const std::exception& e) {
        // BadElement is not a std::exception, so the two handlers do not overlap. This one takes
        // what the libraries throw, which comes without an element path.
        error = fmt::format("{}: unreadable figure: {}", sourceName, e.what());
        return nullptr;
    }
    return data;
}

}  // namespace platform

/*
 * Loads a JSON asset and copies its fields onto an existing particle system. Apply checks that the
 * asset loads and parses to an object before it touches the system, then passes each field through
 * a Reader. The Reader writes straight into the target, so absent fields keep their current values
 * and one set-up can be laid over another. A field of the wrong form costs a warning, not the
 * whole set-up.
 */
#include "platform/render/ParticleSetup.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprites.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// Reads the fields of one set-up; each reader leaves its field alone when the value is absent
// or of another type, and names the field in a warning when it is of another type.
class Reader {
public:
    // Keeps a reference and a view, not copies, so the JSON and the source name must outlive the
    // reader.
    Reader(const JsonValue& json, std::string_view source) : json_(json), source_(source) {}

    template <class T>
    void Number(const char* key, T& out) {
        if (const JsonValue* v = Find(key)) {
            if (v->is_number())
                out = v->get<T>();
            else
                Bad(key);
        }
    }
    // Only true and false are accepted; 0 or 1 is a number and gets the warning.
    void Bool(const char* key, bool& out) {
        if (const JsonValue* v = Find(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Bad(key);
        }
    }
    // Takes one number or an array of exactly two: 3 gives FloatRange(3) and [1, 3] gives
    // FloatRange(1, 3). The order of the two is not checked here.
    void Range(const char* key, FloatRange& out) {
        const JsonValue* v = Find(key);
        if (!v) return;
        if (v->is_number())
            out = FloatRange(v->get<float>());
        else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
            out = FloatRange((*v)[0].get<float>(), (*v)[1].get<float>());
        else
            Bad(key);
    }
    // Unlike Range, a single number is not accepted.
    void Pair(const char* key, Vector2& out) {
        const JsonValue* v = Find(key);
        if (!v) return;
        if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        else
            Bad(key);
    }
    // "rrggbbaa" or "rrggbb".
    void Colour(const char* key, Color& out) {
        const JsonValue* v = Find(key);
        if (!v) return;
        if (!v->is_string() || !Color::TryParseHex(v->get_ref<const std::string&>(), out)) Bad(key);
    }
    // A list of colours, each as Colour reads one.
    void Colours(const char* key, std::vector<Color>& out) {
        const JsonValue* v = Find(key);
        if (!v) return;
        // Read into a separate list so that one bad entry leaves the old colours whole. The loop
        // stops at the first bad entry. An empty array is valid and clears the list.
        std::vector<Color> read;
        bool good = v->is_array();
        for (size_t i = 0; good && i < v->size(); ++i) {
            Color c;
            good =
                (*v)[i].is_string() && Color::TryParseHex((*v)[i].get_ref<const std::string&>(), c);
            read.push_back(c);
        }
        if (good)
            out = std::move(read);
        else
            Bad(key);
    }
    // Null means absent or not a string, the latter already warned about, so callers need a single
    // test. The pointer refers into the JSON and lasts only as long as it does.
    const JsonValue* Text(const char* key) {
        const JsonValue* v = Find(key);
        if (v && !v->is_string()) {
            Bad(key);
            return nullptr;
        }
        return v;
    }

private:
    // A key whose value is JSON null is still found, so it is reported as the wrong form and not
    // treated as absent.
    const JsonValue* Find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }
    void Bad(const char* key) {
        Log::Warning(fmt::format("[Particles] {}: field '{}' has the wrong form; kept as it was",
                                 source_, key));
    }
    const JsonValue& json_;
    std::string_view source_;
};

}  // namespace

// False means the system was left untouched. True means the set-up was read, even if some of its
// fields were skipped with a warning.
bool ParticleSetup::Apply(ParticleSystem& p, std::string_view assetPath) {
    auto asset = Assets::Load(assetPath);
    if (!asset) {
        Log::Error(fmt::format("[Particles] No particle set-up named '{}'", assetPath));
        return false;
    }
    auto json = Json::Parse(asset->text, asset->file);
    if (!json || !json->is_object()) {
        // Only JSON that parsed to something other than an object is logged here.
        if (json)
            Log::Error(fmt::format("[Particles] {}: a set-up is one JSON object", asset->file));
        return false;
    }
    Reader r(*json, asset->file);
    r.Number("duration", p.duration);
    r.Bool("looping", p.looping);
    r.Bool("playOnAwake", p.playOnAwake);
    r.Number("rateOverTime", p.rateOverTime);
    r.Number("burstCount", p.burstCount);
    r.Number("maxParticles", p.maxParticles);
    r.Pair("emitterSize", p.emitterSize);
    // Exactly "local" selects Local; other strings select World without a warning. The field is
    // left alone only when the key is absent or not a string.
    if (const JsonValue* v = r.Text("simulationSpace"))
        p.simulationSpace =
            v->get<std::string>() == "local" ? SimulationSpace::Local : SimulationSpace::World;
    r.Range("startLifetime", p.startLifetime);
    r.Range("startSpeed", p.startSpeed);
    r.Number("direction", p.direction);
    r.Number("spread", p.spread);
    r.Pair("gravity", p.gravity);
    r.Number("drag", p.drag);
    r.Range("startSize", p.startSize);
    r.Number("endSizeFactor", p.endSizeFactor);
    r.Colour("startColor", p.startColor);
    r.Colour("endColor", p.endColor);
    r.Colours("palette", p.palette);
    r.Range("startRotation", p.startRotation);
    r.Range("angularVelocity", p.angularVelocity);
    // Same pattern: "square" is matched exactly, and other strings give a circle.
    if (const JsonValue* v = r.Text("shape"))
        p.shape = v->get<std::string>() == "square" ? ParticleShape::Square : ParticleShape::Circle;
    if (const JsonValue* v = r.Text("sprite")) {
        const std::string& path = v->get_ref<const std::string&>();
        // An empty path removes the current sprite, while leaving the key out keeps it.
        p.sprite = path.empty() ? Sprite() : Sprites::Load(path);
    }
    return true;
}

}  // namespace platform

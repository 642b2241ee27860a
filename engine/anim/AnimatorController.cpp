/*
 * Turns the JSON form of an animator into a controller made of parameters, clips and layers, and
 * offers lookups by name or hash in the result. FromJson reads the parts in dependency order,
 * because states keep indices into the clips and transitions keep indices into the states of their
 * layer. The first bad entry it finds is logged and ends the load with null, so a partly built
 * controller is not handed out. A loader registered at start-up sends ".controller" files through
 * the same path.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/render/AssetJson.h"

#include <algorithm>
#include <typeindex>

namespace Engine {

// Scans in order, so the first of two states with the same name wins; -1 means none. FromJson
// turns state names into stored indices with it, so the states must not be reordered afterwards.
int AnimatorLayer::FindState(std::string_view name) const
{
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares with the hash that FromJson stored through Animator::StringToHash, so the argument must
// come from that same function.
int AnimatorLayer::FindState(int hash) const
{
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorController::AnimatorController(bool asset)
{
    if (asset) {
        MarkAsset();
    }
}

// The pointer goes into the controller's own clip list, so it is good only while the controller
// lives. Null when no clip has the name.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const
{
    for (const AnimationClip& c : _clips) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

namespace {
// Matching is exact and case-sensitive: "bool" gives nullopt, which FromJson treats as an error
// and not as a default.
std::optional<AnimatorParameterType> ParameterType(const std::string& s)
{
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& s)
{
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Defaults of all parameter types share one float: true becomes 1, 3 becomes 3.0, and a missing
// default (null) or a string becomes 0.
float DefaultValue(const Json& v)
{
    if (v.is_boolean()) {
        return v.get<bool>() ? 1.0f : 0.0f;
    }
    return v.is_number() ? v.get<float>() : 0.0f;
}
} // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, const std::string& where, bool asset)
{
    if (!doc.is_object()) {
        Debug::LogError("Animator controller '" + where + "' is not a JSON object");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    auto c = std::unique_ptr<AnimatorController>(new AnimatorController(asset));
    for (const Json& p : doc.value("parameters", Json::array())) {
        AnimatorParameter param;
        param.name = p.value("name", std::string());
        const auto type = ParameterType(p.value("type", std::string("Bool")));
        // A missing type has already become Bool above, so only a type that is given but unknown
        // fails here.
        if (param.name.empty() || !type) {
            Debug::LogError("Animator controller '" + where + "': bad parameter " + p.dump());
            return nullptr;
        }
        param.type = *type;
        param.nameHash = Animator::StringToHash(param.name);
        param.defaultValue = DefaultValue(p.value("default", Json()));
        c->_parameters.push_back(std::move(param));
    }
    for (const Json& j : doc.value("clips", Json::array())) {
        AnimationClip clip;
        clip.name = j.value("name", std::string());
        // A missing length counts as 1 second, a negative one as 0.
        clip.length = std::max(0.0f, j.value("length", 1.0f));
        clip.loop = j.value("loop", false);
        for (const Json& e : j.value("events", Json::array())) {
            AnimationEvent ev;
            ev.time = e.value("time", 0.0f);
            ev.function = e.value("function", std::string());
            JsonDetail::ReadField(e, "string", ev.string);
            JsonDetail::ReadField(e, "float", ev.floatValue);
            JsonDetail::ReadField(e, "int", ev.intValue);
            if (ev.function.empty()) {
                Debug::LogError("Animator controller '" + where + "': an event of clip '" + clip.name + "' names no function");
                return nullptr;
            }
            clip.events.push_back(std::move(ev));
        }
        // Sets up the sorted-by-time rule of the clip's events. The sort is stable, so events at
        // equal times stay in file order: a at 0.3, b at 0.1 and c at 0.3 become b, a, c.
        std::stable_sort(clip.events.begin(), clip.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        c->_clips.push_back(std::move(clip));
    }
    for (const Json& l : doc.value("layers", Json::array())) {
        AnimatorLayer layer;
        // The number of layers finished so far names an unnamed one: an unnamed third layer
        // becomes "Layer2".
        layer.name = l.value("name", std::string("Layer") + std::to_string(c->_layers.size()));
        for (const Json& s : l.value("states", Json::array())) {
            AnimatorState state;
            state.name = s.value("name", std::string());
            state.nameHash = Animator::StringToHash(state.name);
            state.speed = s.value("speed", 1.0f);
            state.speedParameter = s.value("speedParameter", std::string());
            const std::string clipName = s.value("clip", std::string());
            for (size_t i = 0; i < c->_clips.size(); ++i) {
                if (c->_clips[i].name == clipName) {
                    state.clip = static_cast<int>(i);
                }
            }
            // Naming no clip is allowed and makes an empty state; only a name that matched nothing
            // is an error.
            if (!clipName.empty() && state.clip < 0) {
                Debug::LogError("Animator controller '" + where + "': state '" + state.name + "' names a missing clip '" + clipName + "'");
                return nullptr;
            }
            layer.states.push_back(std::move(state));
        }
        // A missing or unknown default gives -1, which is raised to 0, the first state. A layer
        // without states gets 0 too, so check that it has states before indexing with this.
        layer.defaultState = std::max(0, layer.FindState(l.value("defaultState", std::string())));
        for (const Json& t : l.value("transitions", Json::array())) {
            AnimatorTransition tr;
            const std::string from = t.value("from", std::string("Any"));
            // All states of the layer are in place by now, so names can become indices. -1 means
            // any state here but is also what FindState returns for a miss, which is why the check
            // below looks at the text of `from` as well.
            tr.from = from == "Any" ? -1 : layer.FindState(from);
            tr.to = layer.FindState(t.value("to", std::string()));
            if ((from != "Any" && tr.from < 0) || tr.to < 0) {
                Debug::LogError("Animator controller '" + where + "': transition names a missing state " + t.dump());
                return nullptr;
            }
            tr.hasExitTime = t.value("hasExitTime", false);
            tr.exitTime = t.value("exitTime", 1.0f);
            for (const Json& k : t.value("conditions", Json::array())) {
                AnimatorCondition cond;
                cond.parameter = k.value("parameter", std::string());
                const auto mode = ConditionMode(k.value("mode", std::string("If")));
                if (!mode) {
                    Debug::LogError("Animator controller '" + where + "': bad condition " + k.dump());
                    return nullptr;
                }
                cond.mode = *mode;
                cond.threshold = k.value("threshold", 0.0f);
                tr.conditions.push_back(std::move(cond));
            }
            layer.transitions.push_back(std::move(tr));
        }
        c->_layers.push_back(std::move(layer));
    }
    return c;
}

namespace {
// Runs during static initialization; the bool only gives the lambda a place to run.
const bool g_registered = [] {
    Resources::RegisterLoader(typeid(AnimatorController), {".controller"},
        [](const std::filesystem::path& file, std::string_view path) -> std::unique_ptr<Object> {
            auto c = AnimatorController::FromJson(ReadAssetJson(file), std::string(path), true);
            // A failed load passes on as null. Otherwise the file stem is the name:
            // "enemy.controller" gives "enemy".
            if (c) {
                c->SetName(file.stem().string());
            }
            return c;
        });
    return true;
}();
} // namespace

} // namespace Engine

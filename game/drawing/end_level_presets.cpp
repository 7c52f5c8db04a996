/*
 * Turns a preset's JSON members into timelines of timed keys for the end-level animations. A name
 * is first mapped to a kind, the JSON is then laid over that kind's defaults, and the resulting
 * members, together with the recorded start positions, are expanded into keys. Position targets
 * are worked out from those start values and not from wherever a part happens to be. No function
 * keeps state between calls; the only statics are constant name tables.
 */
#include "game/drawing/end_level_presets.h"

#include <map>

#include "game/drawing/level_template.h"

namespace game::EndLevelAnimation {

namespace {

using nlohmann::json;

// Matching is exact and case-sensitive. An unknown name gives back the fallback, so a misspelt
// curve changes nothing.
tt::Ease EaseFromName(const std::string& name, tt::Ease fallback) {
    static const std::map<std::string, tt::Ease> EASES = {
        {"Linear", tt::Ease::Linear},       {"InSine", tt::Ease::InSine},
        {"OutSine", tt::Ease::OutSine},     {"InOutSine", tt::Ease::InOutSine},
        {"InQuad", tt::Ease::InQuad},       {"OutQuad", tt::Ease::OutQuad},
        {"InOutQuad", tt::Ease::InOutQuad}, {"InCubic", tt::Ease::InCubic},
        {"OutCubic", tt::Ease::OutCubic},   {"InOutCubic", tt::Ease::InOutCubic},
        {"InBack", tt::Ease::InBack},       {"OutBack", tt::Ease::OutBack},
        {"InOutBack", tt::Ease::InOutBack}};
    const auto found = EASES.find(name);
    return found == EASES.end() ? fallback : found->second;
}

// Both times are in seconds of the timeline: the key starts at `at` and runs for `duration`. Calls
// that leave out the ease get OutQuad, so keys meant to run evenly must pass Linear themselves.
Key Move(float at, float duration, Part part, Channel channel, glm::vec4 value,
         tt::Ease ease = tt::Ease::OutQuad) {
    Key key;
    key.at = at;
    key.duration = duration;
    key.part = part;
    key.channel = channel;
    key.value = value;
    key.ease = ease;
    return key;
}

// Single-number channels such as LocalX, LocalY and RotationZ carry their value in x; the other
// components are padding.
glm::vec4 X(float x) {
    return {x, 0.0f, 0.0f, 0.0f};
}
glm::vec4 V(glm::vec3 v) {
    return {v, 0.0f};
}

// start + up over D/2, start − down over D, start over D/2: one bob or one rock.
Timeline Swing(Part part, Channel channel, float start, float up, float down, float d, tt::Ease ease) {
    // One pass lasts 2 * d. With start 2, up 0.2, down 0.02 and d 1, the value reaches 2.2 at 0.5,
    // 1.98 at 1.5 and is back at 2 at 2.0. Ending on start lets the next pass begin without a
    // jump.
    Timeline timeline;
    timeline.loops = -1;
    timeline.keys = {Move(0.0f, d / 2, part, channel, X(start + up), ease),
                     Move(d / 2, d, part, channel, X(start - down), ease),
                     Move(d * 1.5f, d / 2, part, channel, X(start), ease)};
    return timeline;
}

}  // namespace

// An unknown name gives nullopt instead of a default kind, so the caller has to deal with it. A
// new enumerator needs an entry here as well as a case in BuildPlayTimelines.
std::optional<PresetKind> PresetKindFromName(const std::string& name) {
    static const std::map<std::string, PresetKind> KINDS = {
        {"BouncyCar", PresetKind::BouncyCar},
        {"BumpyRoad", PresetKind::BumpyRoad},
        {"EggDropOnBunny", PresetKind::EggDropOnBunny},
        {"RaceTrack", PresetKind::RaceTrack},
        {"ReplaceAnimationElement", PresetKind::ReplaceAnimationElement},
        {"SpeedBoat", PresetKind::SpeedBoat},
        {"Tanks", PresetKind::Tanks},
        {"UpAndDown", PresetKind::UpAndDown},
        {"WavyBoat", PresetKind::WavyBoat}};
    const auto found = KINDS.find(name);
    if (found == KINDS.end()) return std::nullopt;
    return found->second;
}

// A key that is absent keeps its default. A key that is present with the wrong JSON type makes the
// library throw, and nothing here catches that.
PresetMembers ReadPresetMembers(PresetKind kind, float duration, const json& m) {
    PresetMembers p;
    p.duration = duration;
    // Defaults that differ between presets sharing a member name.
    if (kind == PresetKind::ReplaceAnimationElement) p.targetScale = 0.5f;
    // Set before the JSON is read, so a "delay" in the template still wins. Without one, Tanks
    // waits 0.24 and UpAndDown 0, not the 1.0 that the struct holds for EggDropOnBunny.
    if (kind == PresetKind::Tanks) p.delay = 0.24f;
    if (kind == PresetKind::UpAndDown) p.delay = 0.0f;
    // Null or any other non-object still gets the kind's own defaults, because those were applied
    // first.
    if (!m.is_object()) return p;

    // The field's own type decides what is read from the JSON; decay_t strips the reference so
    // that get is asked for a plain float, int, string or vector.
    auto member = [&](const char* key, auto& field) {
        if (m.contains(key)) field = m[key].get<std::decay_t<decltype(field)>>();
    };
    // The field's current value is passed as the fallback, so an unknown curve name leaves the
    // default in place.
    auto curve = [&](const char* key, tt::Ease& field) {
        if (m.contains(key)) field = EaseFromName(m[key].get<std::string>(), field);
    };
    if (m.contains("punchScale")) p.punchScale = ReadVec3(m["punchScale"]);
    member("vibrato", p.vibrato);
    member("elascity", p.elascity);
    if (m.contains("loopType")) {
        const std::string loop = m["loopType"].get<std::string>();
        // Unlike the curves, an unrecognised loop name does not keep the earlier value but becomes
        // Restart.
        p.loopType = loop == "Yoyo"          ? tt::LoopType::Yoyo
                     : loop == "Incremental" ? tt::LoopType::Incremental
                                             : tt::LoopType::Restart;
    }
    if (m.contains("keys")) {
        // Keys are kept in template order and are not sorted. BuildPlayTimelines takes each time
        // as following the one before, so the template has to list them in ascending order.
        for (const json& k : m["keys"]) {
            BumpyKey key;
            key.time = k.value("time", 0.0f);
            if (k.contains("position")) key.position = ReadVec2(k["position"]);
            key.rotation = k.value("rotation", 0.0f);
            p.keys.push_back(key);
        }
    }
    member("delay", p.delay);
    member("squatDuration", p.squatDuration);
    member("squatSize", p.squatSize);
    member("hideElements", p.hideElements);
    member("anim", p.anim);
    if (m.contains("offset")) p.offset = ReadVec3(m["offset"]);
    member("percentage", p.percentage);
    member("targetScale", p.targetScale);
    if (m.contains("targetElement")) p.targetElement = ReadVec2(m["targetElement"]);
    member("rockAngleForward", p.rockAngleForward);
    member("rockAngleBack", p.rockAngleBack);
    member("offsetBack", p.offsetBack);
    member("offsetForward", p.offsetForward);
    member("fireDistannce", p.fireDistannce);
    member("fireFollowThrough", p.fireFollowThrough);
    curve("knockBackCurve", p.knockBackCurve);
    curve("recoveryCurve", p.recoveryCurve);
    member("knockBackDistance", p.knockBackDistance);
    if (m.contains("flashingColor")) p.flashingColor = ReadColor(m["flashingColor"]);
    member("flashingDuraion", p.flashingDuraion);
    member("offsetUp", p.offsetUp);
    member("offsetDown", p.offsetDown);
    member("rockAngle", p.rockAngle);
    return p;
}

// The result may be empty, which means there is nothing to tween. SpeedBoat and WavyBoat return
// two timelines because they move Target and Self independently.
std::vector<Timeline> BuildPlayTimelines(PresetKind kind, const PresetMembers& p, const StartValues& start) {
    const float d = p.duration;
    const glm::vec3 origin = start.targetLocalPosition;
    switch (kind) {
        case PresetKind::BouncyCar: {
            Timeline bounce;
            bounce.loops = -1;
            bounce.loopType = p.loopType;
            Key punch = Move(0.0f, d, Part::Target, Channel::PunchScale, V(p.punchScale));
            punch.vibrato = p.vibrato;
            punch.elasticity = static_cast<float>(p.elascity);
            bounce.keys = {punch};
            return {bounce};
        }
        case PresetKind::BumpyRoad: {
            // Without keys there would be a loop of no length, so no timeline is made at all.
            if (p.keys.empty()) return {};
            Timeline road;
            road.loops = -1;
            float previous = 0.0f;
            for (const BumpyKey& key : p.keys) {
                // A key's time is when its pose is reached, not when the move begins. Times 0.5
                // and 0.8 give a move from 0 lasting 0.5 and one from 0.5 lasting 0.3. A time
                // earlier than the previous one gives a span of 0, never a negative one.
                const float span = std::max(0.0f, key.time - previous);
                road.keys.push_back(Move(previous, span, Part::Target, Channel::LocalPosition,
                                         V(origin + glm::vec3{key.position, 0.0f}), tt::Ease::Linear));
                // Same start and span as the position key, so both arrive together.
                road.keys.push_back(Move(previous, span, Part::Target, Channel::RotationZ, X(key.rotation),
                                         tt::Ease::Linear));
                previous = key.time;
            }
            return {road};
        }
        case PresetKind::EggDropOnBunny:
            return {};  // a switch of named elements after `delay`, done by the preset itself
        case PresetKind::RaceTrack: {
            // The percentage splits the duration between leaving and returning: d 2 with 0.25
            // gives 0.5 out and 1.5 back. The return ends at the recorded position but at scale 1,
            // so the target is expected to rest at scale 1.
            const float out = d * p.percentage, back = d * (1.0f - p.percentage);
            Timeline race;
            race.keys = {Move(0.0f, out, Part::Target, Channel::LocalPosition, V(origin + p.offset)),
                         Move(0.0f, out, Part::Target, Channel::Scale, V(glm::vec3{p.targetScale})),
                         Move(out, back, Part::Target, Channel::LocalPosition, V(origin)),
                         Move(out, back, Part::Target, Channel::Scale, V(glm::vec3{1.0f}))};
            return {race};
        }
        case PresetKind::ReplaceAnimationElement: {
            Timeline shrink;
            shrink.keys = {Move(0.0f, d, Part::Container, Channel::Scale, V(glm::vec3{p.targetScale})),
                           Move(0.0f, d, Part::Container, Channel::LocalPosition, V(glm::vec3{0.0f}))};
            return {shrink};
        }
        case PresetKind::SpeedBoat: {
            Timeline rock;
            rock.loops = -1;
            // Swing is not used here because both angles are signed targets: 5 and -5 by default,
            // then 0. The times match Swing's, so rocking and sliding both take 2 * d and stay in
            // step.
            rock.keys = {
                Move(0.0f, d / 2, Part::Self, Channel::RotationZ, X(p.rockAngleForward), tt::Ease::Linear),
                Move(d / 2, d, Part::Self, Channel::RotationZ, X(p.rockAngleBack), tt::Ease::Linear),
                Move(d * 1.5f, d / 2, Part::Self, Channel::RotationZ, X(0.0f), tt::Ease::Linear)};
            // The negative offsets turn Swing round, so the boat goes back first. With origin.x 1
            // and both offsets 0.1 it reaches 0.9, then 1.1, then 1 again.
            return {rock, Swing(Part::Target, Channel::LocalX, origin.x, -p.offsetBack, -p.offsetForward, d,
                                tt::Ease::OutQuad)};
        }
        case PresetKind::Tanks: {
            // With d 1, follow-through 0.2 and flash 0.2, the shot and knock-back run from 0 to
            // 0.2 and the recovery from 0.2 to 1. The flash rises until 0.1 and fades until 0.2,
            // and the cannonball is hidden at 1.
            const float f = p.fireFollowThrough, halfFlash = p.flashingDuraion / 2;
            Timeline shot;
            shot.loops = -1;
            shot.delay = p.delay;
            shot.keys = {
                Move(0.0f, 0.0f, Part::Cannonball, Channel::Show, {}),
                Move(0.0f, halfFlash, Part::Flash, Channel::Color, p.flashingColor, tt::Ease::InQuad),
                Move(0.0f, d * f, Part::Cannonball, Channel::LocalX,
                     X(start.cannonballLocalX + p.fireDistannce)),
                Move(0.0f, d * f, Part::Target, Channel::LocalX, X(origin.x - p.knockBackDistance),
                     p.knockBackCurve),
                Move(halfFlash, halfFlash, Part::Flash, Channel::Color, glm::vec4{0.0f}),
                Move(d * f, d * (1.0f - f), Part::Target, Channel::LocalX, X(origin.x), p.recoveryCurve),
                Move(d, 0.0f, Part::Cannonball, Channel::Hide, {}),
            };
            return {shot};
        }
        case PresetKind::UpAndDown: {
            Timeline bob =
                Swing(Part::Target, Channel::LocalY, origin.y, p.offsetUp, p.offsetDown, d, tt::Ease::Linear);
            // Swing does not set a delay, so it is added to the finished timeline.
            bob.delay = p.delay;
            return {bob};
        }
        case PresetKind::WavyBoat:
            return {
                Swing(Part::Target, Channel::LocalY, origin.y, p.offsetUp, p.offsetDown, d, tt::Ease::Linear),
                Swing(Part::Self, Channel::RotationZ, 0.0f, p.rockAngle, p.rockAngle, d, tt::Ease::Linear)};
    }
    // Each case above returns, so only a value without a case gets here.
    return {};
}

// Only y is squashed: with the defaults it goes to 0.97 in 0.15 seconds and back to 1 in another
// 0.15. The delay member is not applied here.
Timeline BuildSquatTimeline(const PresetMembers& p) {
    Timeline squat;
    const float half = p.squatDuration / 2;
    squat.keys = {Move(0.0f, half, Part::Target, Channel::Scale, {1.0f, p.squatSize, 1.0f, 0.0f}),
                  Move(half, half, Part::Target, Channel::Scale, {1.0f, 1.0f, 1.0f, 0.0f})};
    return squat;
}

}  // namespace game::EndLevelAnimation

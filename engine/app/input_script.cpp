/*
 * Turns the JSON text of a script into a checked list of ScriptStep values with absolute times.
 * Load reads the file and hands it to Parse, which calls ParseStep for one step after another and
 * carries a running time, the cursor, between them. The field helpers throw StepError on bad
 * input; Parse catches it, adds the step's number and returns nothing, so a script is taken whole
 * or not at all.
 */
#include "engine/app/input_script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tt {

namespace {
using nlohmann::json;

// Holds the end of a sentence that Parse opens with the step's number, so messages start with a
// verb, as in: script step 3 needs a number "x".
struct StepError {
    std::string message;
};

// Text from the script echoed into an error, with control characters escaped: the error stays one line.
std::string Echo(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        // Where char is signed, bytes above 0x7f would be negative and pass the < 0x20 test; as
        // unsigned bytes they go through unchanged, which keeps UTF-8 text readable. Byte 0x1b
        // becomes the four characters \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            out += {'\\', 'x', HEX[byte >> 4], HEX[byte & 0xf]};
        else
            out += c;
    }
    return out;
}

double NumberField(const json& step, const char* key) {
    const auto it = step.find(key);
    if (it == step.end() || !it->is_number()) throw StepError{std::string("needs a number \"") + key + "\""};
    return it->get<double>();
}

// An empty text counts as missing, so callers need no check of their own.
std::string StringField(const json& step, const char* key) {
    const auto it = step.find(key);
    if (it == step.end() || !it->is_string() || it->get<std::string>().empty())
        throw StepError{std::string("needs a text \"") + key + "\""};
    return it->get<std::string>();
}

// Screenshot names become file names: keep them to one plain path component.
bool IsPlainFileName(const std::string& name) {
    return name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
           });
}

// A second finger, for pinches.
void ParseFinger(const json& step, ScriptStep& out) {
    // Without the field the step keeps finger 0, its default.
    const auto finger = step.find("finger");
    if (finger == step.end()) return;
    if (!finger->is_number_integer() || finger->get<int>() < 0 || finger->get<int>() > 1)
        throw StepError{"has a \"finger\" that is not 0 or 1"};
    out.finger = finger->get<int>();
}

std::string ScreenshotName(const json& step) {
    std::string name = StringField(step, "name");
    if (!IsPlainFileName(name))
        throw StepError{"has a screenshot name that is not a plain file name (letters, digits, - _ .)"};
    return name;
}

// Screenshots taken during a drag or hold, in time order.
std::vector<GestureShot> GestureShots(const json& step, double seconds) {
    const auto shots = step.find("screenshots");
    if (shots == step.end()) return {};
    if (!shots->is_array()) throw StepError{"has \"screenshots\" that is not a list"};
    std::vector<GestureShot> out;
    for (const json& shot : *shots) {
        if (!shot.is_object()) throw StepError{"has a screenshot that is not an object"};
        const double at = NumberField(shot, "at");
        // The limit keeps each shot within the gesture, so the player has asked for all of them by
        // the lift.
        if (at < 0.0 || at > seconds) throw StepError{"has a screenshot \"at\" outside 0 .. \"seconds\""};
        out.push_back({at, ScreenshotName(shot)});
    }
    // TakeGestureShots stops at the first shot that is not due yet, so the order matters; shots
    // with equal times keep the script's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const GestureShot& a, const GestureShot& b) { return a.at < b.at; });
    return out;
}

ScriptSpace SpaceField(const json& step) {
    const auto space = step.find("space");
    if (space == step.end()) return ScriptSpace::Canvas;
    // A value that is not text becomes an empty name and ends in the same error as an unknown one.
    const std::string name = space->is_string() ? space->get<std::string>() : "";
    if (name == "canvas") return ScriptSpace::Canvas;
    if (name == "world") return ScriptSpace::World;
    if (name == "screen") return ScriptSpace::Screen;
    throw StepError{"has an unknown \"space\" (canvas, world or screen)"};
}

glm::vec2 PointField(const json& step) {
    return {static_cast<float>(NumberField(step, "x")), static_cast<float>(NumberField(step, "y"))};
}

double SecondsField(const json& step) {
    const double seconds = NumberField(step, "seconds");
    if (seconds < 0.0) throw StepError{"has a negative \"seconds\""};
    return seconds;
}

// At least two points are required because a drag presses at the first and lifts at the last.
std::vector<glm::vec2> PathField(const json& step) {
    const auto points = step.find("points");
    if (points == step.end() || !points->is_array() || points->size() < 2)
        throw StepError{"needs \"points\": a list of at least two [x, y] points"};
    std::vector<glm::vec2> path;
    for (const json& point : *points) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            throw StepError{"has a point that is not [x, y]"};
        path.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
    return path;
}

// Fills one step and moves the cursor, the earliest time at which the next step may run. A drag at
// 1.0 lasting 0.8 leaves it at 1.8; a next step with "at" 1.5 then runs at 1.8, one with 2.5 at
// 2.5.
ScriptStep ParseStep(const json& step, double& cursor) {
    if (!step.is_object()) throw StepError{"is not an object"};
    if (const auto at = step.find("at"); at != step.end()) {
        if (!at->is_number() || at->get<double>() < 0.0)
            throw StepError{"has an \"at\" that is not a time >= 0"};
        cursor = std::max(cursor, at->get<double>());
    }
    ScriptStep out;
    out.time = cursor;
    const std::string action = StringField(step, "do");
    if (action == "down" || action == "move" || action == "up") {
        out.action = action == "down"   ? ScriptAction::Down
                     : action == "move" ? ScriptAction::Move
                                        : ScriptAction::Up;
        out.point = PointField(step);
        out.space = SpaceField(step);
        ParseFinger(step, out);
    } else if (action == "wheel") {
        out.action = ScriptAction::Wheel;
        out.wheelSteps = static_cast<float>(NumberField(step, "steps"));
        out.point = PointField(step);
    } else if (action == "drag" || action == "hold") {
        out.action = action == "drag" ? ScriptAction::Drag : ScriptAction::Hold;
        if (out.action == ScriptAction::Drag)
            out.path = PathField(step);
        else
            out.point = PointField(step);
        // Must be read before the shots, whose times are checked against it. Zero is allowed: the
        // finger then lifts in the next frame.
        out.seconds = SecondsField(step);
        out.space = SpaceField(step);
        out.shots = GestureShots(step, out.seconds);
        cursor += out.seconds;  // the steps after it follow the lift
    } else if (action == "click") {
        out.action = ScriptAction::Click;
        out.target = StringField(step, "target");
    } else if (action == "key") {
        out.action = ScriptAction::Key;
        const std::string key = StringField(step, "key");
        out.key = KeyFromName(key);
        // Key::Count stands for no key at all; catching it here keeps the player from injecting
        // it.
        if (out.key == Key::Count) throw StepError{"names an unknown key \"" + Echo(key) + "\""};
    } else if (action == "wait") {
        out.action = ScriptAction::Wait;
        cursor += SecondsField(step);
        // The wait step itself is timed at its end, so a wait that closes the script keeps the run
        // going until the time has passed.
        out.time = cursor;
    } else if (action == "screenshot") {
        out.action = ScriptAction::Screenshot;
        out.name = ScreenshotName(step);
    } else if (action == "network") {
        out.action = ScriptAction::Network;
        const std::string state = StringField(step, "state");
        if (state != "on" && state != "off") throw StepError{"has a \"state\" that is not \"on\" or \"off\""};
        out.networkOn = state == "on";
    } else {
        throw StepError{"has an unknown \"do\": \"" + Echo(action) + "\""};
    }
    return out;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "the script is not valid JSON";
        return std::nullopt;
    }
    if (!document.is_array()) {
        error = "the script must be a JSON list of steps";
        return std::nullopt;
    }
    InputScript script;
    double cursor = 0.0;
    for (std::size_t i = 0; i < document.size(); ++i) {
        try {
            script.steps.push_back(ParseStep(document[i], cursor));
        } catch (const StepError& e) {
            // Steps are counted from 1 in messages: index 2 is reported as step 3.
            error = "script step " + std::to_string(i + 1) + " " + e.message;
            return std::nullopt;
        }
    }
    return script;
}

// A file that cannot be opened fails here; an empty one goes on to Parse and is refused as invalid
// JSON.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace tt

#include "engine/app/input_script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tt {

namespace {
using nlohmann::json;

struct StepError {
    std::string message;
};

double NumberField(const json& step, const char* key) {
    const auto it = step.find(key);
    if (it == step.end() || !it->is_number()) throw StepError{std::string("needs a number \"") + key + "\""};
    return it->get<double>();
}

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
    const auto finger = step.find("finger");
    if (finger == step.end()) return;
    if (!finger->is_number_integer() || finger->get<int>() < 0 || finger->get<int>() > 1)
        throw StepError{"has a \"finger\" that is not 0 or 1"};
    out.finger = finger->get<int>();
}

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
        out.point = {static_cast<float>(NumberField(step, "x")), static_cast<float>(NumberField(step, "y"))};
        if (const auto space = step.find("space"); space != step.end()) {
            const std::string name = space->is_string() ? space->get<std::string>() : "";
            if (name == "canvas")
                out.space = ScriptSpace::Canvas;
            else if (name == "world")
                out.space = ScriptSpace::World;
            else if (name == "screen")
                out.space = ScriptSpace::Screen;
            else
                throw StepError{"has an unknown \"space\" (canvas, world or screen)"};
        }
        ParseFinger(step, out);
    } else if (action == "wheel") {
        out.action = ScriptAction::Wheel;
        out.wheelSteps = static_cast<float>(NumberField(step, "steps"));
        out.point = {static_cast<float>(NumberField(step, "x")), static_cast<float>(NumberField(step, "y"))};
    } else if (action == "click") {
        out.action = ScriptAction::Click;
        out.target = StringField(step, "target");
    } else if (action == "key") {
        out.action = ScriptAction::Key;
        const std::string key = StringField(step, "key");
        out.key = KeyFromName(key);
        if (out.key == Key::Count) throw StepError{"names an unknown key \"" + key + "\""};
    } else if (action == "wait") {
        out.action = ScriptAction::Wait;
        const double seconds = NumberField(step, "seconds");
        if (seconds < 0.0) throw StepError{"waits a negative time"};
        cursor += seconds;
        out.time = cursor;
    } else if (action == "screenshot") {
        out.action = ScriptAction::Screenshot;
        out.name = StringField(step, "name");
        if (!IsPlainFileName(out.name))
            throw StepError{"has a screenshot name that is not a plain file name (letters, digits, - _ .)"};
    } else {
        throw StepError{"has an unknown \"do\": \"" + action + "\""};
    }
    return out;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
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
            error = "script step " + std::to_string(i + 1) + " " + e.message;
            return std::nullopt;
        }
    }
    return script;
}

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

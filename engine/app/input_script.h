#pragma once
// A scripted run: a JSON list of timed steps that drive the same input model as SDL does.
//
//   {"at": 1.0, "do": "down"|"move"|"up", "x": 540, "y": 960, "space": "canvas"|"world"|"screen"}
//   {"do": "drag", "points": [[x, y], ...], "seconds": 0.8, "space": ...}
//                                               press at the first point, move along the path at an even
//                                               speed, lift at the last point `seconds` later
//   {"do": "hold", "x": 540, "y": 960, "seconds": 1.5, "space": ...}
//                                               press, keep the finger still for `seconds`, lift
//     both may take "screenshots": [{"at": 0.5, "name": "half"}] (seconds from the press) to catch
//     the picture while the finger is down
//   {"do": "click", "target": "ObjectName"}     press and release on a UI element (or world object)
//   {"do": "key", "key": "back"}                press and release a key (names as tt::KeyFromName)
//   {"do": "wait", "seconds": 0.5}              later steps wait this much longer
//   {"do": "screenshot", "name": "title"}       <screenshot dir>/title.png after the frame is drawn
//   {"do": "network", "state": "off"|"on"}      forces the network reachability off or back on
//   {"do": "wheel", "steps": 2, "x": 540, "y": 960}  turn the mouse wheel with the pointer there
//
// down/move/up take an optional "finger": 0 (default) or 1, a second finger for pinches.
//
// A step runs at its "at" (seconds from the start of the run; the app shell picks the frame that starts
// nearest to it), or right after the step before it when it has none or when that time has passed.
// "space" defaults to "canvas" (the 1080 × 1920 reference canvas, origin bottom-left). A drag or hold
// keeps the script's finger down for its seconds: the steps after it run once the finger is lifted.
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace tt {

enum class ScriptAction { Down, Move, Up, Drag, Hold, Click, Key, Wait, Screenshot, Network, Wheel };
enum class ScriptSpace { Canvas, World, Screen };

struct GestureShot {
    double at = 0.0;  // seconds from the press
    std::string name;
};

struct ScriptStep {
    ScriptAction action = ScriptAction::Wait;
    double time = 0.0;               // when it runs, in seconds from the start
    glm::vec2 point{0.0f};           // down, move, up, hold
    std::vector<glm::vec2> path;     // drag: at least two points
    double seconds = 0.0;            // drag, hold: how long the finger stays down
    std::vector<GestureShot> shots;  // drag, hold: screenshots while the finger is down, by time
    ScriptSpace space = ScriptSpace::Canvas;
    std::string target;  // click
    Key key = Key::Count;
    std::string name;  // screenshot file name, without folder or extension
    bool networkOn = true;  // network
    int finger = 0;         // down/move/up: 0 or 1
    float wheelSteps = 0.0f;  // wheel
};

struct InputScript {
    std::vector<ScriptStep> steps;

    // Nothing, with a one-line reason in `error`, for malformed JSON or a step that cannot run.
    static std::optional<InputScript> Parse(std::string_view json, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace tt

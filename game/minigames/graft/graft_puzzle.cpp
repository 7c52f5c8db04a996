/*
 * Reads the puzzle list from JSON and keeps just the entries that pass every check. Wrong or
 * missing fields are first turned into empty strings, so Check can judge them all in one place and
 * name the first problem it meets. A bad entry costs only itself: it is logged, added to the
 * caller's problem list if there is one, and skipped.
 */
#include "game/minigames/graft/graft_puzzle.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace game {

namespace {
std::string StringField(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // A missing key and a value of another type both come back as an empty string.
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Empty when the puzzle is fine, else why not.
std::string Check(const GraftPuzzle& puzzle) {
    // The id is tested first because the later messages quote it.
    if (puzzle.id.empty()) return "a puzzle has no id";
    if (puzzle.picture.empty()) return "puzzle \"" + puzzle.id + "\" has no picture";
    const int count = static_cast<int>(puzzle.pieces.size());
    // The message spells the range out as text, so it has to be changed along with the two
    // constants.
    if (count < GRAFT_MIN_PIECES || count > GRAFT_MAX_PIECES)
        return "puzzle \"" + puzzle.id + "\" has " + std::to_string(count) + " pieces (3 to 6)";
    std::set<std::string> seen;
    for (const auto& piece : puzzle.pieces) {
        if (piece.empty()) return "puzzle \"" + puzzle.id + "\" has a piece without a name";
        // insert reports false for a name already in the set: a, b, a fails at the third piece.
        // Slots are found by piece name, so names must be unique within a puzzle.
        if (!seen.insert(piece).second)
            return "puzzle \"" + puzzle.id + "\" has two pieces \"" + piece + "\" for one slot";
    }
    return {};
}
}  // namespace

std::vector<GraftPuzzle> ParseGraftPuzzles(const nlohmann::json& json, std::vector<std::string>* problems) {
    std::vector<GraftPuzzle> puzzles;
    // end() stands both for a root that is no object and for a missing key, so one comparison
    // covers the two.
    const auto list = json.is_object() ? json.find("puzzles") : json.end();
    if (list == json.end() || !list->is_array()) {
        tt::log::Warn("Graft puzzles: no \"puzzles\" list");
        if (problems) problems->push_back("no \"puzzles\" list");
        return puzzles;
    }
    for (const auto& entry : *list) {
        GraftPuzzle puzzle;
        // An entry that is no object leaves the puzzle blank, and Check then reports it as having
        // no id.
        if (entry.is_object()) {
            puzzle.id = StringField(entry, "id");
            puzzle.picture = StringField(entry, "picture");
            if (const auto pieces = entry.find("pieces"); pieces != entry.end() && pieces->is_array()) {
                // A piece that is no string is kept as an empty name, so the whole puzzle is
                // refused instead of losing a piece unnoticed.
                for (const auto& piece : *pieces)
                    puzzle.pieces.push_back(piece.is_string() ? piece.get<std::string>() : "");
            }
        }
        if (const std::string problem = Check(puzzle); !problem.empty()) {
            tt::log::Warn("Graft puzzles: {}; left out", problem);
            if (problems) problems->push_back(problem);
            continue;
        }
        // Positions count accepted puzzles only: if the second of three is left out, the third
        // gets index 1.
        puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

std::vector<GraftPuzzle> LoadGraftPuzzles() {
    const auto json = tt::Resources::Load<nlohmann::json>("MiniGames/Graft/puzzles");
    // Without the resource the result is an empty list, so callers must cope with having no
    // puzzles.
    return json ? ParseGraftPuzzles(*json) : std::vector<GraftPuzzle>{};
}

std::string GraftPiecePath(const GraftPuzzle& puzzle, const std::string& piece) {
    // Id and piece name become path parts as they are: id "cat" with piece "ear" gives
    // MiniGames/Graft/cat/ear.
    return "MiniGames/Graft/" + puzzle.id + "/" + piece;
}

}  // namespace game

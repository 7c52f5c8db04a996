// The authored picture-graft puzzles: a picture cut into named pieces, each with the one slot that
// carries its name. Listed in "MiniGames/Graft/puzzles.json" of the resource folder (format in
// content/README.md); each piece is the PNG "MiniGames/Graft/<id>/<piece>.png", drawn where it sits
// in the whole picture.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

inline constexpr int GRAFT_MIN_PIECES = 3;
inline constexpr int GRAFT_MAX_PIECES = 6;

struct GraftPuzzle {
    std::string id;                   // folder of its pieces
    std::string picture;              // menu picture: "MiniGames/Pictures/<picture>.png"
    std::vector<std::string> pieces;  // piece names = slot names, in tray order
};

// The puzzles of `json`, in order. A malformed puzzle (no id or picture, fewer than 3 or more than 6
// pieces, an empty or repeated piece name) is left out with its reason in `problems` and the log.
std::vector<GraftPuzzle> ParseGraftPuzzles(const nlohmann::json& json,
                                           std::vector<std::string>* problems = nullptr);
// The shipped list; empty (and logged) when the file is missing.
std::vector<GraftPuzzle> LoadGraftPuzzles();

std::string GraftPiecePath(const GraftPuzzle& puzzle, const std::string& piece);  // for Resources::Load

}  // namespace game

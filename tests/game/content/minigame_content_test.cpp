// The shipped mini-game content, as the games read it from the built content root: every puzzle
// piece has exactly one slot and a picture that shows something, every word fits the letter
// buttons and has its picture and spoken audio.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "game/minigames/graft/graft_puzzle.h"
#include "game/minigames/minigame_art.h"
#include "game/minigames/quiz/learn_english_words.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path RESOURCES = fs::path(TT_BINARY_DIR) / "content" / "Resources";

// Takes a path without its extension. A missing file gives a null value and malformed text a
// discarded one, since parsing runs with exceptions off; the checks on the parsed result then have
// to catch it.
nlohmann::json ReadJson(const std::string& path) {
    const auto text = tt::ReadTextFile(RESOURCES / (path + ".json"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Decoding alone is not enough, as a fully transparent image decodes too; OpaqueBounds has to find
// something. A failed ASSERT returns only from here, so the caller goes on to its next picture.
void ExpectPicture(const std::string& path) {
    std::string error;
    const auto image = tt::LoadPng(RESOURCES / (path + ".png"), &error);
    ASSERT_TRUE(image) << path << ": " << error;
    EXPECT_TRUE(OpaqueBounds(*image)) << path << " shows nothing";
}

TEST(MiniGameContent, EveryPuzzlePieceHasOneSlotAndAPicture) {
    std::vector<std::string> problems;
    const auto puzzles = ParseGraftPuzzles(ReadJson("MiniGames/Graft/puzzles"), &problems);
    // The parser reports broken entries through this list, and comparing it with an empty one
    // prints the complaints when the test fails.
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_GE(puzzles.size(), 10u);
    std::set<std::string> ids;
    for (const auto& puzzle : puzzles) {
        EXPECT_TRUE(ids.insert(puzzle.id).second) << "two puzzles \"" << puzzle.id << "\"";
        ExpectPicture(MiniGamePicturePath(puzzle.picture));
        for (const auto& piece : puzzle.pieces) ExpectPicture(GraftPiecePath(puzzle, piece));
    }
}

TEST(MiniGameContent, EveryWordFitsAndHasItsPictureAndAudio) {
    std::vector<std::string> problems;
    const auto words = ParseQuizWords(ReadJson("MiniGames/Quiz/words"), &problems);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "no word empty or longer than the letter buttons";
    EXPECT_GE(words.size(), 20u);
    for (const auto& word : words) {
        ExpectPicture(MiniGamePicturePath(word.picture));
        const auto bytes = tt::ReadFileBytes(RESOURCES / (QuizAudioPath(word) + ".wav"));
        // The bytes are dereferenced below, so a word without audio ends the test here, while a
        // clip that fails to decode only adds a failure.
        ASSERT_TRUE(bytes) << word.name << " has no spoken audio";
        std::string error;
        EXPECT_TRUE(tt::AudioClip::Decode(*bytes, word.name, &error)) << word.name << ": " << error;
    }
    // These shared sounds are checked for presence only, not decoded.
    for (const char* sound : {"click", "success", "fail", "good", "win"})
        EXPECT_TRUE(fs::is_regular_file(RESOURCES / "MiniGames" / "Sounds" / (std::string(sound) + ".wav")))
            << sound;
}

}  // namespace
}  // namespace game

// The authored words of the word-picture quiz: "MiniGames/Quiz/words.json" of the resource folder
// (format in content/README.md), each with its picture "MiniGames/Pictures/<picture>.png" and its
// spoken audio "MiniGames/Words/<audio>.wav".
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace game {

// Slots and letter buttons on the play page: the longest word the quiz can lay out.
inline constexpr int QUIZ_LETTER_COUNT = 7;

struct Data_LearnEnglish {
    int count = 0;                     // letters of the word
    std::string name;                  // the word, UTF-8
    std::vector<std::string> letters;  // its letters, one code point each
    std::string picture;               // picture and audio names (the word itself unless given)
    std::string audioName;
    std::shared_ptr<tt::AudioClip> audio;  // loaded when the word is first played
    std::shared_ptr<tt::Sprite> img;
};

// The words of `json`, in order. An empty word, one that is not valid UTF-8 or one longer than
// QUIZ_LETTER_COUNT letters is left out with a log line (and its reason in `problems`).
std::vector<Data_LearnEnglish> ParseQuizWords(const nlohmann::json& json,
                                              std::vector<std::string>* problems = nullptr);
std::vector<Data_LearnEnglish> LoadQuizWords();

std::string QuizAudioPath(const Data_LearnEnglish& word);  // for Resources::Load
// Loads the word's picture and audio the first time they are needed (missing ones are logged).
void LoadWordAssets(Data_LearnEnglish& word);

}  // namespace game

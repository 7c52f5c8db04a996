/*
 * Reads the quiz's word list from JSON and loads each word's picture and sound on demand.
 * LoadQuizWords fetches the resource and ParseQuizWords turns it into entries, leaving out the
 * unusable ones with a warning so that one bad word does not cost the rest. Parsing stores only
 * asset names; LoadWordAssets fetches the assets when a word is needed.
 */
#include "game/minigames/quiz/learn_english_words.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/minigames/letters.h"
#include "game/minigames/minigame_art.h"

namespace game {

namespace {
std::string StringField(const nlohmann::json& object, const char* key, const std::string& fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// `problems` is optional: with null, as from LoadQuizWords, a problem is only logged.
void Reject(std::vector<std::string>* problems, const std::string& problem) {
    tt::log::Warn("Quiz words: {}; left out", problem);
    if (problems) problems->push_back(problem);
}
}  // namespace

std::vector<Data_LearnEnglish> ParseQuizWords(const nlohmann::json& json,
                                              std::vector<std::string>* problems) {
    std::vector<Data_LearnEnglish> words;
    // A root that is not an object yields the same end iterator as a missing key, so one test
    // below covers both.
    const auto list = json.is_object() ? json.find("words") : json.end();
    if (list == json.end() || !list->is_array()) {
        Reject(problems, "no \"words\" list");
        return words;
    }
    for (const auto& entry : *list) {
        Data_LearnEnglish word;
        // An entry that is not an object, or has no string under "name", goes into the checks
        // below with an empty name.
        word.name = entry.is_object() ? StringField(entry, "name", "") : "";
        auto letters = SplitLetters(word.name);
        if (!letters) {
            Reject(problems, "a word is not valid UTF-8");
            continue;
        }
        if (letters->empty()) {
            Reject(problems, "a word is empty");
            continue;
        }
        // Counts the split letters, not bytes, so a word with multi-byte UTF-8 characters is not
        // refused for its byte length. A word of exactly QUIZ_LETTER_COUNT letters still fits.
        if (static_cast<int>(letters->size()) > QUIZ_LETTER_COUNT) {
            Reject(problems, "\"" + word.name + "\" has " + std::to_string(letters->size()) +
                                 " letters, more than the " + std::to_string(QUIZ_LETTER_COUNT) +
                                 " letter buttons");
            continue;
        }
        word.letters = std::move(*letters);
        word.count = static_cast<int>(word.letters.size());
        // Both asset names fall back to the word: {"name": "cat"} alone gives picture "cat" and
        // the sound path "MiniGames/Words/cat".
        word.picture = StringField(entry, "picture", word.name);
        word.audioName = StringField(entry, "audio", word.name);
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Data_LearnEnglish> LoadQuizWords() {
    // If the resource cannot be loaded the list is empty, a case the quiz pages check before they
    // use a word.
    const auto json = tt::Resources::Load<nlohmann::json>("MiniGames/Quiz/words");
    return json ? ParseQuizWords(*json) : std::vector<Data_LearnEnglish>{};
}

std::string QuizAudioPath(const Data_LearnEnglish& word) {
    return "MiniGames/Words/" + word.audioName;
}

// Fills the entry in place, so pass the word in the list and not a copy, or the loaded assets are
// lost with it. Picture and sound are checked separately, and one that is still null is tried
// again on the next call.
void LoadWordAssets(Data_LearnEnglish& word) {
    if (!word.img) word.img = LoadResourceSprite(MiniGamePicturePath(word.picture));
    if (!word.audio) word.audio = tt::Resources::Load<tt::AudioClip>(QuizAudioPath(word));
}

}  // namespace game

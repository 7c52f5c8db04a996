/*
 * Supplies the lines shown at the start of a level and as praise, from three fixed word lists. The
 * two getters choose a list and pass it to one shared helper, which takes a single number from the
 * given random source and uses it as the index. Nothing is remembered between calls, so the same
 * line can come up twice in a row. Adding, removing or reordering lines changes what a seeded run
 * picks.
 */
#include "game/ui/drawing_hud/random_string_extentions.h"

namespace game::RandomStringExtentions {

namespace {
// The list must not be empty, as there is no fallback entry. The result refers into the list and
// stays valid because the lists passed in are function statics.
const std::string& Pick(const std::vector<std::string>& list, tt::Random& random) {
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

const std::vector<std::string>& StartWords() {
    static const std::vector<std::string> words{
        "Here we go!", "Let\u2019s do it!", "Come on!",   "Give it a try!",         "Let\u2019s get it!",
        "Just do it!", "Go for it!",         "Why not?",   "Keep up the good work!", "Keep it up!",
        "Hang in there!", "Go on!",          "Let\u2019s go!"};
    return words;
}

const std::vector<std::string>& PerfectPraiseWords() {
    // "WONDERFUL!" is listed twice on purpose: it comes up twice as often.
    static const std::vector<std::string> words{
        "OUT OF SIGHT!", "EXCELLENT!", "UNBELIEVABLE WORK!", "TWO THUMBS UP!", "YOU'VE GOT IT!",
        "OUTSTANDING PERFORMANCE!", "YOUR HELP COUNTS!", "BRAVO!", "EXCEPTIONAL!", "WONDERFUL!",
        "YOU'RE SPECIAL!", "FANTASTIC WORK!", "YOU SHOULD BE PROUD!", "STUPENDOUS!", "SENSATIONAL!",
        "A+ WORK!", "WHAT AN IMAGINATION!", "AWESOME!", "IT COULDN'T BE BETTER!", "TAKE A BOW!",
        "SUPER JOB!", "WELL DONE!", "YOU'RE INSPIRING!", "HOW ARTISTIC!", "HIGH FIVE!",
        "EXTRA SPECIAL WORK!", "WOW!", "SPECTACULAR WORK!", "FAR OUT!", "HOW EXTRAORDINARY!",
        "THAT'S INCREDIBLE!", "5 STAR WORK!", "YOU'RE SUPER!", "YOU'RE THE GREATEST!", "SWEET!",
        "GREAT EFFORT!", "HOW ORIGINAL!", "WHAT A GENIUS!", "WAY TO GO!", "CONGRATULATIONS!",
        "MAGNIFICENT!", "OUTSTANDING EFFORT!", "NEAT WORK!", "I LOVE IT!", "BEAUTIFUL!",
        "CLEVER!", "BRILLIANT!", "THAT'S PERFECT!", "RIGHT ON!", "YOUR BEST WORK!",
        "EXPRESSIVE!", "WICKED!", "INCOMPARABLE!", "INCREDIBLE!", "GREAT JOB!",
        "STUNNING!", "YOU ROCK!", "THAT'S THE WAY!", "A JOB WELL DONE!", "RADICAL!",
        "WONDERFUL!", "SUPER DUPER!", "GREAT DEDICATION!", "TOP NOTCH!", "SPECTACULAR!",
        "GOOD TRY!", "VERY COURAGEOUS!", "GREAT ENTHUSIASM!", "LOVELY!", "VERY RESOURCEFUL!",
        "IT'S A MASTERPIECE!"};
    return words;
}

const std::vector<std::string>& PraiseWords() {
    static const std::vector<std::string> words{
        "WAY TO GO!", "NOW YOU HAVE GOT IT!", "YOU FIGURED IT OUT!", "NICE TRY!", "NICE WORK!",
        "OK!", "YOU ARE ON TARGET!", "YOU CAN DO BETTER!", "GOOD JOB!", "WELL DONE!",
        "THAT\u2019S REALLY REMARKABLE.", "ALRIGHT!", "KEEP ON TRYING!", "REMARKABLE!", "RIGHT ON!",
        "COOL!", "NICE GOING!", "YOU CAN DO IT!", "YOU'VE MADE PROGRESS!", "YOU'VE IMPROVED!",
        "KEEP IT UP!", "NICE ONE!", "YOU'RE GETTING BETTER!", "GOOD!", "KEEP UP THE GOOD WORK!",
        "AMAZING EFFORT!", "YOU TRIED HARD!"};
    return words;
}

std::string GetRandomStartWords(tt::Random& random) { return Pick(StartWords(), random); }

std::string GetRandomPraiseWords(bool isPerfect, tt::Random& random) {
    // Both branches are references of one type, so the conditional picks a list without copying
    // it; the chosen string is copied into the result.
    return Pick(isPerfect ? PerfectPraiseWords() : PraiseWords(), random);
}

}  // namespace game::RandomStringExtentions

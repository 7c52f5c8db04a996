/*
 * Maps mode names to bot factories and turns a request such as "drawing:3" into a bot. The text
 * before the first colon picks the factory, which gets the rest unparsed and reports its own
 * argument errors.
 */
#include "game/autoplay/autoplay_registry.h"

#include <charconv>
#include <map>

namespace game::autoplay {

namespace {
std::map<std::string, BotFactory>& Registry() {
    // Built on first use, so registrations made during static initialization work in whatever
    // order the bot files are initialized.
    static std::map<std::string, BotFactory> registry;
    return registry;
}
}  // namespace

bool RegisterBot(const std::string& mode, BotFactory factory) {
    // The first factory for a mode stays; a duplicate is dropped and gives false.
    return Registry().emplace(mode, std::move(factory)).second;
}

std::vector<std::string> RegisteredModes() {
    std::vector<std::string> modes;
    for (const auto& [mode, factory] : Registry()) modes.push_back(mode);
    return modes;
}

std::unique_ptr<Bot> CreateBot(const std::string& request, std::string& error) {
    const auto colon = request.find(':');
    const std::string mode = request.substr(0, colon);
    const std::string argument = colon == std::string::npos ? std::string() : request.substr(colon + 1);
    const auto found = Registry().find(mode);
    if (found == Registry().end()) {
        error = "unknown autoplay mode \"" + mode + "\" (known:";
        for (const std::string& known : RegisteredModes()) error += " " + known;
        error += ")";
        return nullptr;
    }
    return found->second(argument, error);
}

std::optional<int> CountArgument(const std::string& argument, int fallback, std::string& error) {
    if (argument.empty()) return fallback;
    int count = 0;
    const auto [end, failure] = std::from_chars(argument.data(), argument.data() + argument.size(), count);
    // Rejects "3x" (parsing stops before the end), "0", and numbers too large for an int.
    if (failure != std::errc{} || end != argument.data() + argument.size() || count < 1) {
        error = "autoplay count \"" + argument + "\" is not a whole number from 1";
        return std::nullopt;
    }
    return count;
}

}  // namespace game::autoplay

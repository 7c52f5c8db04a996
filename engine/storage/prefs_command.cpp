#include "engine/storage/prefs_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>

#include "engine/storage/player_prefs.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/storage_paths.h"

namespace tt {
namespace {

// Floats are written with their shortest round-trip digits (0.01, not 0.009999999776482582).
double ShortestDouble(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    return std::stod(std::string(digits, end));
}

nlohmann::json ToJson(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return ShortestDouble(*f);
    return std::get<std::string>(value);
}

}  // namespace

std::string PrefsToJson(const PrefsStore& store) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : store.Entries()) object[key] = ToJson(value);
    // Stored text need not be UTF-8 (a damaged profile kept aside as it was): bytes that are not
    // are printed as U+FFFD instead of ending the dump.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PrefsCommand::PrefsCommand(CLI::App& app) {
    prefs_ = app.add_subcommand("prefs", "Show the stored preferences");
    prefs_->require_subcommand(1);
    prefs_->add_option("--data-dir", dataDir_, "Data folder holding the store");
    dump_ = prefs_->add_subcommand("dump", "Print every key and value as one JSON object");
    get_ = prefs_->add_subcommand("get", "Print the value of one key");
    get_->add_option("key", key_, "Preference key")->required();
    for (CLI::App* sub : {dump_, get_}) sub->add_option("--data-dir", dataDir_, "Data folder holding the store");
}

bool PrefsCommand::WasChosen() const { return prefs_->parsed(); }

int PrefsCommand::Run(std::ostream& out, std::ostream& err) const {
    const std::filesystem::path folder = dataDir_.empty() ? DataDir() : dataDir_;
    const std::filesystem::path file = folder / PREFS_FILE_NAME;
    if (!std::filesystem::exists(file)) {
        err << "no preference store at " << file.string() << "\n";
        return 1;
    }
    std::string error;
    const auto store = PrefsStore::OpenForReading(file, &error);
    if (!store) {
        err << "cannot open " << file.string() << ": " << error << "\n";
        return 1;
    }
    if (dump_->parsed()) {
        out << PrefsToJson(*store) << "\n";
        return 0;
    }
    const auto it = store->Entries().find(key_);
    if (it == store->Entries().end()) {
        err << "no preference named \"" << key_ << "\"\n";
        return 1;
    }
    // Strings are printed as they are stored, so a stored JSON text can be piped on.
    if (const auto* text = std::get_if<std::string>(&it->second)) {
        out << *text << "\n";
    } else {
        out << ToJson(it->second).dump() << "\n";
    }
    return 0;
}

}  // namespace tt

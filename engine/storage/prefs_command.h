// "tracetint prefs dump" and "tracetint prefs get KEY": read-only views of the preference store
// for support and tests. Register on the app's command line, then run when chosen:
//     tt::PrefsCommand prefs(cli);
//     CLI11_PARSE(cli, argc, argv);
//     if (prefs.WasChosen()) return prefs.Run(std::cout, std::cerr);
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace tt {

class PrefsStore;

class PrefsCommand {
public:
    explicit PrefsCommand(CLI::App& app);

    bool WasChosen() const;
    // Exit status: 0 on success, 1 when the key is missing or the store cannot be opened.
    int Run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* prefs_ = nullptr;
    CLI::App* dump_ = nullptr;
    CLI::App* get_ = nullptr;
    std::string key_;
    std::filesystem::path dataDir_;
};

// The whole store as one JSON object: strings as JSON strings, ints and floats as numbers.
std::string PrefsToJson(const PrefsStore& store);

}  // namespace tt

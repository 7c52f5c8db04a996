/*
 * Reads ad settings from JSON by overlaying the keys it finds on a default-constructed AdSettings.
 * The loader reads the file into a string and passes it to the parser, which walks the sections
 * and uses the Read overloads for single values and whole formats. A missing key or one of the
 * wrong type keeps its default without setting an error.
 */
#include "engine/services/ad_settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tt {

namespace {
using nlohmann::json;

// Out-of-range numbers are pulled to the nearest limit, not dropped: a fill rate of 1.7 becomes
// 1.0.
void Read(const json& object, const char* key, double& value, double min, double max) {
    if (auto it = object.find(key); it != object.end() && it->is_number())
        value = std::clamp(it->get<double>(), min, max);
}
void Read(const json& object, const char* key, bool& value) {
    if (auto it = object.find(key); it != object.end() && it->is_boolean()) value = it->get<bool>();
}
void Read(const json& object, const char* key, std::string& value) {
    if (auto it = object.find(key); it != object.end() && it->is_string()) value = it->get<std::string>();
}

constexpr double MAX_SECONDS = 3600.0;

void Read(const json& object, const char* key, AdFormatSettings& format) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return;
    const json& f = *it;
    Read(f, "fillRate", format.fillRate, 0.0, 1.0);
    Read(f, "loadLatency", format.loadLatency, 0.0, MAX_SECONDS);
    Read(f, "showFailureRate", format.showFailureRate, 0.0, 1.0);
    Read(f, "houseAdSeconds", format.houseAdSeconds, 0.0, MAX_SECONDS);
    Read(f, "revenue", format.revenue, 0.0, 1000.0);
    Read(f, "networkName", format.networkName);
    Read(f, "networkPlacement", format.networkPlacement);
    if (auto outcomes = f.find("outcomes"); outcomes != f.end() && outcomes->is_array()) {
        // An array replaces the earlier list, even when empty. Entries that aren't strings are
        // skipped and take no place in the script: ["ok", 3, "fail"] gives true, false.
        format.outcomes.clear();
        for (const json& outcome : *outcomes)
            if (outcome.is_string()) format.outcomes.push_back(outcome.get<std::string>() == "ok");
    }
}
}  // namespace

AdSettings ParseAdSettings(std::string_view text, std::string* error) {
    AdSettings settings;
    // The false turns exceptions off. Malformed text then yields a discarded value, which isn't an
    // object and so takes the same error path as a valid array or number.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        if (error) *error = "the ads settings are not a JSON object";
        return settings;
    }
    Read(root, "grantRewards", settings.grantRewards);
    // Only non-negative integers count; -1 or 2.5 keeps the default seed.
    if (auto seed = root.find("seed"); seed != root.end() && seed->is_number_unsigned())
        settings.seed = seed->get<uint64_t>();
    if (auto it = root.find("mediation"); it != root.end() && it->is_object()) {
        Read(*it, "initLatency", settings.mediation.initLatency, 0.0, MAX_SECONDS);
        Read(*it, "interstitial", settings.mediation.interstitial);
        Read(*it, "rewarded", settings.mediation.rewarded);
        Read(*it, "banner", settings.mediation.banner);
    }
    if (auto it = root.find("network"); it != root.end() && it->is_object()) {
        Read(*it, "initLatency", settings.network.initLatency, 0.0, MAX_SECONDS);
        Read(*it, "appOpen", settings.network.appOpen);
        Read(*it, "banner", settings.network.banner);
        Read(*it, "collapsibleBanner", settings.network.collapsibleBanner);
    }
    if (auto it = root.find("consent"); it != root.end() && it->is_object()) {
        Read(*it, "required", settings.consent.required);
        Read(*it, "latency", settings.consent.latency, 0.0, MAX_SECONDS);
        Read(*it, "error", settings.consent.error);
        Read(*it, "preset", settings.consent.preset);
    }
    return settings;
}

// Callers must tell two failures apart: an unreadable file gives no value, but bad JSON gives the
// defaults plus an error. On success the error string is left untouched, so clear it beforehand if
// it is reused.
std::optional<AdSettings> LoadAdSettings(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file ends up as an empty string, which the parser reports as not being a JSON
    // object.
    text << in.rdbuf();
    return ParseAdSettings(text.str(), error);
}

}  // namespace tt

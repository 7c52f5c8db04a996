/*
 * Builds the ad networks' shared log lines and request fields, doing nothing for a line when no
 * log is set.
 */
#include "engine/services/ad_runtime.h"

namespace tt {

void AdRuntime::Log(const std::string& network, const char* kind, const std::string& name,
                    nlohmann::json fields) {
    if (!log) return;
    nlohmann::json line = nlohmann::json::object();
    line["t"] = scheduler->Now();
    line["network"] = network;
    line[kind] = name;
    // Copied last, so a field called "t" or "network" would overwrite the value set above.
    for (auto& [key, value] : fields.items()) line[key] = value;
    log->Append(line);
}

nlohmann::json AdRuntime::RequestFields(const std::string& unit) {
    // A game children play: requests are child-directed and never personalised, whatever the consent.
    return {{"unit", unit},
            {"personalised", false},
            {"childDirected", true},
            {"consent", consentState ? consentState() : std::string("unknown")},
            {"online", Online()}};
}

}  // namespace tt

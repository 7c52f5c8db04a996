// The attribution facade: milestone events identified by short tokens that the attribution account
// provides. Game code names the milestone; the tokens are configuration.
#pragma once

#include <string>

namespace game {

class Attribution {
public:
    // Launch number `session` (1-5 are tracked).
    static void TrackLaunch(int session);
    // A won drawing level (5-10, 15, 20 and 25 are tracked).
    static void TrackLevelWin(int level);
    // Any other milestone by its configured token.
    static void TrackEvent(const std::string& token);
};

}  // namespace game

// Helper for the kill test: saves the profile as fast as it can, forever, so that the test can kill
// it at any moment of a save. Each save raises the profile's level and writes the same number under
// "saves"; both go to disk in one flush, so a consistent store always shows them equal.
#include <cstdio>
#include <filesystem>

#include "engine/storage/player_prefs.h"
#include "game/core/user_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    tt::PlayerPrefs::UseFile(std::filesystem::path(argv[1]) / tt::PREFS_FILE_NAME);
    game::UserData& profile = game::UserData::Current();
    for (bool announced = false;; announced = true) {
        ++profile.level;
        // Long enough that a kill often lands inside the write.
        profile.name = std::string(4096, static_cast<char>('a' + profile.level % 26));
        tt::PlayerPrefs::SetInt("saves", profile.level);
        game::UserData::Save();
        if (!announced) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}

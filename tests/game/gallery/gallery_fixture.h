// A running engine with a fresh profile in its own preference store, the gallery and pen popups built
// from a small collection, and rewarded ads refused unless a test grants them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/player_prefs.h"
#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/core/user_data.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/scratch_folder.h"

namespace game_test {

class GalleryFixture : public tt::testing::UiFixture {
protected:
    GalleryFixture() {
        dir = scratch_.path();
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        game::UserData::Load(true);
        game::AdsUtility::SetGrantRewards(false);
    }
    ~GalleryFixture() override { game::AdsUtility::SetGrantRewards(false); }

    game::UserData& User() { return game::UserData::Current(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 2); }
    tt::GameObject* Find(const std::string& name) { return engine.scenes().Find(name); }
    void Click(const std::string& name) {
        tt::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(object->GetComponent<tt::RectTransform>()->ScreenCenter());
    }

    tt_test::ScratchFolder scratch_{"gallery"};
    std::filesystem::path dir;
};

}  // namespace game_test

// The game scene's UI on a running engine with its own preference store: the hub, the screen
// manager, the main menu and the popups, plus a drawing screen that records its shows and hides.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/storage/player_prefs.h"
#include "game/core/option_settings.h"
#include "game/core/user_data.h"
#include "game/ui/main_menu.h"
#include "game/ui/screen_manager.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_controller.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/scratch_folder.h"

namespace game_test {

class MenuFixture : public tt::testing::UiFixture {
protected:
    MenuFixture() {
        dir = scratch_.path();
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        game::OptionSettings::Reload();
        game::UserData::Load(true);
        ui = game::BuildUi(engine.scenes().activeScene(), canvas->transform());
        ui.screens->RegisterScreen(game::ScreenId::Drawing, {.show = [this] { drawing.push_back("show"); },
                                                             .hide = [this] { drawing.push_back("hide"); }});
        Frames(3);
    }
    void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    tt::GameObject* Find(const std::string& name) { return engine.scenes().Find(name); }
    void Click(const std::string& name) {
        tt::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(object->GetComponent<tt::RectTransform>()->ScreenCenter());
    }

    tt_test::ScratchFolder scratch_{"menus"};
    std::filesystem::path dir;
    game::UiRefs ui;
    std::vector<std::string> drawing;
};

}  // namespace game_test

// The coloring screens: list entries, the bar's buttons, the palette's groups and shades, and the
// completion panel's home button.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/coloring/menus/coloring_menu_names.h"
#include "game/coloring/menus/coloring_menus.h"
#include "game/core/events.h"

namespace {

namespace names = game::coloring_names;

// Drives the real menus and judges them by the events they post. Whatever the controller announces
// lands in posted, and the payloads of ChooseColor and LoadLevelColoring are also kept in colors
// and loads, so a test can check both how often something was posted and with which values.
class ColoringMenus : public ::testing::Test {
protected:
    // The listener is added before the first ticks, because the palette posts its starting colour
    // without any tap and the palette test expects to find it in colors.
    void SetUp() override {
        tt::Screen::SetSize(540, 960);
        tt::GameObject& canvasObject = tt::GameObject::Create("Canvas");
        canvasObject.AddComponent<tt::RectTransform>();
        canvasObject.AddComponent<tt::Canvas>();
        tt::GameObject& world = tt::GameObject::Create("World");
        menus = game::BuildColoringMenus(engine.scenes().activeScene(), canvasObject.transform(),
                                         {.confettiParent = &world.transform(), .pictureCount = 5});
        subscription = game::EventController::Instance().OnNotify.Add(
            [this](game::EventName name, const game::EventArgs& args) {
                // The name is stored even when the payload does not convert. A colour or a load is
                // recorded only if the name matches and the arguments hold that type.
                posted.push_back(name);
                if (auto color = game::FromEventArgs<game::ChooseColor>(args);
                    name == game::EventName::ChooseColor && color)
                    colors.push_back(color->color);
                if (auto load = game::FromEventArgs<game::LoadLevelColoring>(args);
                    name == game::EventName::LoadLevelColoring && load)
                    loads.push_back(*load);
            });
        Tick(3);
    }
    // The callback captures this, so it has to be removed while the fixture still exists; a later
    // post would otherwise write into destroyed vectors.
    void TearDown() override { game::EventController::Instance().OnNotify.Remove(subscription); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60.0);
    }
    std::size_t Count(game::EventName name) const { return std::count(posted.begin(), posted.end(), name); }
    // The object must exist, since the result of Find is dereferenced directly.
    tt::Button* ButtonNamed(const std::string& name) {
        return tt::GameObject::Find(name)->GetComponent<tt::Button>();
    }

    // Declared first, so it is constructed before the other members and destroyed after them,
    // including menus, which points into its scene.
    tt::Engine engine;
    game::ColoringMenus menus;
    game::CallbackId subscription = 0;
    std::vector<game::EventName> posted;
    std::vector<tt::Color> colors;
    std::vector<game::LoadLevelColoring> loads;
};

TEST_F(ColoringMenus, EntriesOpenTheirPictureOnce) {
    // Three taps give one load. The tap on entry 1 is dropped as well, so the first choice locks
    // the whole list and not just the entry that was tapped.
    ButtonNamed(names::LevelItem(3))->onClick.Invoke();
    ButtonNamed(names::LevelItem(3))->onClick.Invoke();  // a double tap
    ButtonNamed(names::LevelItem(1))->onClick.Invoke();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].level, 3);
    EXPECT_EQ(loads[0].category, game::CategoryTypes::Vehicle);

    // Thumbnails go to entry index (level - 1); an index without an entry is ignored.
    auto sprite = tt::Sprite::Create(tt::Texture2D::Create(4, 4));
    // With five pictures the valid indices are 0 to 4: this is the last entry, 5 is the first
    // index past the end and -1 lies before the start.
    menus.panel->SetLevelThumbnail(game::CategoryTypes::Vehicle, 4, sprite);
    menus.panel->SetLevelThumbnail(game::CategoryTypes::Vehicle, 5, sprite);
    menus.panel->SetLevelThumbnail(game::CategoryTypes::Vehicle, -1, sprite);
    EXPECT_EQ(menus.panel->vehicleItemColoringLevels[4]->colorImg->sprite, sprite);
}

TEST_F(ColoringMenus, BarButtonsPostTheirEventsAndBackLeavesOnce) {
    menus.ingameUI->Show(7);
    Tick();  // the bar wires its buttons when it starts
    EXPECT_EQ(menus.ingameUI->levelText->text, "Level 7");
    // Each button is pressed once, so a count of exactly 1 also rules out a handler that was wired
    // twice.
    for (const char* name :
         {names::UNDO_BUTTON, names::FORWARD_BUTTON, names::SETTING_BUTTON, names::DONE_BUTTON})
        ButtonNamed(name)->onClick.Invoke();
    EXPECT_EQ(Count(game::EventName::Undo), 1u);
    EXPECT_EQ(Count(game::EventName::Forward), 1u);
    EXPECT_EQ(Count(game::EventName::Setting), 1u);
    EXPECT_EQ(Count(game::EventName::FinishColoring), 1u);
    // The pointer is fetched once and reused, so the second press needs no lookup after the bar
    // has been switched off.
    tt::Button* back = ButtonNamed(names::BACK_BUTTON);
    back->onClick.Invoke();
    EXPECT_FALSE(menus.ingameUI->gameObject().activeSelf());  // the list is back
    back->onClick.Invoke();
    EXPECT_EQ(Count(game::EventName::BackToMenuFromColoring), 1u);
}

TEST_F(ColoringMenus, GroupsShowTheirShadesAndKeepTheChosenOneInRange) {
    game::ColorPallete& palette = *menus.palette;
    const auto& groups = palette.colorPalleteConfig.colorShadesDatas;
    // The palette chose its first colour by itself: the selected shade (2) of the first group.
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back(), groups[0].shades[2]);

    ButtonNamed(names::ShadeButton(4))->onClick.Invoke();
    EXPECT_EQ(colors.back(), groups[0].shades[4]);
    ButtonNamed(names::ShadeButton(4))->onClick.Invoke();  // the selected shade again: no post
    const std::size_t before = colors.size();

    // Shade 4 is selected at this point, but this group's last index is 2, so the selection is
    // pulled down to 2.
    ButtonNamed(names::GroupButton(4))->onClick.Invoke();  // teal has three shades
    ASSERT_EQ(groups[4].shades.size(), 3u);
    // Changing the group and moving the shade index together still post a single colour.
    EXPECT_EQ(colors.size(), before + 1);
    EXPECT_EQ(colors.back(), groups[4].shades[2]);
    EXPECT_EQ(palette.GetStartColor(), groups[4].shades[2]);
    // Visibility is read from the parent of the shade image, because that is the object the
    // palette switches on and off.
    auto shown = [&](int j) {
        return palette.shadeImages[j]->transform().parent()->gameObject().activeSelf();
    };
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));
    EXPECT_FALSE(shown(4));

    ButtonNamed(names::GroupButton(0))->onClick.Invoke();  // back to five shades: all shown
    EXPECT_TRUE(shown(4));
    // The pulled-down index stays: the first group comes back with shade 2, not with the shade 4
    // chosen earlier.
    EXPECT_EQ(colors.back(), groups[0].shades[2]);
}

TEST_F(ColoringMenus, CompletionShowsHomeAfterTheEffectAndLeavesOnce) {
    menus.completePanel->Show();
    // The button's delay must end between the two checks: 80 frames are 1.33 s, and the 15 that
    // follow make 95 frames, or 1.58 s.
    Tick(80);  // 1.33 s
    EXPECT_FALSE(menus.completePanel->homeBtn->gameObject().activeSelf());
    Tick(15);  // past fillTimeEndGame + 0.5 s
    EXPECT_TRUE(menus.completePanel->homeBtn->gameObject().activeSelf());
    tt::GameObject* home = tt::GameObject::Find(names::HOME_BUTTON);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(menus.completePanel->confettiVFX->IsAlive());
    home->GetComponent<tt::Button>()->onClick.Invoke();
    home->GetComponent<tt::Button>()->onClick.Invoke();
    EXPECT_EQ(Count(game::EventName::BackToMenuFromColoring), 1u);
}

}  // namespace

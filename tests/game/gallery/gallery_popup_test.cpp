/*
 * Drives the gallery popup through the paths a player takes: opening, tapping a frame, leaving a
 * picture, replaying a finished one. No drawing controller runs here: the fixture records the load
 * events the popup posts, and tests set the static StatExtension values by hand where a played
 * picture would have changed them. The popup animates, so each step is followed by enough frames
 * for it to settle before the next call. Results are read from the profile entries, the recorded
 * loads and the active state of the objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/core/stat_extension.h"
#include "game/ui/gallery/gallery_item_frame.h"
#include "game/ui/gallery/gallery_popup.h"
#include "game/ui/gallery/gallery_popup_build.h"
#include "gallery_fixture.h"

namespace game_test {
namespace {

using game::GalleryData;
using game::GalleryItem;
using game::GalleryItemFrame;
using game::GalleryPopup;
namespace names = game::gallery_names;

// The share is 100 × step / (total + 1), rounded up and held between 0 and 100: 1 of 2 gives 33.3,
// so 34. Because of the added one, 9 of 9 shows 90; 100 is not reached by the step equalling the
// total.
TEST(GalleryProgress, IsTheWholePerCentAtOrAboveTheStepsShareOfTotalPlusOne) {
    struct Case {
        int step, total, percent;
    };
    for (const Case& c : {Case{2, 4, 40}, Case{7, 4, 100}, Case{0, 9, 0}, Case{1, 2, 34}, Case{9, 9, 90},
                          Case{-3, 4, 0}, Case{3, 0, 100}}) {
        EXPECT_EQ(GalleryItemFrame::ProgressPercent(c.step, c.total), c.percent) << c.step << " of " << c.total;
    }
}

GalleryItem Item(const std::string& id, int totalStep = 4) { return {.idGallery = id, .totalStep = totalStep}; }

// Four pictures cover the lock kinds: "santa" and "dragon" are free, "snowman" needs an ad and
// "castle" needs level 15.
class GalleryPopupTest : public GalleryFixture {
protected:
    GalleryPopupTest() {
        collection->galleryItems = {Item("santa"), Item("snowman"), Item("castle"), Item("dragon")};
        collection->galleryItems[1].isLockByAds = true;
        collection->galleryItems[2].isLockByLevel = true;
        collection->galleryItems[2].levelCompleteToUnlockl = 15;
        hud = &tt::GameObject::Create("Hud", &canvas->transform());
        // The collection has to be filled before this call, because the frames are built from it,
        // one for each item.
        popup = &game::BuildGalleryPopup(engine.scenes().activeScene(), canvas->transform(), hud->transform(),
                                         collection, nullptr);
        posts = game::On<game::LoadLevelGallery>([this](const game::LoadLevelGallery& e) { loads.push_back(e); });
        // Static, so a value left by an earlier test would change whether Close reloads the level.
        game::StatExtension::isDoneGallery = false;
    }
    // The handler captures this fixture and the event controller is a shared instance, so it has
    // to be removed before the fixture goes away.
    ~GalleryPopupTest() override { game::EventController::Instance().OnNotify.Remove(posts); }

    // Runs 50 frames, which is past the slide-in; until that ends, Close is refused.
    void Open() {
        popup->Show();
        Seconds(0.8f);
    }
    // Dereferences the lookup directly, so the id must belong to a picture whose frame has been
    // built.
    GalleryItemFrame& FrameOf(const std::string& id) {
        return *Find(names::GalleryFrameName(id))->GetComponent<GalleryItemFrame>();
    }
    // Which parts of a frame show: picture, completed picture, progress, level lock, ad lock.
    static std::string Look(const GalleryItemFrame& f) {
        // The words are added in a fixed order, each with a trailing space, so one string
        // comparison also proves that no other part is showing.
        std::string look;
        if (f.mainPicture->gameObject().activeSelf()) look += "picture ";
        if (f.completedPicture->gameObject().activeSelf()) look += "completed ";
        if (f.progressPanel->activeSelf()) look += "progress ";
        if (f.unlockByLevels->activeSelf()) look += "level ";
        if (f.unlockByAds->activeSelf()) look += "ad ";
        return look;
    }

    std::shared_ptr<game::LevelGalleryUICollection> collection = std::make_shared<game::LevelGalleryUICollection>();
    tt::GameObject* hud = nullptr;
    GalleryPopup* popup = nullptr;
    game::CallbackId posts = 0;
    std::vector<game::LoadLevelGallery> loads;
};

// Level 14 is one short of what "castle" asks for. "santa" is at step 2 of 4, so 200 / 5 gives 40
// per cent, and "dragon" hides its progress because it is completed, although its step is only 1.
TEST_F(GalleryPopupTest, FramesShowProgressLocksAndFinishedPictures) {
    User().level = 14;
    User().galleryDatas = {{.id = "santa", .stepLevel = 2}, {.id = "dragon", .isCompleted = true, .stepLevel = 1}};
    Open();
    EXPECT_EQ(Look(FrameOf("santa")), "picture progress ");
    EXPECT_EQ(FrameOf("santa").progressText->text, "40% ");
    EXPECT_FLOAT_EQ(FrameOf("santa").progressImage->fillAmount, 0.4f);
    EXPECT_EQ(Look(FrameOf("snowman")), "picture ad ");
    EXPECT_EQ(Look(FrameOf("castle")), "picture level ");
    EXPECT_EQ(FrameOf("castle").lockByLevelsText->text, "Level 15");
    EXPECT_EQ(Look(FrameOf("dragon")), "completed ");

    User().level = 15;
    // Running the setup again refreshes the frames in place; the popup need not be closed and
    // reopened after the level changes.
    popup->InitGalleryPopup();
    EXPECT_EQ(Look(FrameOf("castle")), "picture progress ") << "playable from its level on";
}

// The stored "castle" entry stays first with its values untouched, although it is third in the
// collection; the three missing pictures are appended after it with default values.
TEST_F(GalleryPopupTest, EntriesAreAddedForNewPicturesAndExistingOnesAreKept) {
    User().galleryDatas = {{.id = "castle", .isLock = true, .stepLevel = 3}};
    Open();
    const auto& entries = User().galleryDatas;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].id, "castle");
    EXPECT_TRUE(entries[0].isLock);
    EXPECT_EQ(entries[0].stepLevel, 3);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].isLock || entries[i].isCompleted || entries[i].stepLevel != 0) << entries[i].id;
    }
}

TEST_F(GalleryPopupTest, FramesAndItemsArePairedOneToOne) {
    EXPECT_EQ(popup->galleryItemFrames.size(), 4u) << "one frame per item";
    // The tests change copies, so the collection the fixture and the popup started with keeps its
    // four items.
    auto fewer = std::make_shared<game::LevelGalleryUICollection>(*collection);
    fewer->galleryItems.pop_back();
    popup->levelGalleryUICollection = fewer;
    Open();
    EXPECT_FALSE(popup->galleryItemFrames[3]->gameObject().activeSelf()) << "a frame without an item is hidden";

    auto more = std::make_shared<game::LevelGalleryUICollection>(*collection);
    more->galleryItems.push_back(Item("robot"));
    popup->levelGalleryUICollection = more;
    popup->InitGalleryPopup();  // an item without a frame is not read past the frames' end
    EXPECT_TRUE(popup->galleryItemFrames[3]->gameObject().activeSelf());
}

// The profile holds step 2, and the posted event has to carry it so that play resumes there.
TEST_F(GalleryPopupTest, TappingAPlayablePictureStartsItFromItsStepAndHidesThePopup) {
    User().galleryDatas = {{.id = "santa", .stepLevel = 2}};
    int hiddenCalls = 0;
    popup->onHiddenForPicture = [&hiddenCalls] { ++hiddenCalls; };
    Open();
    Click(names::GalleryFrameName("santa"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].id, "santa");
    EXPECT_EQ(loads[0].step, 2);
    EXPECT_TRUE(popup->isDrawGallery);
    // The load is posted on the tap itself, while the popup turns inactive and calls
    // onHiddenForPicture only after its closing animation.
    Seconds(0.3f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(Find(names::GALLERY_TOP_BAR) != nullptr) << "the top bar with the exit button shows";
    EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(GalleryPopupTest, LockedPicturesDoNotStart) {
    User().level = 3;
    Open();
    Click(names::GalleryFrameName("castle"));
    Click(names::GalleryFrameName("snowman"));  // the ad is refused
    EXPECT_TRUE(loads.empty());
    // Despite its name, isLock is false while the ad lock still stands and becomes true once a
    // reward has lifted it.
    EXPECT_FALSE(GalleryPopup::FindData("snowman")->isLock);
    EXPECT_TRUE(FrameOf("snowman").unlockByAds->activeSelf());

    // From here an ad pays out. The first tap is spent on the unlock, and only the second posts a
    // load.
    game::AdsUtility::SetGrantRewards(true);
    Click(names::GalleryFrameName("snowman"));
    EXPECT_TRUE(GalleryPopup::FindData("snowman")->isLock) << "unlocked for good";
    EXPECT_EQ(Look(FrameOf("snowman")), "picture progress ");
    EXPECT_TRUE(loads.empty()) << "an unlock does not start the picture by itself";
    Click(names::GalleryFrameName("snowman"));
    EXPECT_EQ(loads.size(), 1u);
}

// Close returns false while the popup is still moving in, and the caller has to try again. Once
// open, it reloads the level only if a picture was started and neither finished nor failed.
TEST_F(GalleryPopupTest, CloseWaitsForTheOpeningAndReloadsTheLevelOnlyAfterAPictureThatWasNotFinished) {
    int reloads = 0;
    popup->OnReloadNomalLevel = [&reloads] { ++reloads; };
    popup->Show();
    // Five frames are far fewer than the slide-in takes.
    Frames(5);
    EXPECT_FALSE(popup->Close()) << "still sliding in";
    Seconds(0.8f);
    EXPECT_TRUE(popup->Close());
    EXPECT_EQ(reloads, 0) << "no picture was played";
    Seconds(0.4f);
    EXPECT_FALSE(popup->gameObject().activeSelf());

    // A picture left with the exit button: closing brings the drawing level back.
    Open();
    popup->ChooseGallery("santa");
    Seconds(0.4f);
    // Stands for the progress a drawing controller would have made; BackToGalleryMenu copies this
    // value into the entry of the picture being played.
    game::StatExtension::stepGallery = 3;
    popup->BackToGalleryMenu();
    EXPECT_EQ(GalleryPopup::FindData("santa")->stepLevel, 3) << "the step reached is kept";
    Seconds(0.8f);
    EXPECT_TRUE(popup->Close());
    EXPECT_EQ(reloads, 1);

    // A finished picture: its done button has already rebuilt the level, so Close does not again.
    Seconds(0.4f);
    Open();
    popup->ChooseGallery("santa");
    Seconds(0.4f);
    // Set by hand in place of a win; this flag is what keeps the count at 1 below.
    game::StatExtension::isDoneGallery = true;
    popup->Show();  // the done button reopens the gallery
    Seconds(0.8f);
    EXPECT_TRUE(popup->Close());
    EXPECT_EQ(reloads, 1);
}

TEST_F(GalleryPopupTest, APictureThatFailsToLoadBringsTheListBackWithoutASecondReload) {
    int reloads = 0;
    popup->OnReloadNomalLevel = [&reloads] { ++reloads; };
    Open();
    popup->ChooseGallery("santa");
    Seconds(0.4f);
    // The failure must also cancel the pending reload: a picture was started and not finished,
    // which would otherwise make Close rebuild the level a second time.
    popup->OnPictureFailed();  // the drawing flow has rebuilt the level already
    Seconds(0.8f);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->galleryTopBar->activeSelf());
    EXPECT_TRUE(popup->Close());
    EXPECT_EQ(reloads, 0);
}

// Tapping a completed picture opens a panel instead of posting a load. Replay resets the entry, so
// the event carries step 0 and not the stored 4, and isLock ends up true, which means no ad stands
// in the way.
TEST_F(GalleryPopupTest, AFinishedPictureOpensItsPanelAndReplayStartsItAfresh) {
    User().galleryDatas = {{.id = "dragon", .isCompleted = true, .stepLevel = 4}};
    Open();
    Click(names::GalleryFrameName("dragon"));
    EXPECT_TRUE(loads.empty());
    ASSERT_TRUE(popup->panelAlreadyDone->gameObject().activeSelf());
    popup->Replay();
    EXPECT_TRUE(loads.empty()) << "not before the panel has popped up";
    Seconds(0.6f);
    Click(names::GALLERY_REPLAY_BUTTON);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].id, "dragon");
    EXPECT_EQ(loads[0].step, 0);
    const GalleryData* data = GalleryPopup::FindData("dragon");
    EXPECT_FALSE(data->isCompleted);
    EXPECT_TRUE(data->isLock);
    EXPECT_EQ(data->stepLevel, 0);
}

}  // namespace
}  // namespace game_test

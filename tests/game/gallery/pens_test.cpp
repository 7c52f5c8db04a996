/*
 * Covers the two popups that hand out pen skins: the skin list, where a slot is chosen or
 * unlocked, and the offer that reveals a pen as levels go by. Both are built from one collection
 * and write to the same profile, where skinPenDatas holds the unlocks and idCurrentPen the choice.
 * They report back through static events, which the fixture counts. Ads are refused until a test
 * grants them, and waits between calls let the popups finish their animations.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/core/stat_extension.h"
#include "game/ui/pens/pencil_skin.h"
#include "game/ui/pens/pens_build.h"
#include "game/ui/pens/skin_popup.h"
#include "game/ui/pens/unlock_pen_popup.h"
#include "gallery_fixture.h"

namespace game_test {
namespace {

using game::PencilSkin;
using game::PenSkinItem;
using game::UnlockPenPopup;
namespace names = game::gallery_names;

// A milestone of 0 means no level lock; any positive number sets both the lock and the level it
// refers to.
PenSkinItem Pen(const std::string& id, int milestone = 0, bool ads = false) {
    return {.idPen = id, .isLockByAds = ads, .isLockByLevel = milestone > 0, .levelCompleteToUnlock = milestone};
}

class PensTest : public GalleryFixture {
protected:
    // The slots are built from the collection as it stands here, so pens added later have no slot
    // of their own.
    PensTest() {
        collection->penSkinItems = {Pen("normal"), Pen("felttip", 0, true), Pen("magicwand", 20), Pen("quill", 40)};
        skins = &game::BuildSkinPopup(engine.scenes().activeScene(), canvas->transform(), collection, nullptr);
        offer = &game::BuildUnlockPenPopup(engine.scenes().activeScene(), canvas->transform(), collection, nullptr);
        chosen = game::StatExtension::OnChoosePen.Add([this] { ++choices; });
        closed = game::StatExtension::OnUnlockPen.Add([this] { ++offersClosed; });
    }
    // The events are static and the handlers capture this fixture, so leaving them registered
    // would let a later test call into a destroyed object.
    ~PensTest() override {
        game::StatExtension::OnChoosePen.Remove(chosen);
        game::StatExtension::OnUnlockPen.Remove(closed);
    }

    PencilSkin& Slot(const std::string& id) { return *Find(names::PenSlotName(id))->GetComponent<PencilSkin>(); }
    // The slot's look: selected, free, a level badge (with its text) or an ad badge.
    std::string Look(const std::string& id) {
        // The order decides when several parts could apply: selection wins over the badges. A slot
        // that shows nothing and is not unlocked gives "?", which matches no expected look.
        PencilSkin& s = Slot(id);
        if (s.selectedImage->activeSelf()) return "selected";
        if (s.unlockLevel->activeSelf()) return s.TextUnlock->text;
        if (s.unlockAds->activeSelf()) return "ad";
        return s.isUnlocked ? "free" : "?";
    }
    void OpenSkins() {
        skins->Show();
        Seconds(0.8f);
    }
    bool Shown(const tt::Handle<tt::Button>& button) { return button->gameObject().activeSelf(); }

    std::shared_ptr<game::LevelGalleryUICollection> collection = std::make_shared<game::LevelGalleryUICollection>();
    game::SkinPopup* skins = nullptr;
    UnlockPenPopup* offer = nullptr;
    game::CallbackId chosen = 0, closed = 0;
    int choices = 0, offersClosed = 0;
};

// The level lock includes its own level: at 20 the skin still shows "Level 20", and only at 21 can
// it be claimed with an ad.
TEST_F(PensTest, ALevelSkinShowsItsLevelUpToItAndTheAdBadgeAfter) {
    for (int level : {1, 20}) {
        User().level = level;
        OpenSkins();
        EXPECT_EQ(Look("magicwand"), "Level 20") << level;
        EXPECT_FALSE(Slot("magicwand").button->interactable);
        // The popup is closed and given time to leave, so that the next round opens it afresh with
        // the new level.
        skins->Close();
        Seconds(0.4f);
    }
    User().level = 21;
    OpenSkins();
    EXPECT_EQ(Look("magicwand"), "ad");
    EXPECT_EQ(Look("normal"), "selected");
    EXPECT_EQ(Look("felttip"), "ad");
    EXPECT_EQ(User().skinPenDatas.size(), 4u) << "an entry per skin, created when first needed";
}

TEST_F(PensTest, ChoosingAFreeSkinMakesItCurrentAndTellsTheDrawingFlow) {
    // The fifth pen arrives after the four slots were built, so this test also runs with more pens
    // than slots.
    collection->penSkinItems.push_back(Pen("crayon"));
    skins->levelGalleryUICollection = collection;
    User().idCurrentPen = "felttip";
    OpenSkins();
    EXPECT_EQ(Look("normal"), "free");
    EXPECT_EQ(Look("felttip"), "selected") << "the current skin";
    Click(names::PenSlotName("normal"));
    EXPECT_EQ(User().idCurrentPen, "normal");
    EXPECT_EQ(Look("normal"), "selected");
    // At least one, because the test fixes only that the choice was announced; the exact number is
    // compared from the next line on.
    EXPECT_GE(choices, 1);
    const int before = choices;
    Slot("felttip").OnClickButton();  // no longer selected, still ad-locked: the refused ad changes nothing
    EXPECT_EQ(User().idCurrentPen, "normal");
    EXPECT_EQ(choices, before);
}

// Level 25 is past the milestone of 20, so an ad is all that is left. A refused one must leave the
// unlock, the current pen and the event count alone; a granted one changes all three in a single
// click.
TEST_F(PensTest, AClaimWithoutARewardChangesNothingAndWithOneUnlocksAndSelects) {
    User().level = 25;
    OpenSkins();
    Slot("magicwand").OnClickButton();
    EXPECT_FALSE(PencilSkin::FindData("magicwand")->isUnlocked);
    EXPECT_EQ(User().idCurrentPen, "normal");
    EXPECT_EQ(choices, 0);

    game::AdsUtility::SetGrantRewards(true);
    Slot("magicwand").OnClickButton();
    EXPECT_TRUE(PencilSkin::FindData("magicwand")->isUnlocked);
    EXPECT_EQ(User().idCurrentPen, "magicwand");
    EXPECT_EQ(Look("magicwand"), "selected");
    EXPECT_EQ(choices, 1);
}

// Without the stored unlock, level 20 would still show the level badge, so the profile entry has
// to take precedence over the milestone.
TEST_F(PensTest, AClaimedMilestoneSkinStaysFreeBeforeItsLevelIsPassed) {
    User().level = 20;
    User().skinPenDatas = {{.idPen = "magicwand", .isUnlocked = true}};
    OpenSkins();
    EXPECT_EQ(Look("magicwand"), "free") << "claimed from the offer at level 20";
}

TEST_F(PensTest, TheTestersSwitchUnlocksTheFirstHalfOfTheSkins) {
    User().unlockSkinIndex = 20;
    // Five entries halved in whole numbers give 2, so the first two are unlocked and the third is
    // not.
    User().skinPenDatas = {{"normal"}, {"felttip"}, {"magicwand"}, {"quill"}, {"extra"}};
    OpenSkins();
    const auto& entries = User().skinPenDatas;
    EXPECT_TRUE(entries[0].isUnlocked && entries[1].isUnlocked);
    EXPECT_FALSE(entries[2].isUnlocked || entries[3].isUnlocked);
}

TEST_F(PensTest, SlotsAndPenItemsArePairedOneToOne) {
    EXPECT_EQ(skins->pencils.size(), 4u) << "one slot per pen";
    auto fewer = std::make_shared<game::LevelGalleryUICollection>(*collection);
    // Two pens for four slots; the copy leaves the fixture's collection whole.
    fewer->penSkinItems.resize(2);
    skins->levelGalleryUICollection = fewer;
    OpenSkins();
    EXPECT_FALSE(skins->pencils[3]->gameObject().activeSelf()) << "a slot without a pen is hidden";
    auto more = std::make_shared<game::LevelGalleryUICollection>(*collection);
    more->penSkinItems.push_back(Pen("extra"));
    skins->levelGalleryUICollection = more;
    skins->InitSkinPopup();  // a pen without a slot is not read past the slots' end
    EXPECT_TRUE(skins->pencils[3]->gameObject().activeSelf());
}

// The level is rounded up to a multiple of ten and a pen needs exactly that milestone: 37 leads to
// 40, while 5 leads to 10, which no pen has, so the pen at 20 is not offered early. The tenths are
// the last digit of the level, with 0 counting as 10.
TEST(PenOffer, PicksTheMilestoneAtOrAboveTheLevelAndRevealsItByTenths) {
    const std::vector<PenSkinItem> items{Pen("magicwand", 20), Pen("quill", 40), Pen("crown", 90)};
    struct Case {
        int level;
        const char* pick;  // "" for none
        int tenths;
    };
    for (const Case& c : {Case{37, "quill", 7}, Case{40, "quill", 10}, Case{11, "magicwand", 1}, Case{5, "", 5},
                          Case{90, "crown", 10}, Case{95, "", 5}, Case{0, "", 10}}) {
        const PenSkinItem* pick = UnlockPenPopup::MilestonePen(items, c.level);
        // No pick becomes an empty text, so both outcomes fit one comparison.
        EXPECT_EQ(pick ? pick->idPen : "", c.pick) << c.level;
        EXPECT_EQ(UnlockPenPopup::RevealTenths(c.level), c.tenths) << c.level;
    }
}

// Level 37 lies three short of the milestone at 40, so seven tenths are revealed and only Next is
// offered.
TEST_F(PensTest, TheOfferCountsUpToTheRevealedShare) {
    User().level = 37;
    offer->InitUnlockPenPopup();
    EXPECT_EQ(offer->penSkinItem->idPen, "quill");
    EXPECT_FALSE(Shown(offer->buttonGet));
    EXPECT_TRUE(Shown(offer->buttonNext));
    // The number and both fills are animated, so they are read after the count has had time to
    // end.
    Seconds(2.2f);
    EXPECT_EQ(offer->numberText->text, "70%");
    EXPECT_NEAR(offer->penImange->fillAmount, 0.7f, 1e-4f);
    EXPECT_NEAR(offer->progressImange->fillAmount, 0.7f, 1e-4f);

    User().level = 95;
    offer->InitUnlockPenPopup();
    EXPECT_EQ(offer->penSkinItem->idPen, "quill") << "past the last milestone the previous pick stays";
}

// At level 40 the milestone is reached, so Get and the refusing button replace Next; after the
// claim, Next comes back together with the notice.
TEST_F(PensTest, GetOnlyForAPickedPenThatIsStillLockedAndTheNoticeOnlyWhenOneWasWon) {
    game::AdsUtility::SetGrantRewards(true);
    User().level = 40;
    offer->InitUnlockPenPopup();
    EXPECT_TRUE(Shown(offer->buttonGet));
    EXPECT_TRUE(Shown(offer->buttonLoseIt));
    EXPECT_TRUE(offer->confettiVFX->flakes.front()->gameObject().activeSelf()) << "confetti at the milestone";
    EXPECT_FALSE(Shown(offer->buttonNext));
    // The offer has to finish fading in before the tap.
    Seconds(0.4f);
    Click(names::UNLOCK_PEN_GET);
    EXPECT_TRUE(PencilSkin::FindData("quill")->isUnlocked);
    EXPECT_EQ(User().idCurrentPen, "quill");
    EXPECT_TRUE(offer->notiPanel->gameObject().activeSelf());
    EXPECT_TRUE(Shown(offer->buttonNext));

    // The same milestone again (a replayed level): nothing left to claim, so no Get button.
    offer->InitUnlockPenPopup();
    EXPECT_FALSE(Shown(offer->buttonGet));
    EXPECT_FALSE(offer->notiPanel->gameObject().activeSelf());
    // Called directly because its button is hidden. Rewards are still granted, so it is the
    // earlier unlock of "quill" that keeps the notice away.
    offer->GetPenByReward();
    EXPECT_FALSE(offer->notiPanel->gameObject().activeSelf()) << "no pen was won";

    // A milestone without a pen (the content has none for 10).
    User().level = 10;
    offer->InitUnlockPenPopup();
    // Level 10 is not past the last milestone, so the earlier pick is cleared here, whereas level
    // 95 keeps it.
    EXPECT_FALSE(offer->penSkinItem.has_value());
    EXPECT_FALSE(Shown(offer->buttonGet));
}

// The event is raised on the tap, before the popup has faded out; the object turns inactive only
// after the second wait.
TEST_F(PensTest, ClosingTheOfferGoesOnToTheNextLevel) {
    User().level = 12;
    offer->InitUnlockPenPopup();
    EXPECT_FALSE(offer->Close()) << "still fading in";
    Seconds(0.4f);
    Click(names::UNLOCK_PEN_NEXT);
    EXPECT_EQ(offersClosed, 1);
    Seconds(0.4f);
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

}  // namespace
}  // namespace game_test

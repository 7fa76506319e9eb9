// The two stores and the diamond packs, played by taps from prepared saves.
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "game/game_controller.h"
#include "screens/management/stores/goods_details_win.h"
#include "screens/management/stores/iap_win.h"
#include "support/log_capture.h"
#include "support/staff_steps.h"
#include "support/store_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kTipText = "UIRoot/TipsWindow/textTips";
constexpr const char* kTipOk = "TipsWindow/Buttons/btnConfirm";
constexpr const char* kBuy = "GoodsDetailsWindow/btnConfirm";
constexpr double kVideoSeconds = 4;

class StorePlay : public WorkshopTest {
protected:
    // Changes to save must be made before this call, as it starts the game. Changes to the loaded
    // tables through ConfigController come after it.
    void EnterStore() {
        StartInWorkshop();
        OpenFromMenu(*this, "btnStore");
    }

    /// The counts in the bag's stacks.
    std::vector<int> Stacks(const char* table = "PlayerMaterialConfig.json") {
        std::vector<int> counts;
        for (const auto& row : driver->Table(table)) counts.push_back(row["goodsNum"]);
        // The first row of these tables is not a stack and is skipped. The table must therefore
        // have at least one row, or the range would begin past its end.
        return {counts.begin() + 1, counts.end()};
    }

    // Steps a fixed time after the tap, so the reward, or the refusal, can be checked as soon as
    // this returns.
    void WatchVideo(std::string_view button) {
        TapWhenReady(button);
        driver->Step(kVideoSeconds);
    }

    // Time passes while waiting for a button that must not come up. Close the store before calling
    // this, or its close button is found and the expectation fails.
    void LetAMonthPass() { EXPECT_FALSE(ComesUp(*this, "CurrencyStore/btnClose", 65)); }
};

TEST_F(StorePlay, MaterialsCostMoreWithEachTotemAndSellOutUntilNextMonth) {
    save.totemId = 3;
    EnterStore();
    // The count starts at 1 and two presses would make 3, but the stock of 2 holds it at 2/2. At
    // 3000 each the cost is 6000.
    TapInTurn(*this, {"Item1/btnBuy", "btnAdd", "btnAdd"});
    EXPECT_EQ(driver->TextOf("itemCount"), "2/2");
    EXPECT_EQ(driver->TextOf("GoodsDetailsWindow/itemCost"), "6000");
    TapInTurn(*this, {kBuy, kTipOk});
    EXPECT_EQ(GameController::curCoin, save.coin - 6000);
    EXPECT_THAT(Stacks(), ElementsAre(2));
    EXPECT_EQ(driver->TextOf("Item1/btnBuy"), "售罄");

    // A sold-out item is opened by its picture, since its buy button now carries the sold-out
    // label. Confirming must only report the empty stock and charge nothing.
    TapInTurn(*this, {"Item1/img", kBuy});
    EXPECT_EQ(driver->TextOf("itemCount"), "魔神大人！库存不够啦！");
    // The third item costs more than is left after the first purchase, so the tip refuses it and
    // the balance stays where it was.
    TapInTurn(*this, {"GoodsDetailsWindow/btnClose", "Item3/btnBuy", kBuy});
    EXPECT_THAT(driver->TextOf(kTipText), HasSubstr("金币不足"));
    EXPECT_EQ(GameController::curCoin, save.coin - 6000);

    TapInTurn(*this, {kTipOk, "CurrencyStore/btnClose"});
    LetAMonthPass();
    OpenFromMenu(*this, "btnStore");
    for (int item = 1; item <= 8; ++item) EXPECT_TRUE(driver->CanTap(fmt::format("Item{}/btnBuy", item))) << item;
}

TEST_F(StorePlay, BagsGoOneAtATimeAndAnEmptyOneCostsNothing) {
    save.coin = 200'000;
    EnterStore();
    // Sets the stock of the four bag rows in the running game, so that the counts below do not
    // depend on the table's own numbers.
    for (int row = 14; row <= 17; ++row) ConfigController::SetMaterialRemainingNumByIdx(row, 3);
    TapInTurn(*this, {"Item7/btnBuy", "btnAdd"});
    // One press of the add button leaves the count at 1 although three bags are in stock.
    EXPECT_EQ(driver->TextOf("itemCount"), "1/3");
    TapWhenReady(kBuy);
    for (int book = 1; book <= 3; ++book) {
        EXPECT_EQ(driver->TextOf(fmt::format("book{}", book)), driver->TextOf(fmt::format("Item{}/itemName", book)));
    }
    TapWhenReady("Bkg/btnConfirm");
    const std::vector<int> stacks = Stacks();
    // One bag yields five materials, and together they fill the first three stacks. The calls to
    // at() throw if there are fewer than three.
    EXPECT_EQ(stacks.at(0) + stacks.at(1) + stacks.at(2), 5);

    // With nothing but an experience effect on the first twelve rows, the bag finds no material to
    // give. The next purchase must then fail without using up stock or coin.
    for (int row = 0; row < 12; ++row)
        ConfigController::ConfigMaterialMgr.ConfigList[row].pMaterialEffectList = {EffectTar::Exp};
    TapInTurn(*this, {"Item7/btnBuy", kBuy, kTipOk, "Item7/btnBuy"});
    // Three bags less the one that gave something leaves 2. The empty one was not counted, and
    // 38000 was charged once, not twice.
    EXPECT_EQ(driver->TextOf("itemCount"), "1/2");
    EXPECT_EQ(GameController::curCoin, save.coin - 38000);
}

TEST_F(StorePlay, EachBagOpensFromAClosedBoxAndItsBooksFlyOutOfTheCentre) {
    save.coin = 200'000;
    EnterStore();
    // Two bags are enough, as the loop buys one on each pass.
    for (int row = 14; row <= 17; ++row) ConfigController::SetMaterialRemainingNumByIdx(row, 2);
    const auto placeOf = [&](int book) { return driver->Find(fmt::format("Bkg/book{}", book)).LocalPosition(); };
    for (const bool pressesTheBox : {false, true}) {
        TapWhenReady("Item7/btnBuy");
        // A plain Tap and fixed steps keep the timing exact, because the checks below look at
        // particular moments of the animation.
        driver->Tap(kBuy);
        driver->Step(0.1);
        EXPECT_TRUE(driver->IsShowing("BigPackageWindow/box"));
        EXPECT_FALSE(driver->IsShowing("BigPackageWindow/Bkg"));
        // Pressing the box makes it tilt but does not hurry it. Both passes reach the burst after
        // the same 0.6 seconds: 0.1 + 0.5 without the press, 0.1 + 0.1 + 0.4 with it.
        if (pressesTheBox) {
            driver->Tap("box/Image");
            driver->Step(0.1);
            EXPECT_NE(driver->Find("BigPackageWindow/box").rotation, 0);
        }
        driver->Step(pressesTheBox ? 0.4 : 0.5);
        // The box has burst, and the books have just left the centre.
        EXPECT_FALSE(driver->IsShowing("BigPackageWindow/box"));
        EXPECT_EQ(placeOf(5), Vec2(0));
        driver->Step(2);
        // The first book stays in the centre while the second and fifth end in opposite corners,
        // so three places are enough to show the spread.
        EXPECT_EQ(std::tuple(placeOf(1), placeOf(2), placeOf(5)),
                  std::tuple(Vec2(0), Vec2(-300, 250), Vec2(300, -250)));
        EXPECT_EQ(driver->Find("Bkg/btnConfirm").Get<CanvasGroup>().alpha, 1);
        TapWhenReady("Bkg/btnConfirm");
    }
}

TEST_F(StorePlay, DiamondsChangeInFivesAndNeverBeyondTheBalance) {
    save.diamond = 17;
    EnterStore();
    // The amount starts at 5 diamonds and one press makes it 10, which buys 1000 coins and leaves
    // 7 of the 17.
    TapInTurn(*this, {"btnB", "btnAdd"});
    EXPECT_EQ(driver->TextOf("textIntr"), "10钻石兑换1000金币");
    // Two presses ask for 15 diamonds with only 7 left. The amount may be raised that far, but
    // confirming is refused. Two steps back make it 5, which buys 50 prestige and leaves 2.
    TapInTurn(*this, {"ExchangeTip/btnConfirm", "btnG", "btnAdd", "btnAdd", "ExchangeTip/btnConfirm"});
    EXPECT_THAT(driver->TextOf(kTipText), HasSubstr("钻石好像不够"));
    TapInTurn(*this, {kTipOk, "btnRe", "btnRe", "ExchangeTip/btnConfirm"});
    EXPECT_EQ(std::tuple(GameController::curCoin, GameController::curPrestige, GameController::curDiamond),
              std::tuple(save.coin + 1000, save.prestige + 50, 2));
}

TEST_F(StorePlay, TheVideoPaysOnceAMonth) {
    EnterStore();
    WatchVideo("btnF");
    WatchVideo("btnF");
    EXPECT_EQ(driver->TextOf(kTipText), "本月已经看过这里的广告啦！");
    EXPECT_EQ(GameController::curCoin, save.coin + 1000);

    TapInTurn(*this, {kTipOk, "CurrencyStore/btnClose"});
    LetAMonthPass();
    OpenFromMenu(*this, "btnStore");
    // Read again because a month of play may have changed the balance; only the video's 1000 is to
    // be measured.
    const int coin = GameController::curCoin;
    WatchVideo("btnF");
    EXPECT_EQ(GameController::curCoin, coin + 1000);
}

TEST_F(StorePlay, NoPackGivesDiamondsByATap) {
    StartInWorkshop();
    Open(WindowType::IAPWindow);
    EXPECT_EQ(driver->TextOf("Pack6/btnBuy"), "¥328 只看不卖");
    // Starts capturing before the tap, since the log line is the only effect the tap may have.
    LogCapture log;
    TapWhenReady("Pack6/btnBuy");
    EXPECT_THAT(log.Take(), HasSubstr("IAP price 328"));
    const auto& window = driver->Find("IAPWindow").Get<IAPWin>();
    // Calls the handler directly with numbers on either side of the packs. They must change
    // nothing, while pack 1 adds its 60 diamonds when called the same way.
    for (const int pack : {0, 7}) window.OnIAPClick(pack);
    EXPECT_EQ(GameController::curDiamond, save.diamond);
    window.OnIAPClick(1);
    EXPECT_EQ(GameController::curDiamond, save.diamond + 60);
}

TEST_F(StorePlay, ThePacksHideTheStoreBelowButOnlyDimTheWorkshop) {
    StartInWorkshop();
    // Reads the opacity anew on each call, as it depends on what lies under the window when it
    // opens.
    const auto shade = [&] { return driver->Find("IAPWindow/Blocker").Get<Image>().color.a; };
    TapWhenReady("btnIAPStore");
    const float dim = shade();
    EXPECT_LT(dim, 1);
    TapInTurn(*this, {"IAPWindow/btnClose"});
    Play().Step(1);

    OpenFromMenu(*this, "btnStore");
    TapWhenReady("btnIAPStore");
    EXPECT_EQ(shade(), 1) << "the store's ribbon and close button would show through";
    TapInTurn(*this, {"IAPWindow/btnClose"});
    Play().Step(1);
    EXPECT_TRUE(driver->Find("NormalStoreWindow").IsActive());

    TapInTurn(*this, {"CurrencyStore/btnClose", "btnIAPStore"});
    // Compared with the value kept from the first opening, so full opacity must not stick once the
    // store is closed.
    EXPECT_EQ(shade(), dim) << "the store has gone";
}

TEST_F(StorePlay, AMaterialRowWithoutAPictureKeepsTheOneShown) {
    EnterStore();
    TapWhenReady("Item1/btnBuy");
    const auto picture = [&] { return driver->Find("GoodsDetailsWindow/Emblem/Image").Get<Image>().sprite; };
    const Sprite shown = picture();
    // Asks for a row past the end of the material table, for which there can be no picture.
    driver->Find("GoodsDetailsWindow")
        .Get<GoodsDetailsWin>()
        .UpdateInfoIcons(ConfigController::GetMatrialDataCount() + 1);
    EXPECT_EQ(picture(), shown);
    // Without this check, two empty sprites would also count as equal and the test would pass with
    // nothing shown.
    EXPECT_TRUE(shown);
}

class MysteryStorePlay : public StorePlay {
protected:
    // The date is set in the constructor, before any test body starts the game. Enter relies on
    // the overlay being there to tap.
    MysteryStorePlay() { save.date.month = 10; }

    void Enter() { TapWhenReady("Overlay/MysteryStore"); }
};

TEST_F(MysteryStorePlay, TheShelfThePurchasesAndTheVideoOutlastARestart) {
    save.settings = {{"confirmbook4", 6}};
    StartInWorkshop();
    Enter();
    TapInTurn(*this, {"Item1/btnBuy", "Item5/btnBuy"});
    WatchVideo("btnAds");
    // The first item costs 80 prestige and the fifth 100 diamonds. The video gives 50 diamonds
    // back, so the balance ends 50 lower.
    EXPECT_EQ(GameController::curPrestige, save.prestige - 80);
    EXPECT_EQ(GameController::curDiamond, save.diamond - 100 + 50);
    EXPECT_THAT(Stacks("PlayerSkillConfig.json"), ElementsAre(1, 1));
    const std::string shelf = driver->TextOf("Shelf");
    EXPECT_THAT(driver->TextOf("Item5"), HasSubstr("0/1"));

    driver->Restart();
    PassOpening();
    Enter();
    EXPECT_EQ(driver->TextOf("Shelf"), shelf);
    WatchVideo("btnAds");
    EXPECT_EQ(driver->TextOf(kTipText), "本月已经看过这里的广告啦！");

    TapInTurn(*this, {kTipOk, "MysteryStoreWindow/btnClose"});
    LetAMonthPass();
    // Opened directly and not through the overlay, as the month has moved on. No item may still be
    // sold out, and the note of the watched video must be gone.
    Open(WindowType::MysteryStoreWindow);
    EXPECT_THAT(driver->TextOf("Shelf"), testing::Not(HasSubstr("0/1")));
    EXPECT_EQ(driver->Setting("MA_adsWatched"), nullptr);
}

TEST_F(MysteryStorePlay, AStoredRowThatIsNoFixedBookIsDrawnAgain) {
    // Neither 99 nor 1 is accepted. The replacements must be two different rows from 5 to 8 in
    // rising order, such as 5 and 8.
    save.settings = {{"confirmbook4", 99}, {"confirmbook5", 1}};
    StartInWorkshop();
    Enter();
    const int first = driver->Setting("confirmbook4");
    const int second = driver->Setting("confirmbook5");
    EXPECT_TRUE(first >= 5 && first < second && second <= 8) << first << ' ' << second;
}

TEST_F(MysteryStorePlay, ABookShowsThePriceThatIsChargedOrIsFreeAndSpareEntriesHide) {
    save.prestige = 100;
    StartInWorkshop();
    // A reference to the live list, changed before the store is entered so that the shelf is built
    // from these prices.
    auto& books = ConfigController::ConfigSkillMgr.ConfigList;
    books[0].priceDiamond = 7;
    books[1].pricePrestige = 0;
    books.resize(5);
    Enter();
    EXPECT_FALSE(driver->IsShowing("Item5"));
    // Prestige is the price that counts even though a diamond price was set as well. A prestige
    // price of 0 is shown as such and makes the book free.
    EXPECT_EQ(driver->TextOf("Item1/itemCost"), "80威望");
    EXPECT_EQ(driver->TextOf("Item2/itemCost"), "0威望");
    // From 100 prestige the first book leaves 20 and the second costs nothing. The third is
    // refused, and no diamonds are taken in its place.
    TapInTurn(*this, {"Item1/btnBuy", "Item2/btnBuy", "Item3/btnBuy"});
    EXPECT_THAT(driver->TextOf(kTipText), HasSubstr("余额不足"));
    EXPECT_EQ(std::pair(GameController::curPrestige, GameController::curDiamond), std::pair(20, save.diamond));
    EXPECT_THAT(Stacks("PlayerSkillConfig.json"), ElementsAre(1, 1));
}

}  // namespace
}  // namespace fc

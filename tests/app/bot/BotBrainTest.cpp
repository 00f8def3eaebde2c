// The bot's shopping on the result pages, from what the page shows frame by frame: it buys as the
// level's coins count into its purse and goes on only once they have stopped, presses nothing after
// going on, retries on a later page an offer whose press did not take, and leaves alone an offer whose
// card says it is at its top level.

#include "app/bot/BotBrain.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::App::Bot::BotBrain;
using Fendra::App::Bot::BotSettings;
using Fendra::App::Bot::BotTap;
using Fendra::App::Bot::ScreenView;
using Fendra::App::Bot::ShopOffer;

constexpr double Frame = 1.0 / 60;

// A win page with its shop, played frame by frame: the purse holds the level's coins back, then counts
// them in; a press on an offer buys it (unless told to ignore it) and one on "Next Level" leaves.
class ResultPage {
public:
    ResultPage(int purse, int earned) : _purse(purse), _earned(earned) {
        _view.pages = {"Win"};
        _view.buttons = {{"Next Level", {270.0f, 250.0f}}};
        _view.shop = {Offer("HEALTH", 10, 80.0f), Offer("POWER", 15, 200.0f), Offer("STAMINA", 10, 330.0f),
                      Offer("REWARD", 20, 460.0f)};
    }

    // Each offer pressed, in order, and whether "Next Level" was.
    struct Presses {
        std::vector<std::string> offers;
        bool wentOn = false;
        double wentOnAt = 0.0;
        int pressesAfterGoingOn = 0;
    };

    Presses Play(BotBrain& bot, double& time, double seconds, const std::string& ignored = "") {
        Presses presses;
        for (double shown = 0.0; shown < seconds; shown += Frame, time += Frame) {
            // Held back for 1.45 s, then a coin every 0.08 s.
            const int landed = shown < CountInAfter ? 0 : static_cast<int>((shown - CountInAfter) / 0.08) + 1;
            _view.money = _purse - _spent + std::min(landed, _earned);
            const std::optional<BotTap> tap = bot.Decide(_view, time);
            if (!tap) continue;
            if (presses.wentOn) {
                ++presses.pressesAfterGoingOn;
                continue;
            }
            if (tap->what == "presses Next Level") {
                presses.wentOn = true;
                presses.wentOnAt = shown;
                continue;
            }
            for (ShopOffer& offer : _view.shop) {
                if (tap->point != offer.button.center) continue;
                presses.offers.push_back(offer.button.name);
                if (offer.button.name == ignored) continue;
                _spent += offer.cost;
                ++offer.level;
                offer.cost += 10;
            }
        }
        return presses;
    }

    ScreenView& View() { return _view; }
    int Money() const { return _purse + _earned - _spent; }
    static constexpr double CountInAfter = 1.45;

private:
    static ShopOffer Offer(const char* name, int cost, float x) {
        return {{name, {x, 100.0f}}, cost, 1, false};
    }

    ScreenView _view;
    int _purse;
    int _earned;
    int _spent = 0;
};

// Between two pages, a moment of the fight.
void Fight(BotBrain& bot, double& time) {
    ScreenView fight;
    fight.pages = {"Game"};
    for (int frame = 0; frame < 60; ++frame, time += Frame) bot.Decide(fight, time);
}

TEST(BotBrainTest, OnTheWinPageItBuysAsTheCoinsCountInAndGoesOnOnceTheyHaveStopped) {
    BotBrain bot(BotSettings{}, 1);
    double time = 0.0;
    ResultPage page(0, 20);
    const ResultPage::Presses presses = page.Play(bot, time, 8.0);
    ASSERT_TRUE(presses.wentOn);
    const double lastCoin = ResultPage::CountInAfter + 0.08 * 19;
    EXPECT_GT(presses.wentOnAt, lastCoin) << "not while the coins still count in";
    EXPECT_LT(page.Money(), 10) << "the level's coins spent down to less than the cheapest offer";
    EXPECT_EQ(presses.pressesAfterGoingOn, 0) << "nothing pressed on the page once it has gone on";
}

TEST(BotBrainTest, APressThatDidNotTakeIsTriedAgainOnALaterPageAndATopLevelOfferNeverIs) {
    BotBrain bot(BotSettings{}, 1);
    double time = 0.0;
    ResultPage first(100, 0);
    first.View().shop[3].topLevel = true;
    first.View().shop[3].cost = 1;
    const ResultPage::Presses missed = first.Play(bot, time, 8.0, "HEALTH");
    EXPECT_EQ(std::count(missed.offers.begin(), missed.offers.end(), "HEALTH"), 1)
        << "a press that did not take is not repeated on that page";
    EXPECT_EQ(std::count(missed.offers.begin(), missed.offers.end(), "REWARD"), 0) << "at its top level";
    EXPECT_TRUE(missed.wentOn);

    Fight(bot, time);
    ResultPage second(100, 0);
    const ResultPage::Presses again = second.Play(bot, time, 8.0);
    ASSERT_FALSE(again.offers.empty());
    EXPECT_EQ(again.offers.front(), "HEALTH") << "the cheapest, tried again on the next page";
}

} // namespace

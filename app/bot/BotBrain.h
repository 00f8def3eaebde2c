#pragma once
// The bot's decisions: from what the screen shows at a moment, where (if anywhere) to tap now.
//
// In the fight it punches at a steady pace with taps over the fight, answers the enemy's warning with
// a dodge button after its reaction delay, and answers the timing bar: inside the zone with the
// skill's chance, late otherwise. On the win and lose pages it buys what it can afford, the cheapest
// offer first, then goes on (next level, retry) once the coins have stopped counting into its purse;
// on the start page it taps to fight; a pause or the settings it closes. Like a person it waits a
// moment after a page shows before pressing on it.
//
// Skill 0 is the player who only taps: no dodges, nothing aimed at the bar, whatever the screen shows.

#include "app/bot/ScreenReader.h"
#include "engine/random/Random.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Fendra::App::Bot {

// A tap the bot decides on, and what it is for ("punch", "dodge", ...), for a narrated run.
struct BotTap {
    glm::vec2 point{0.0f};
    std::string what;
};

struct BotSettings {
    // 0..1.
    double skill = 0.7;
    bool buysUpgrades = true;
};

class BotBrain {
public:
    BotBrain(const BotSettings& settings, std::uint64_t seed);

    // The tap to make at `time` (seconds), if any.
    std::optional<BotTap> Decide(const ScreenView& view, double time);

private:
    enum class BarAnswer { Undecided, InZone, Late, Given };
    // A dodge pressed for, watched until its button goes into its cool-down.
    struct Dodge {
        std::string button;
        double pressAgainAt = 0.0;
        double giveUpAt = 0.0;
    };
    struct Purchase {
        std::string offer;
        int level = 0;
    };

    std::optional<BotTap> OnResultPage(const ScreenView& view, const char* goOn, double time);
    std::optional<BotTap> InFight(const ScreenView& view, double time);
    std::optional<BotTap> FollowUpDodge(const ScreenView& view, double time);
    std::optional<BotTap> AnswerTimingBar(const ScreenView& view, const TimingBarView& bar);
    const ShopOffer* OfferToBuy(const ScreenView& view);
    // Seconds from seeing something to pressing for it, this once.
    double ReactionDelay();
    // The chance of answering the timing bar inside its zone.
    double TimingChance() const;
    bool OnlyTaps() const { return _settings.skill <= 0.0; }

    BotSettings _settings;
    Engine::RandomSource _random;

    // A tap decided on, made once its time has come, with nothing else pressed before.
    std::optional<std::pair<double, BotTap>> _planned;
    std::string _screen;
    double _nextPressAt = 0.0;
    double _nextPunchAt = 0.0;
    bool _warningAnswered = false;
    std::optional<Dodge> _dodge;
    BarAnswer _barAnswer = BarAnswer::Undecided;
    float _lastFill = 1.0f;
    std::optional<Purchase> _lastPurchase;
    // Offers whose level did not move when pressed, passed over until the page changes: a press that
    // did not take is not a sold-out upgrade, which its card says itself.
    std::set<std::string> _refusedHere;
    // The coins the page showed last, and since when.
    std::optional<int> _moneySeen;
    double _moneySteadySince = 0.0;
};

} // namespace Fendra::App::Bot

#include "app/bot/BotBrain.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Fendra::App::Bot {
namespace {

// The pages the bot acts on, the first one shown winning: a page opened over another is the one to
// answer.
constexpr std::array<const char*, 6> PagesInOrder{"Settings", "Pause", "Win", "Lose", "Start", "Game"};

// A beat after a page shows before pressing on it, and between two presses on a page.
constexpr double LookAtPageSeconds = 0.5;
constexpr double BetweenPressesSeconds = 0.35;
// A win page holds the level's coins back while its pieces pop in (the first lands about 1.45 s after it
// opens), then counts them into the purse: the bot goes on only once the purse has shown one figure
// for longer than that pause.
constexpr double MoneySteadySeconds = 1.5;
// The pause between punches: a steady tapper's half second, quicker with skill.
constexpr double SlowestPunchSeconds = 0.5;
constexpr double PunchSpeedUpBySkill = 0.2;
// The reaction delay from skill 0 to 1.
constexpr double SlowestReaction = 0.6;
constexpr double FastestReaction = 0.1;
// A dodge covers about half a second, and the punch lands about three quarters of a second after its
// warning lights up: the bot lets the first of it pass before it reacts, so that the dodge covers the
// blow. A slow reaction dodges too late.
constexpr double DodgeLeadSeconds = 0.35;
// A dodge pressed while the player's punch still runs does not start: its button stays pressable, and
// the bot presses it again, until the blow would have landed.
constexpr double PressDodgeAgainSeconds = 0.05;
constexpr double DodgeGiveUpSeconds = 0.3;
// How far past the zone a late answer comes.
constexpr float LateBy = 0.1f;

// The order in which equally priced offers are bought: what wins fights first.
constexpr std::array<std::string_view, 4> OfferPreference{"POWER", "HEALTH", "REWARD", "STAMINA"};

std::size_t Preference(const std::string& offer) {
    return static_cast<std::size_t>(std::find(OfferPreference.begin(), OfferPreference.end(), offer) -
                                    OfferPreference.begin());
}

} // namespace

BotBrain::BotBrain(const BotSettings& settings, std::uint64_t seed) : _settings(settings), _random(seed) {
    _settings.skill = std::clamp(_settings.skill, 0.0, 1.0);
}

double BotBrain::ReactionDelay() {
    const double delay = SlowestReaction + (FastestReaction - SlowestReaction) * _settings.skill;
    return delay * _random.Range(0.8f, 1.2f);
}

double BotBrain::TimingChance() const { return _settings.skill; }

std::optional<BotTap> BotBrain::Decide(const ScreenView& view, double time) {
    if (_planned) {
        if (time < _planned->first) return std::nullopt;
        return std::exchange(_planned, std::nullopt)->second;
    }

    const auto shown = std::find_if(PagesInOrder.begin(), PagesInOrder.end(),
                                    [&](const char* page) { return view.Shows(page); });
    const std::string screen = shown == PagesInOrder.end() ? "" : *shown;
    if (screen != _screen) {
        _screen = screen;
        _nextPressAt = time + LookAtPageSeconds + ReactionDelay();
        _refusedHere.clear();
        _lastPurchase.reset();
    }
    if (view.money != _moneySeen) {
        _moneySeen = view.money;
        _moneySteadySince = time;
    }
    if (screen == "Game") return InFight(view, time);
    if (screen.empty() || time < _nextPressAt) return std::nullopt;
    _nextPressAt = time + BetweenPressesSeconds;

    if (screen == "Win") return OnResultPage(view, "Next Level", time);
    if (screen == "Lose") return OnResultPage(view, "Retry", time);
    if (screen == "Start") return BotTap{view.fightPoint, "starts the fight"};
    const ScreenButton* close = view.Button(screen == "Pause" ? "Resume" : "Close");
    if (!close) return std::nullopt;
    return BotTap{close->center, "presses " + close->name};
}

const ShopOffer* BotBrain::OfferToBuy(const ScreenView& view) {
    if (_lastPurchase) {
        for (const ShopOffer& offer : view.shop) {
            if (offer.button.name == _lastPurchase->offer && offer.level == _lastPurchase->level)
                _refusedHere.insert(offer.button.name);
        }
        _lastPurchase.reset();
    }
    if (!_settings.buysUpgrades || !view.money) return nullptr;
    const ShopOffer* best = nullptr;
    for (const ShopOffer& offer : view.shop) {
        if (offer.topLevel || offer.cost > *view.money || _refusedHere.count(offer.button.name)) continue;
        if (!best || offer.cost < best->cost ||
            (offer.cost == best->cost && Preference(offer.button.name) < Preference(best->button.name)))
            best = &offer;
    }
    return best;
}

std::optional<BotTap> BotBrain::OnResultPage(const ScreenView& view, const char* goOn, double time) {
    if (const ShopOffer* offer = OfferToBuy(view)) {
        _lastPurchase = Purchase{offer->button.name, offer->level};
        return BotTap{offer->button.center,
                      "buys " + offer->button.name + " for " + std::to_string(offer->cost)};
    }
    if (time - _moneySteadySince < MoneySteadySeconds) return std::nullopt;
    const ScreenButton* next = view.Button(goOn);
    if (!next) return std::nullopt;
    // The page stays in sight for a moment while the next scene loads behind its cover; nothing more is
    // pressed on it.
    _nextPressAt = std::numeric_limits<double>::infinity();
    return BotTap{next->center, "presses " + next->name};
}

std::optional<BotTap> BotBrain::AnswerTimingBar(const ScreenView& view, const TimingBarView& bar) {
    const bool growing = bar.fill > _lastFill;
    _lastFill = bar.fill;
    if (_barAnswer == BarAnswer::Undecided)
        _barAnswer = _random.Value() < TimingChance() ? BarAnswer::InZone : BarAnswer::Late;
    const bool answerNow = _barAnswer == BarAnswer::InZone
                               ? bar.InZone() && (growing || bar.fill <= (bar.zoneLow + bar.zoneHigh) * 0.5f)
                               : _barAnswer == BarAnswer::Late && growing && bar.fill > bar.zoneHigh + LateBy;
    if (!answerNow) return std::nullopt;
    const bool inZone = _barAnswer == BarAnswer::InZone;
    _barAnswer = BarAnswer::Given;
    return BotTap{view.fightPoint,
                  inZone ? "answers the timing bar in its zone" : "answers the timing bar late"};
}

std::optional<BotTap> BotBrain::FollowUpDodge(const ScreenView& view, double time) {
    const ScreenButton* button = view.Button(_dodge->button);
    if (!button || time >= _dodge->giveUpAt) {
        _dodge.reset();
        return std::nullopt;
    }
    if (time < _dodge->pressAgainAt) return std::nullopt;
    _dodge->pressAgainAt = time + PressDodgeAgainSeconds;
    return BotTap{button->center, "presses " + button->name + " again"};
}

std::optional<BotTap> BotBrain::InFight(const ScreenView& view, double time) {
    if (!OnlyTaps()) {
        if (view.timingBar) return AnswerTimingBar(view, *view.timingBar);
        if (_dodge) {
            const std::optional<BotTap> again = FollowUpDodge(view, time);
            if (_dodge) return again;
        }
        _barAnswer = BarAnswer::Undecided;
        _lastFill = 1.0f;

        if (!view.enemyWarning) {
            _warningAnswered = false;
        } else {
            // Punching now would keep the dodge from starting: the bot holds its fists.
            if (_warningAnswered) return std::nullopt;
            _warningAnswered = true;
            std::vector<const ScreenButton*> dodges;
            for (const char* name : {"Dodge Left", "Dodge Right"}) {
                if (const ScreenButton* button = view.Button(name)) dodges.push_back(button);
            }
            if (!dodges.empty()) {
                const ScreenButton& dodge =
                    *dodges[static_cast<std::size_t>(_random.Range(0, static_cast<int>(dodges.size())))];
                const double at = time + DodgeLeadSeconds + ReactionDelay();
                _planned = std::make_pair(at, BotTap{dodge.center, "presses " + dodge.name});
                _dodge = Dodge{dodge.name, at + PressDodgeAgainSeconds, at + DodgeGiveUpSeconds};
            }
            return std::nullopt;
        }
    }
    if (time < _nextPunchAt) return std::nullopt;
    _nextPunchAt =
        time + (SlowestPunchSeconds - PunchSpeedUpBySkill * _settings.skill) * _random.Range(0.9f, 1.1f);
    return BotTap{view.fightPoint, "punch"};
}

} // namespace Fendra::App::Bot

/*
 * Turns a click into one call on the game manager, the framework manager or a module, chosen by
 * the button's type. Each target is fetched through its Instance() at the moment of the click and
 * tested for null, so in a scene without that manager the action does nothing. The helpers above
 * Click hold these tests for wallets, notifications and the game manager. The test question goes
 * one step further: its reward is given later, from the callback of the answer.
 */
#include "framework/actions/ActionButton.h"

#include "framework/core/VantorManager.h"
#include "framework/gameloop/GameManager.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/modules/ask/Question.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"

#include <string>

namespace Vantor::UI::Core {
namespace {

using Type = ActionButton::ActionButtonType;
using Modules::GameLoop::GameManager;
using Modules::NotificationSystem::NotificationIconType;
using Modules::NotificationSystem::NotificationManager;

// Does nothing when there is no wallets manager or it does not find the ID. The IDs passed here,
// "Money" and "Diamond", must therefore match those the manager knows, since a mismatch shows no
// error.
void AddToWallet(const std::string& walletID, int amount) {
    Modules::WalletSystem::Wallet* wallet = nullptr;
    auto* wallets = Modules::WalletSystem::WalletsManager::Instance();
    // The lookup fills `wallet` through its argument, so the pointer is used only after the call
    // returns true.
    if (wallets && wallets->TryGetWallet(walletID, wallet)) wallet->Add(amount);
}

void Notify(const std::string& text) {
    if (auto* notifications = NotificationManager::Instance())
        notifications->Notify(text, true, ActionButton::NotificationDuration, NotificationIconType::Idle);
}

// Runs a request of the game manager, when the scene has one.
template <class Request>
void WithGame(Request request) {
    if (GameManager* game = GameManager::Instance()) request(*game);
}

} // namespace

std::string_view ActionButtonTypeName(ActionButton::ActionButtonType type) {
    switch (type) {
    case Type::None:
        return "None";
    case Type::StartGame:
        return "StartGame";
    case Type::Pause:
        return "Pause";
    case Type::UnPause:
        return "UnPause";
    case Type::RestartGame:
        return "RestartGame";
    case Type::OpenPrivacyPolicy:
        return "OpenPrivacyPolicy";
    case Type::RestoreIAP:
        return "RestoreIAP";
    case Type::WinGame:
        return "WinGame";
    case Type::LoseGame:
        return "LoseGame";
    case Type::AddMoney:
        return "AddMoney";
    case Type::AddDiamond:
        return "AddDiamond";
    case Type::AddScore:
        return "AddScore";
    case Type::TestAsk:
        return "TestAsk";
    case Type::TestNotification:
        return "TestNotification";
    }
    // Reached by a number outside the enum, such as 50 cast to the type. With no default case in
    // the switch, compilers can warn when a new enumerator is left out.
    return "Unknown";
}

std::string ActionButton::GetButtonName() const {
    return "Action Button -> " + std::string(ActionButtonTypeName(type));
}

std::string_view ActionButton::TypeName() const { return ActionButtonTypeName(type); }

void ActionButton::Click() {
    // The base click runs first for every type, None included, so a None button still responds to
    // the press.
    SimpleButton::Click();
    switch (type) {
    case Type::None:
        break;
    case Type::StartGame:
        WithGame([](GameManager& game) { game.StartGame(); });
        break;
    case Type::Pause:
        WithGame([](GameManager& game) { game.Pause(); });
        break;
    case Type::UnPause:
        WithGame([](GameManager& game) { game.UnPause(); });
        break;
    case Type::RestartGame:
        WithGame([](GameManager& game) { game.ReloadGame(); });
        break;
    case Type::OpenPrivacyPolicy:
        if (auto* vantor = Vantor::Core::VantorManager::Instance()) vantor->OpenPrivacyPolicy();
        break;
    case Type::RestoreIAP:
        if (auto* vantor = Vantor::Core::VantorManager::Instance()) vantor->RestoreIAP();
        break;
    case Type::WinGame:
        WithGame([](GameManager& game) { game.WinGame(); });
        break;
    case Type::LoseGame:
        WithGame([](GameManager& game) { game.LoseGame(); });
        break;
    case Type::AddMoney:
        AddToWallet("Money", TestAmount);
        break;
    case Type::AddDiamond:
        AddToWallet("Diamond", TestAmount);
        break;
    case Type::AddScore:
        // Both the manager and its main score may be null, and each is tested before the amount is
        // added.
        if (auto* scores = Modules::ScoreSystem::ScoreManager::Instance(); scores && scores->MainScore())
            scores->MainScore()->Add(TestAmount);
        break;
    case Type::TestAsk:
        AskForDiamonds();
        break;
    case Type::TestNotification:
        Notify("This is a new Notification from Test Button");
        break;
    }
}

// Offers the reward as a two-answer question. Only "YES!" carries a callback; "NO!" is given an
// empty one. The callback captures nothing, so it does not depend on this button still existing
// when the answer comes.
void ActionButton::AskForDiamonds() {
    using Modules::AskSystem::Question;
    using Modules::AskSystem::QuestionAnswer;
    auto* ask = Modules::AskSystem::AskManager::Instance();
    if (!ask) return;
    const Question question("Would you like to watch an Ad for 250 Diamonds?",
                            {QuestionAnswer("YES!", {0.0f, 0.0f, 1.0f, 1.0f},
                                            [] {
                                                // The 250 is also written out in the question and in
                                                // the notification, so a change to AskReward needs
                                                // both texts changed with it.
                                                AddToWallet("Diamond", AskReward);
                                                Notify("Congrats ,You've got 250 diamond");
                                            }),
                             QuestionAnswer("NO!", {1.0f, 0.0f, 0.0f, 1.0f}, {})});
    ask->Ask(question, true, false);
}

} // namespace Vantor::UI::Core

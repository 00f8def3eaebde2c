#pragma once
// Forward declarations of the framework's types, for headers that name a type only by pointer or
// reference. Include this rather than declaring framework types by hand; include the type's own header
// where its size or members are needed.

namespace Vantor::Core {
class VantorManager;
class VantorSettings;
} // namespace Vantor::Core

namespace Vantor::Modules::StateMachineSystem {
template <class T>
class VantorStateMachine;
} // namespace Vantor::Modules::StateMachineSystem

namespace Vantor::Modules::GameLoop {
class GameManager;
} // namespace Vantor::Modules::GameLoop

namespace Vantor::Modules::GameLoop::States {
class GameState_Base;
} // namespace Vantor::Modules::GameLoop::States

namespace Vantor::Modules::AskSystem {
class AskPopup;
class AskPopupAnimation;
class Question;
class QuestionAnswer;
} // namespace Vantor::Modules::AskSystem

namespace Vantor::Modules::NotificationSystem {
class NotificationManager;
class NotificationPopup;
class NotificationPopupAnimation;
} // namespace Vantor::Modules::NotificationSystem

namespace Vantor::Modules::SaveValueSystem {
class BaseSaveValue;
class SaveValueBool;
} // namespace Vantor::Modules::SaveValueSystem

namespace Vantor::Modules::SceneLoaderSystem {
class SceneLoaderAnimation;
} // namespace Vantor::Modules::SceneLoaderSystem

namespace Vantor::Modules::ScoreSystem {
class ScoreData;
} // namespace Vantor::Modules::ScoreSystem

namespace Vantor::Modules::SoundSystem {
class SoundData;
} // namespace Vantor::Modules::SoundSystem

namespace Vantor::Modules::WalletSystem {
class Wallet;
} // namespace Vantor::Modules::WalletSystem

namespace Vantor::UI::Core {
class IUISetup;
class IWidgetAnimation;
class UIManager;
} // namespace Vantor::UI::Core

namespace Vantor::UI::MenuSystem {
class Menu;
class MenuManager;
} // namespace Vantor::UI::MenuSystem

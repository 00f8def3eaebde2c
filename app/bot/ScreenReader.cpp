/*
 * Builds one ScreenView per call from the live interface objects. Read walks the menus, passes
 * over those still fading or not taking presses, and has ReadPage gather the buttons, shop offers
 * and coin count of each page left; the enemy's warning and the timing bar are read apart from the
 * pages. Prices, levels and coins are parsed from label text, so rewording a label can change what
 * is read. Between calls only the weak reference to the warning effect is kept.
 */
#include "app/bot/ScreenReader.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/ui/PerfectClick.h"
#include "game/ui/UpgradeValueUI.h"

#include <algorithm>
#include <charconv>

namespace Fendra::App::Bot {
namespace {

// A page counts as shown once its fade has all but finished and it takes presses.
constexpr float ShownAlpha = 0.95f;
// Where a tap lands on the fight, as fractions of the screen: above the dodge buttons and the stamina
// gauge, below the health bars.
constexpr glm::vec2 FightPointOnScreen{0.5f, 0.625f};
// What a shop card says in place of its gain once the upgrade can go no higher.
constexpr std::string_view TopLevelLabel = "Top level";

// Null when the object's transform is not a RectTransform, so both callers below need their check.
const Engine::RectTransform* RectOf(const Engine::GameObject& object) {
    return dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
}

glm::vec2 ScreenCenter(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = RectOf(object);
    return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

// Zero also stands for an object without a rectangle; ReadTimingBar turns it away before dividing.
float ScreenWidth(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = RectOf(object);
    return rect ? rect->ScreenRect().Size().x : 0.0f;
}

// A page at alpha 0.9 is refused, and so is a fully opaque one whose group takes no presses.
bool IsShown(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const Engine::GroupState group = Engine::EffectiveGroupState(object);
    return group.alpha >= ShownAlpha && group.interactable;
}

// The first whole number in a label ("15", "LEVEL 3", "+40").
std::optional<int> NumberIn(const std::string& text) {
    const auto digit = std::find_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit == text.end()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + (digit - text.begin());
    // Parsing starts at the first digit and stops at the first character that is not one: "LEVEL
    // 3" gives 3 and "12/40" gives 12. A number too large for an int gives nothing.
    if (std::from_chars(first, text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

// Looks at direct children only, and the first of several with the same name wins.
const Engine::GameObject* Child(const Engine::GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.GetChild(i).Name() == name) return &parent.GetChild(i);
    }
    return nullptr;
}

// The coin counter along the top of a page.
std::optional<int> MoneyShownOn(const Engine::GameObject& page) {
    const Engine::GameObject* pill = Child(page, "Money");
    const Engine::GameObject* amount = pill ? Child(*pill, "Amount") : nullptr;
    const auto* label = amount ? amount->GetComponent<Engine::Text>() : nullptr;
    return label ? NumberIn(label->GetText()) : std::nullopt;
}

// Appends to the view, so the entries of several shown pages add up.
void ReadPage(const Engine::GameObject& page, ScreenView& view) {
    for (const Engine::Button* button : page.GetComponentsInChildren<Engine::Button>()) {
        // A shown page can still hold hidden or disabled parts, so each button is tested itself.
        if (!button->IsInteractable() || !button->GetGameObject().ActiveInHierarchy()) continue;
        view.buttons.push_back({button->GetGameObject().Name(), ScreenCenter(button->GetGameObject())});
    }
    for (const UI::UpgradeValueUI* offer : page.GetComponentsInChildren<UI::UpgradeValueUI>()) {
        if (!offer->upgradeButton || !offer->upgradeButton->IsInteractable() || !offer->costText) continue;
        const auto cost = NumberIn(offer->costText->GetText());
        // A card without a level label counts as level 0, but a label without a number drops the
        // offer below.
        const auto level = offer->levelText ? NumberIn(offer->levelText->GetText()) : std::optional<int>(0);
        if (!cost || !level) continue;
        const Engine::GameObject& object = offer->upgradeButton->GetGameObject();
        const bool topLevel = offer->gainText && offer->gainText->GetText() == TopLevelLabel;
        view.shop.push_back({{object.Name(), ScreenCenter(object)}, *cost, *level, topLevel});
    }
    // The first page with a readable counter sets the money; later pages leave it alone.
    if (!view.money) view.money = MoneyShownOn(page);
}

std::optional<TimingBarView> ReadTimingBar() {
    const UI::PerfectClick* bar = UI::PerfectClick::Instance();
    if (!bar || !bar->fillImage || !bar->area || !bar->GetGameObject().ActiveInHierarchy())
        return std::nullopt;
    // An answered bar fades its fill out at once; only a bar still waiting shows it.
    if (bar->fillImage->Color().a < 0.5f) return std::nullopt;
    const float full = ScreenWidth(bar->area->GetGameObject());
    if (full <= 0.0f) return std::nullopt;
    TimingBarView view;
    // A ratio of widths, so the screen's size cancels out: a fill 90 pixels wide in an area of 300
    // gives 0.3.
    view.fill = ScreenWidth(bar->fillImage->GetGameObject()) / full;
    // A perfectSize of 0.3 with an offset of 0.05 gives a band from 0.25 to 0.35, and InZone
    // counts both ends.
    view.zoneLow = bar->perfectSize - bar->perfectSizeOffset;
    view.zoneHigh = bar->perfectSize + bar->perfectSizeOffset;
    return view;
}

} // namespace

bool ScreenView::Shows(std::string_view page) const {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// The pointer leads into this view's own vector, so it lasts only as long as the view and its
// button list stay unchanged.
const ScreenButton* ScreenView::Button(std::string_view name) const {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const ScreenButton& button) { return button.name == name; });
    return found == buttons.end() ? nullptr : &*found;
}

ScreenView ScreenReader::Read(const Engine::Runtime& runtime) {
    ScreenView view;
    // On a screen of 540x960 this is the point (270, 600).
    view.fightPoint = glm::vec2(runtime.ScreenSize()) * FightPointOnScreen;
    if (const auto* menus = Vantor::UI::MenuSystem::MenuManager::Instance()) {
        for (const Vantor::UI::MenuSystem::Menu* menu : menus->Menus()) {
            if (!IsShown(menu->GetGameObject())) continue;
            view.pages.push_back(menu->MenuName());
            ReadPage(menu->GetGameObject(), view);
        }
    }
    // The search runs only while the reference is empty, so once the effect is found later reads
    // skip it.
    if (!_warning.Get()) _warning = Engine::FindObjectOfType<EnemySystem::EnemyWarningEffect>();
    if (const EnemySystem::EnemyWarningEffect* warning = _warning.Get()) {
        view.enemyWarning = warning->IsPlaying() && warning->GetGameObject().ActiveInHierarchy();
    }
    view.timingBar = ReadTimingBar();
    return view;
}

} // namespace Fendra::App::Bot

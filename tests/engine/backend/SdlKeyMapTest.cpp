/*
 * Compares the translation from SDL key codes to engine keys with a table, then checks it from
 * both sides: each engine key from 1 up must be reachable from some SDL key, and SDL keys without
 * a counterpart must give None. An engine key added without a mapping fails the reachability
 * check.
 */
#include "engine/backend/input/SdlKeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using Engine::KeyCode;
using Engine::Backend::KeyCodeFromSdl;

TEST(SdlKeyMap, EveryKeyTheEngineKnowsComesFromItsSdlKey) {
    struct Pair {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several SDL keys may share one engine key, as both enter keys do with Return. Letters,
    // digits and function keys are sampled, including both ends of each range.
    const Pair pairs[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_m, KeyCode::M},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F11, KeyCode::F11},
        {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(KeyCodeFromSdl(pair.sdl), pair.key) << Engine::KeyCodeName(pair.key);
    }
    // Every engine key is reached by some SDL key: none is left unmappable.
    std::vector<bool> reached(Engine::KeyCodeCount, false);
    // SDL codes for keys that type a character equal that character, so counting up to 0x80 covers
    // letters, digits, space, return, tab, escape and backspace. Codes without a mapping merely
    // mark the entry for None.
    for (SDL_Keycode sdl = 0; sdl < 0x80; ++sdl)
        reached[static_cast<std::size_t>(KeyCodeFromSdl(sdl))] = true;
    // Function, modifier and arrow keys have codes built from the scancode with a high bit set,
    // far beyond the range above, so they are listed one by one. A new engine key of this kind
    // must be added here too.
    for (const SDL_Keycode sdl :
         {SDLK_F1,   SDLK_F2,   SDLK_F3,  SDLK_F4,   SDLK_F5,     SDLK_F6,     SDLK_F7,    SDLK_F8,
          SDLK_F9,   SDLK_F10,  SDLK_F11, SDLK_F12,  SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL,
          SDLK_LALT, SDLK_RALT, SDLK_UP,  SDLK_DOWN, SDLK_LEFT,   SDLK_RIGHT}) {
        reached[static_cast<std::size_t>(KeyCodeFromSdl(sdl))] = true;
    }
    // Starts at 1, so nothing is demanded of the value 0.
    for (int key = 1; key < Engine::KeyCodeCount; ++key) {
        EXPECT_TRUE(reached[static_cast<std::size_t>(key)]) << Engine::KeyCodeName(static_cast<KeyCode>(key));
    }
}

TEST(SdlKeyMap, KeysTheEngineDoesNotKnowAreNone) {
    // Includes near neighbours of mapped keys: F13 follows the last known function key, and the
    // keypad 1 must not pass for the digit 1.
    for (const SDL_Keycode sdl :
         {SDLK_CAPSLOCK, SDLK_F13, SDLK_KP_1, SDLK_MINUS, SDLK_LGUI, SDLK_UNKNOWN, SDLK_AC_BACK}) {
        EXPECT_EQ(KeyCodeFromSdl(sdl), KeyCode::None) << SDL_GetKeyName(sdl);
    }
}

} // namespace

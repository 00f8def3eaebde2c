/*
 * Loads a dodge from its asset, checking the side against the names DodgeDirectionName gives, so
 * reading and naming share one spelling.
 */
#include "game/player/DodgeAction.h"

namespace Fendra::Player {
namespace {

DodgeDirection ReadDirection(const Engine::AssetReader& reader, DodgeDirection fallback) {
    const std::string name = reader.String("dodgeDirection", std::string(DodgeDirectionName(fallback)));
    for (const DodgeDirection direction : {DodgeDirection::Right, DodgeDirection::Left}) {
        if (name == DodgeDirectionName(direction)) return direction;
    }
    // The match is exact, so "right" ends up here and fails instead of quietly becoming the
    // default.
    reader.Fail("dodgeDirection", "expected \"Right\" or \"Left\", got \"" + name + "\"");
}

} // namespace

void DodgeAction::Read(const Engine::AssetReader& reader) {
    PlayerAction::Read(reader);
    dodgeDirection = ReadDirection(reader, dodgeDirection);
    clipName = reader.String("clipName", clipName);
}

} // namespace Fendra::Player

#pragma once
// Which of a score's two values a display shows.

#include <string_view>

namespace Vantor::Modules::ScoreSystem {

enum class ScoreType { CurrentScore = 0, BestScore = 1 };

constexpr std::string_view ScoreTypeName(ScoreType type) {
    switch (type) {
    case ScoreType::CurrentScore:
        return "CurrentScore";
    case ScoreType::BestScore:
        return "BestScore";
    }
    return "Unknown";
}

} // namespace Vantor::Modules::ScoreSystem

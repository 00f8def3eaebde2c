#pragma once
// The question service: shows one modal question at a time in its popup, optionally freezing game time
// until it is answered, and reports the answer.
//
// An unforced question asked while another is open is dropped, callbacks and all; a forced one
// replaces the open one, whose answer is then never reported. Answering a question that froze time
// sets the time scale back to 1, whatever it was before. Each answer, drop and replacement is traced
// as a "question" line.
//
// Placing it: a set-up service beneath the framework manager, with its popup (an AskPopup on a canvas
// of its own) beneath it:
//
//     auto& ask = services.CreateChild("Questions").AddComponent<AskManager>();
//     ask.askPopup = &popup.AddComponent<AskPopup>();

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"
#include "framework/modules/ask/Question.h"

#include <optional>

namespace Vantor::Modules::AskSystem {

class AskManager final : public Engine::Component, public Core::ISetup {
public:
    static AskManager* Instance() { return _instance.Get(); }

    AskPopup* askPopup = nullptr;

    bool IsAsking() const { return _isAsking; }

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    void Setup(Core::VantorManager* vantor) override;

    void Ask(const Question& question, bool freezeTime, bool force);

private:
    inline static Engine::WeakRef<AskManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    bool _isAsking = false;
    // The question asked last, answered or not.
    std::optional<Question> _currentQuestion;
};

} // namespace Vantor::Modules::AskSystem

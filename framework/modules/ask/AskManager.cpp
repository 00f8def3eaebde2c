/*
 * Lets one question at a time through to the popup. Ask raises _isAsking and passes the popup a
 * handler; a click on an answer runs that handler, which lowers the flag, restores time if this
 * question froze it, and traces the answer.
 */
#include "framework/modules/ask/AskManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/core/TraceKinds.h"
#include "framework/core/VantorManager.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/modules/ask/AskPopup.h"

namespace Vantor::Modules::AskSystem {
namespace {

void SetTimeScale(float scale) {
    if (auto* time = Core::VantorTimeManager::Instance()) time->SetTimeScale(scale);
}

void RecordDropped(const Question& question) { Core::TraceKinds::QuestionDropped(question.Text(), true); }

} // namespace

void AskManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    if (askPopup) askPopup->GetGameObject().SetActive(false);
}

void AskManager::Ask(const Question& question, bool freezeTime, bool force) {
    if (!force && _isAsking) {
        RecordDropped(question);
        return;
    }
    // _currentQuestion is kept after its answer, so _isAsking has to tell whether a question is
    // really being replaced.
    if (_isAsking && _currentQuestion) RecordDropped(*_currentQuestion);
    _isAsking = true;
    if (freezeTime) SetTimeScale(0.0f);
    _currentQuestion = question;
    // A copy for the handler, which runs at a later click, when the caller's question may be gone.
    const std::string text = question.Text();
    if (askPopup) {
        askPopup->Ask(question, [this, freezeTime, text](const QuestionAnswer& answer) {
            // The popup runs the answer's own callback before this handler, so an unforced Ask
            // made from that callback still finds the flag raised and is dropped.
            _isAsking = false;
            if (freezeTime) SetTimeScale(Core::VantorTimeManager::MainTimeScale);
            Core::TraceKinds::QuestionAnswered(text, answer.Answer());
            if (Core::VantorManager::UseDebug()) {
                Engine::Debug::Log("Question => <color=White>" + text + "</color> Answer => <color=White>" +
                                   answer.Answer() + "</color>");
            }
        });
    }
    if (Core::VantorManager::UseDebug()) Engine::Debug::Log("Question => <color=White>" + text + "</color>");
}

} // namespace Vantor::Modules::AskSystem

/*
 * Builds the chain that feeds input to the runtime, and owns the trace it is recorded in. The
 * constructor opens the trace and reads the script, stopping at the first fault; Connect then
 * links the parts and hands the outermost one to the runtime. Each poll runs inwards from the
 * commands through the tracing to the device and the script or bot, and the events come back out
 * the same way.
 */
#include "app/ScriptAndTrace.h"

#include "app/RunTrace.h"
#include "app/bot/BotPlayer.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/trace/Trace.h"
#include "engine/trace/TraceLogSink.h"

#include <algorithm>

namespace Fendra::App {
namespace {

// The device's events first, then the script's: a script line and a click in the same frame reach the
// game in that order every time.
class DeviceThenScript final : public Engine::IInputSource {
public:
    DeviceThenScript(Engine::IInputSource* device, Engine::IInputSource* script)
        : _device(device), _script(script) {}
    void Poll(double time, std::vector<Engine::InputEvent>& events) override {
        // Either source may be null and is then skipped, as the device is in a headless run.
        if (_device) _device->Poll(time, events);
        if (_script) _script->Poll(time, events);
    }

private:
    Engine::IInputSource* _device;
    Engine::IInputSource* _script;
};

bool IsScreenshot(const Engine::ScriptEntry& entry) {
    return entry.event.type == Engine::InputEventType::Command && entry.event.command == "screenshot";
}

} // namespace

// Declaration order is teardown order in reverse: the trace outlives everything that records into it.
struct ScriptAndTrace::Parts {
    std::unique_ptr<Engine::TraceWriter> traceWriter;
    std::unique_ptr<Engine::TraceLogSink> traceLog;
    std::unique_ptr<Engine::ScriptedInputSource> script;
    std::unique_ptr<Bot::BotPlayer> bot;
    std::unique_ptr<DeviceThenScript> input;
    std::unique_ptr<TracedInputSource> tracedInput;
    std::unique_ptr<ScriptCommands> commands;
    std::unique_ptr<RunTrace> runTrace;

    ~Parts() {
        // The listeners go before the trace is uninstalled, and the writer is freed only after
        // this body, so the installed pointer does not outlive what it points to.
        runTrace.reset();
        if (traceWriter) Engine::Trace::Uninstall();
    }
};

ScriptAndTrace::ScriptAndTrace(const RunOptions& options, bool drawsFrames)
    : _parts(std::make_unique<Parts>()) {
    if (options.traceFile) {
        Engine::TraceOpenResult opened = Engine::TraceWriter::Open(*options.traceFile);
        if (!opened.writer) {
            _error = *opened.error;
            return;
        }
        _parts->traceWriter = std::move(opened.writer);
        // Install gets a bare pointer; the writer stays owned by the parts, whose destructor
        // uninstalls it, also after a script error below.
        Engine::Trace::Install(_parts->traceWriter.get());
        _parts->traceLog = std::make_unique<Engine::TraceLogSink>();
    }
    if (options.scriptFile) {
        Engine::ScriptParseResult parsed = Engine::LoadInputScript(*options.scriptFile);
        if (parsed.error) {
            _error = Engine::FormatScriptError(*options.scriptFile, *parsed.error);
            return;
        }
        // Checked before the run starts, so a script with a screenshot in its last line fails at
        // once and not after all the lines before it have played.
        const auto screenshot = std::find_if(parsed.entries.begin(), parsed.entries.end(), IsScreenshot);
        if (!drawsFrames && screenshot != parsed.entries.end()) {
            _error = Engine::FormatScriptError(
                *options.scriptFile,
                {screenshot->line, "a headless run draws no frames, so it cannot take the screenshot \"" +
                                       screenshot->event.argument + "\" (run without --headless)"});
            return;
        }
        // Moving the entries out ends the use of the iterator found above, so the screenshot check
        // has to come first.
        _parts->script = std::make_unique<Engine::ScriptedInputSource>(std::move(parsed.entries));
        _scriptEnd = _parts->script->EndTime();
    }
    if (options.bot) {
        const Bot::BotSettings settings{options.botSkill.value_or(DefaultBotSkill), options.botBuysUpgrades};
        _parts->bot =
            std::make_unique<Bot::BotPlayer>(settings, options.seed, options.botLevels, options.botNarrates);
    }
}

ScriptAndTrace::~ScriptAndTrace() = default;

void ScriptAndTrace::Connect(Engine::Runtime& runtime, Engine::ISaveStore& store,
                             Engine::IInputSource* device, ScriptCommands::ScreenshotTaker takeScreenshot) {
    Parts& parts = *_parts;
    // Made even when there is no input to play, so actions, scene loads and saves are still
    // traced.
    parts.runTrace = std::make_unique<RunTrace>(runtime, store);
    if (parts.bot) parts.bot->Watch(runtime);
    // A bot takes precedence over a script when both are given. The script is still read and
    // checked, and its end time is still reported.
    Engine::IInputSource* played =
        parts.bot ? static_cast<Engine::IInputSource*>(parts.bot.get()) : parts.script.get();
    // With neither a device nor a player, the runtime's input source is left as it was.
    if (!device && !played) return;
    parts.input = std::make_unique<DeviceThenScript>(device, played);
    parts.tracedInput = std::make_unique<TracedInputSource>(*parts.input);
    // The commands wrap the traced input, so a Command event is recorded before it is carried out,
    // and the trace shows the instruction ahead of its effects.
    parts.commands = std::make_unique<ScriptCommands>(*parts.tracedInput, std::move(takeScreenshot));
    runtime.SetInputSource(parts.commands.get());
}

std::optional<std::string> ScriptAndTrace::TraceError() const {
    if (!_parts->traceWriter) return std::nullopt;
    return _parts->traceWriter->WriteError();
}

void ScriptAndTrace::Finish() {
    if (_parts->bot) Engine::Debug::Log(_parts->bot->Summary());
}

void ScriptAndTrace::SetClock(std::int64_t frame, double time) {
    if (_parts->traceWriter) _parts->traceWriter->SetClock(frame, time);
}

} // namespace Fendra::App

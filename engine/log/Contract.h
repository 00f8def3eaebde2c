#pragma once
// Checks of the wiring and preconditions one part of the code promises another: a component's required
// references, a caller's arguments. A broken contract is a programming fault, not a game condition:
// it is logged once per place, with the file, the line and a hint of what to fix, and the program
// aborts in developer and sanitized builds so the fault is found where it starts. Release builds go
// on, and the check's result lets the caller step aside (a component switches itself off).
//
//     void Fighter::Awake() {
//         if (!ENGINE_CONTRACT(health, "a fighter needs a Health on its object")) {
//             SetEnabled(false);
//             return;
//         }
//     }
//
// Conditions that can happen in play (a refused purchase, a missing save key) are not contracts: they
// are answered with return values.

namespace Engine {

// Logs the broken contract (once per file and line) and aborts where contracts abort; returns false.
bool BreakContract(const char* file, int line, const char* condition, const char* hint);

// Whether a broken contract aborts: on in developer and sanitized builds, off in release builds.
bool ContractsAbort();
// Lets a test see the logged line instead of the abort; returns the previous setting.
bool SetContractsAbort(bool abort);

} // namespace Engine

#define ENGINE_CONTRACT(condition, hint)                                                                     \
    (static_cast<bool>(condition) ? true : ::Engine::BreakContract(__FILE__, __LINE__, #condition, hint))

/*
 * Holds two pieces of process-wide state: the places already reported, and the abort switch that
 * FENDRA_CONTRACTS_ABORT presets at compile time.
 */
#include "engine/log/Contract.h"

#include "engine/log/Debug.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace Engine {
namespace {

#ifdef FENDRA_CONTRACTS_ABORT
bool g_abort = true;
#else
bool g_abort = false;
#endif

} // namespace

bool BreakContract(const char* file, int line, const char* condition, const char* hint) {
    static std::set<std::pair<std::string, int>> reported;
    // A repeat from the same file and line skips only the logging; the abort below still applies.
    if (reported.emplace(file, line).second) {
        Debug::LogError(std::string("Broken contract at ") + file + ":" + std::to_string(line) + ": " + hint +
                        " (" + condition + " is false)");
    }
    if (g_abort) std::abort();
    return false;
}

bool ContractsAbort() { return g_abort; }

bool SetContractsAbort(bool abort) { return std::exchange(g_abort, abort); }

} // namespace Engine

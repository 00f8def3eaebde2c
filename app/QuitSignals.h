#pragma once
// SIGINT, SIGTERM and SIGHUP (a closed terminal, a logout) ask a run to end the way quitting does, with
// its save; a second one while that is under way ends the process at once.

namespace Fendra::App {

class QuitSignals {
public:
    // Installs the handlers for the object's life, putting back the ones before at the end.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal received, or 0.
    static int Received();
    // "SIGINT", "SIGTERM" or "SIGHUP", for the log line that says why the run ends.
    static const char* NameOf(int signal);
};

} // namespace Fendra::App

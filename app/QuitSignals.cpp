/*
 * Keeps the first SIGINT or SIGTERM in a flag that Received() returns, while a further one ends
 * the process through the default action.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <signal.h>

namespace Fendra::App {
namespace {

volatile std::sig_atomic_t received = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

void OnSignal(int signal) {
    // The signal is blocked while its own handler runs, so the raised one takes effect on return,
    // with the default action already restored.
    if (received != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
}

} // namespace

QuitSignals::QuitSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

int QuitSignals::Received() { return received; }

} // namespace Fendra::App

/*
 * Keeps the first quit signal in a flag that ordinary code polls, so that saving happens outside
 * the handler, where few calls are allowed.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <iterator>
#include <signal.h>

namespace Fendra::App {
namespace {

constexpr int Handled[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t received = 0;
struct sigaction previous[std::size(Handled)]{};

void OnSignal(int signal) {
    // The signal is blocked while its own handler runs, so the raised one takes its default
    // action, ending the process, as this handler returns.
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
    // System calls that a signal interrupts are resumed where possible.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(Handled); ++i) sigaction(Handled[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < std::size(Handled); ++i) sigaction(Handled[i], &previous[i], nullptr);
}

int QuitSignals::Received() { return received; }

const char* QuitSignals::NameOf(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace Fendra::App

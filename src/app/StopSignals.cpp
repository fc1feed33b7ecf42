#include "app/StopSignals.h"

#include <csignal>

namespace Baizora {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void noteStop(int signal) {
    g_stopSignal = signal;
}

}  // namespace

void installStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A parent may hand them on blocked; one already sent is then taken now, before the first frame.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

int stopSignal() {
    return g_stopSignal;
}

}  // namespace Baizora

#pragma once
// SIGTERM and SIGINT as a request to stop: the run loops end after the frame in progress, so the
// program leaves as it does when its time is up, every setting already written and every handle
// released. Installed first thing in main, before anything slow, so no signal finds the default
// action that kills the process on the spot.
namespace Baizora {

void installStopSignals();
// The signal that asked for the stop, or 0 while none has come.
int stopSignal();

}  // namespace Baizora

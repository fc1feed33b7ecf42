// Mesa keeps its compiled shaders and driver state until the process ends, and LeakSanitizer
// reports them from JIT code it cannot attribute to a library, so no suppression can name them.
// Leak checks are off for this binary only; address and undefined-behaviour checks stay on.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

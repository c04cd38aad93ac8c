// The graphics driver is unloaded with the window, and what its globals held then looks like a leak. PhysicsFS keeps a
// few bytes of each zip that was mounted from memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:libphysfs";
}

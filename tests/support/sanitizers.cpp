#ifdef __SANITIZE_ADDRESS__

extern "C" {

/// Keeps the GL driver mapped until exit, so that its own allocations stay reachable and are not taken for leaks.
int dlclose(void*) { return 0; }

/// Both libraries lose a little memory once, as they start.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
}

#endif

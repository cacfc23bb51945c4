// A shared library that is not an AI module: it has an export, but neither
// gameInit nor newAIModule.
#if defined(_WIN32)
#define NOT_A_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define NOT_A_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

NOT_A_MODULE_EXPORT int notAModule() { return 42; }

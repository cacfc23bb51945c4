/*
 * Wraps the platform's loader behind one interface, with a Windows and a POSIX branch that must
 * keep the same behaviour. An object exists only after a successful load, so symbol() and the
 * destructor can use the handle without a null test.
 */
#include "host/SharedLibrary.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace quorl::engine {

#if defined(_WIN32)

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::filesystem::path& path, std::string& error) {
  // On Windows a path holds wide characters, so it goes to the wide call without conversion.
  HMODULE handle = LoadLibraryW(path.c_str());
  if (handle == nullptr) {
    error = path.string() + ": cannot be loaded (Windows error " + std::to_string(GetLastError()) + ")";
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(reinterpret_cast<void*>(handle), path));
}

SharedLibrary::~SharedLibrary() { FreeLibrary(reinterpret_cast<HMODULE>(handle_)); }

void* SharedLibrary::symbol(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}

#else

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::filesystem::path& path, std::string& error) {
  dlerror();
  // The library's static constructors run inside this call, so whatever they depend on, such as
  // the working directory, must be set before open().
  void* handle = dlopen(path.c_str(), RTLD_LOCAL | RTLD_NOW);
  if (handle == nullptr) {
    // Reading dlerror() also clears it, so the text is fetched once and kept.
    const char* reason = dlerror();
    error = path.string() + ": cannot be loaded: " + (reason != nullptr ? reason : "unknown reason");
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, path));
}

// Once the library is unmapped, pointers obtained from symbol() and objects whose code lives in it
// are unusable.
SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const {
  dlerror();
  return dlsym(handle_, name);
}

#endif

}  // namespace quorl::engine

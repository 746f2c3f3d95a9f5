#include "platform/system/shared_library.h"

#include <dlfcn.h>

namespace {

void* Open(const std::filesystem::path& file) {
  // The loader itself reads $ORIGIN as the program's folder.
  void* beside = dlopen(("$ORIGIN" / file).c_str(), RTLD_NOW);
  return beside ? beside : dlopen(file.c_str(), RTLD_NOW);
}

}  // namespace

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle(Open(file), dlclose) {}

void* SharedLibrary::Find(const char* name) const { return handle ? dlsym(handle.get(), name) : nullptr; }

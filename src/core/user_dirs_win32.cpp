// The user's folders on Windows, from the shell's known folders.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h.
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include "core/user_dirs.h"
#include "core/wide.h"

namespace velquist {

namespace {

// KF_FLAG_DONT_VERIFY is left out: a folder that does not exist (a roaming
// profile not there yet) is no place to start.
std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string out;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path)) && path)
    out = WideToUtf8(path);
  ::CoTaskMemFree(path);
  return out;
}

}  // namespace

std::string DocumentsDir() {
  std::string dir = KnownFolder(FOLDERID_Documents);
  if (dir.empty()) dir = KnownFolder(FOLDERID_Profile);
  return dir;
}

std::string UserDataHome() { return KnownFolder(FOLDERID_RoamingAppData); }

}  // namespace velquist

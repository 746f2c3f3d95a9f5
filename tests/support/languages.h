#pragma once

#include <ostream>
#include <string>

#include "game/services/loc.h"

namespace Loc {

/// A language shows as its code in a test's name and messages.
inline void PrintTo(const Language& language, std::ostream* out) { *out << language.Code; }

}  // namespace Loc

/// For a suite over `Loc::All`: "pt-BR" becomes "ptBR", since a test's name has no hyphens.
inline std::string LanguageName(const auto& test) {
  std::string code(test.param.Code);
  std::erase(code, '-');
  return code;
}

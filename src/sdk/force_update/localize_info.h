#pragma once
// LocalizeInfo: the force-update popup's texts in one language, named as the platform
// names system languages in English ("English", "Vietnamese").
#include <string>

namespace kovrin {

struct LocalizeInfo {
  std::string Language;
  std::string Cancel;
  std::string Update;
  std::string Title;
};

}  // namespace kovrin

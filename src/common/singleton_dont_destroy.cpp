/*
 * Holds the parts of the singleton base that do not depend on the manager type: the readable type
 * name and the log messages.
 */
#include "common/singleton_dont_destroy.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log.h"

namespace rp::singleton_detail {

std::string PlainTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on failure
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop the namespaces, but not a "::" inside template arguments.
  size_t cut = 0;
  int depth = 0;
  // The cut moves past each "::" found outside angle brackets: "rp::Box<rp::Item>" is cut at 4 and
  // becomes "Box<rp::Item>".
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

void LogDestroyedOnQuit(const std::string& typeName) {
  Log().warn("{}", "[Singleton] Instance '" + typeName + "' already destroyed on application quit. Won't create again - returning null.");
}

void LogMoreThanOne() {
  Log().error("{}", "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.");
}

}  // namespace rp::singleton_detail

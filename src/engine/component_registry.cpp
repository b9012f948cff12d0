/*
 * Looks up component types by name to create them and read their fields. An unknown name gives
 * null or does nothing, without an error.
 */
#include "engine/component_registry.h"

#include <algorithm>

#include "engine/component.h"

namespace rp {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.factory();
}

void ComponentRegistry::LoadFields(const std::string& name, Component& c, FieldReader& r) const {
  auto it = entries_.find(name);
  if (it != entries_.end()) it->second.loader(c, r);
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) out.push_back(name);
  // The hash map has no fixed order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace rp

/*
 * Holds the free player properties as one JSON object, loaded from the data pool on first use and
 * written back whole after a change. Loaded gives the methods a reference into the cached object,
 * so edits go straight into it, and Store saves it. Both work under the mutex_ their caller
 * already holds.
 */
#include "sdk/core/repos/k_self_define_properties.h"

#include "sdk/core/data/k_data_pool.h"

namespace kovrin {

nlohmann::json& KSelfDefineProperties::Loaded() const {
  if (!properties_) {
    nlohmann::json stored = pool_.GetOrDefault<nlohmann::json>(kKey, nlohmann::json::object());
    // Anything stored that is not an object is treated as empty, since setting a member by name on
    // an array or a number would throw.
    properties_ = stored.is_object() ? stored : nlohmann::json::object();
  }
  return *properties_;
}

void KSelfDefineProperties::Store() { pool_.Save(kKey, *properties_); }

void KSelfDefineProperties::AddProperty(const std::string& name, const nlohmann::json& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  Loaded()[name] = value;
  Store();
}

void KSelfDefineProperties::AddProperties(const nlohmann::json& properties) {
  if (!properties.is_object()) return;
  std::lock_guard<std::mutex> guard(mutex_);
  // All members are set before the single Store below, so a batch costs one write. A null value is
  // kept as a null member, not removed.
  for (const auto& [name, value] : properties.items()) Loaded()[name] = value;
  Store();
}

void KSelfDefineProperties::RemoveProperty(const std::string& name) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Erasing a name that is not there does nothing.
  Loaded().erase(name);
  Store();
}

void KSelfDefineProperties::RemoveProperties(const std::vector<std::string>& names) {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const std::string& name : names) Loaded().erase(name);
  Store();
}

void KSelfDefineProperties::Clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  Loaded() = nlohmann::json::object();
  Store();
}

nlohmann::json KSelfDefineProperties::Properties() const {
  std::lock_guard<std::mutex> guard(mutex_);
  // Returns a copy made under the lock, so later changes do not reach the caller's object.
  return Loaded();
}

}  // namespace kovrin

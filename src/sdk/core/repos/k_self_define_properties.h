#pragma once
// KSelfDefineProperties: free player properties (name to any JSON value) that the
// configuration request sends along, stored as one JSON object under
// "Analytic_SDK_Data_Self_Define_Properties" (empty when absent or not an object). Every
// change stores the whole map. Any thread.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kovrin {

class KDataPool;

class KSelfDefineProperties {
 public:
  static constexpr const char* kKey = "Analytic_SDK_Data_Self_Define_Properties";

  explicit KSelfDefineProperties(KDataPool& pool) : pool_(pool) {}

  // Sets (or overwrites) one property.
  void AddProperty(const std::string& name, const nlohmann::json& value);
  // Sets every member of a JSON object.
  void AddProperties(const nlohmann::json& properties);
  void RemoveProperty(const std::string& name);
  void RemoveProperties(const std::vector<std::string>& names);
  void Clear();
  // Every property, as a JSON object.
  nlohmann::json Properties() const;

 private:
  nlohmann::json& Loaded() const;  // under mutex_
  void Store();                    // under mutex_

  KDataPool& pool_;
  mutable std::mutex mutex_;
  mutable std::optional<nlohmann::json> properties_;
};

}  // namespace kovrin

#pragma once
// TemplateFamily: a stand-in tool family for tests that brings, for each of its kinds, the
// template a test function makes (in memory, no files). Header-only.
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_family.h"
#include "engine/template.h"

namespace rp::test {

class TemplateFamily final : public ToolFamily {
 public:
  using Make = std::function<std::shared_ptr<Template>(TypeOfAction)>;

  TemplateFamily(std::vector<TypeOfAction> kinds, Make make) : kinds_(std::move(kinds)), make_(std::move(make)) {}
  // Brings a tool for every kind of the tool box's spawn table.
  explicit TemplateFamily(Make make) : make_(std::move(make)) {
    for (const ToolBoxManager::SpawnEntry& row : ToolBoxManager::SpawnTable()) kinds_.push_back(row.kind);
  }

  const char* Name() const override { return "templates"; }
  std::vector<KindTool> Tools() const override {
    std::vector<KindTool> tools;
    for (TypeOfAction kind : kinds_) tools.push_back({kind, ""});
    return tools;
  }
  std::shared_ptr<Template> ToolTemplate(Engine&, TypeOfAction kind) const override {
    return BringsTool(kind) ? make_(kind) : nullptr;
  }
  void RegisterComponents(ComponentRegistry&) const override {}

 private:
  std::vector<TypeOfAction> kinds_;
  Make make_;
};

}  // namespace rp::test

#pragma once
// Builds the objects of one template, and of the templates it nests, inside one scene
// batch: objects and components first, then the references between them, and only then
// (EndBatch) Awake/OnEnable. One builder serves one Instantiate call.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/field_reader.h"

namespace rp {

class ComponentRegistry;
class Engine;
class GameObject;
class Scene;
class Template;
class Transform;

class TemplateBuilder {
 public:
  explicit TemplateBuilder(Engine& engine);
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;
  // Ends the batch if Finish was not called (the objects then wake up).
  ~TemplateBuilder();

  // Builds the template's tree under `parent` (the batch is open); null when its root
  // node is broken.
  GameObject* Build(const Template& tmpl, Transform* parent);
  // Binds the references collected so far and closes the batch: Awake/OnEnable run now.
  void Finish();
  // Checks a template without waking anything: builds it, binds its references, then
  // destroys the objects before any hook could run. Errors go to the log as usual.
  static void Check(Engine& engine, const Template& tmpl);
  // Like Check, and hands the built root (not woken: only the template's own fields are
  // set) to `inspect` before it goes; not called when the root could not be built.
  // Inspections may nest, to look at two templates side by side.
  static void Inspect(Engine& engine, const Template& tmpl, const std::function<void(GameObject&)>& inspect);

 private:
  GameObject* BuildNode(const nlohmann::json& node, const std::string& source, const std::string& path, Transform* parent, GameObject* templateRoot);
  GameObject* BuildNested(FieldReader& outer, const nlohmann::json& node, Transform* parent);
  void ApplyPlacement(FieldReader& r, GameObject& go);
  void BuildComponents(const nlohmann::json& list, const std::string& source, const std::string& path, GameObject& go, GameObject& templateRoot);
  void ReportAt(const std::string& source, const std::string& path, const std::string& what);

  Engine& engine_;
  Scene& scene_;
  ComponentRegistry& registry_;
  std::vector<FieldReader::PendingRef> refs_;
  // Sources of the templates being built, outermost first: a template may not nest itself.
  std::vector<std::string> building_;
  bool finished_ = false;
};

}  // namespace rp

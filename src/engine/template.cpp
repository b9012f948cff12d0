/*
 * Wraps a JSON object tree as a template and turns it into live objects. Both factories accept
 * only an object as root, so the accessors can look up keys directly. The Instantiate overloads
 * rest on one sequence: a TemplateBuilder opens a batch, Build creates the tree, and Finish binds
 * the references and wakes the objects.
 */
#include "engine/template.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/json_decode.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template_builder.h"

namespace rp {

std::shared_ptr<Template> Template::LoadResource(Resources& res, const std::string& path, std::string& error) {
  auto root = res.LoadJson(path, error);
  if (!root) return nullptr;
  std::string source = res.DisplayName(path, {"", ".json"});
  if (!root->is_object()) {
    error = source + ": " + ExpectedText("a template object", *root);
    return nullptr;
  }
  auto tmpl = std::make_shared<Template>();
  tmpl->source_ = std::move(source);
  tmpl->root_ = std::move(*root);
  return tmpl;
}

std::shared_ptr<Template> Template::FromJson(nlohmann::json root, std::string source) {
  if (!root.is_object()) {
    Log().error("{}: {}", source, ExpectedText("a template object", root));
    return nullptr;
  }
  auto tmpl = std::make_shared<Template>();
  tmpl->source_ = std::move(source);
  tmpl->root_ = std::move(root);
  return tmpl;
}

std::string Template::name() const {
  auto it = root_.find("name");
  return it != root_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing or undecodable position reads as the origin; the reset drops whatever a failed decode
// may have written.
Vec3 Template::position() const {
  Vec3 p;
  DecodeError error;
  auto it = root_.find("position");
  if (it != root_.end() && !DecodeJson(*it, p, error)) p = {};
  return p;
}

GameObject* Instantiate(Engine& engine, const Template& tmpl, Transform* parent) {
  TemplateBuilder builder(engine);
  GameObject* root = builder.Build(tmpl, parent);
  builder.Finish();
  return root;
}

GameObject* Instantiate(Engine& engine, const Template& tmpl, Vec3 position, Vec3 eulerDegrees, Transform* parent) {
  TemplateBuilder builder(engine);
  GameObject* root = builder.Build(tmpl, parent);
  // Placement has to come before Finish, so that Awake and OnEnable already see the final position
  // and rotation. These are world values and replace the template's own, whatever the parent.
  if (root) {
    root->transform().SetPosition(position);
    root->transform().SetRotation(Quat::Euler(eulerDegrees));
  }
  builder.Finish();
  return root;
}

GameObject* Instantiate(Engine& engine, const std::string& path, Transform* parent) {
  auto tmpl = engine.resources().Load<Template>(path);
  return tmpl ? Instantiate(engine, *tmpl, parent) : nullptr;
}

}  // namespace rp

/*
 * Checks the story levels by building templates and comparing them with their scripts. Run takes
 * the character list from the game manager in the main scene and makes one LevelCheck per loaded
 * character. That reads the character's script as JSON, picks out the distinct action kinds and
 * asks the tool families about each. The built objects answer whether something works, while the
 * FindIn and FindComponent searches over the raw JSON supply the file and path for the error
 * message.
 */
#include "core/sequencer/playable_levels_check.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/character/character_controller.h"
#include "core/data/type_of_action.h"
#include "core/sequencer/game_manager.h"
#include "core/tools/tool_families.h"
#include "core/tools/tool_family.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/template_builder.h"

namespace rp {

using nlohmann::json;

namespace {

// Where a component is authored: its template file, the JSON path of the component in it
// ("/children/1/components/0") and the component's own JSON.
struct Authored {
  // When the search finds nothing, both strings stay empty and the pointer stays null. Reports
  // then name the file of the template that was searched.
  std::string file, path;
  const json* component = nullptr;
  explicit operator bool() const { return component != nullptr; }
};

// The first component of `type` in a template tree, looking into the templates it nests.
Authored FindComponent(Resources& res, const Template& tmpl, const std::string& type);

// Searches depth first: the node's own components, then the template it nests, then its children,
// and stops at the first match. `at` is the path of the node so far; the second child of the root
// is searched with "/children/1", so its first component is reported as
// "/children/1/components/0".
Authored FindIn(Resources& res, const json& node, const std::string& file, const std::string& type,
                const std::string& at) {
  if (!node.is_object()) return {};
  if (auto list = node.find("components"); list != node.end() && list->is_array())
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].is_object() && (*list)[i].value("type", "") == type)
        return {file, at + "/components/" + std::to_string(i), &(*list)[i]};
  // The path starts again from the root for a nested template, because the match lies in that
  // template's own file. A nested template that does not load is passed over here.
  if (auto nested = node.find("template"); nested != node.end() && nested->is_string())
    if (std::shared_ptr<Template> inner = res.TryLoad<Template>(nested->get<std::string>()))
      if (Authored found = FindComponent(res, *inner, type)) return found;
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (size_t i = 0; i < children->size(); ++i)
      if (Authored found = FindIn(res, (*children)[i], file, type, at + "/children/" + std::to_string(i))) return found;
  return {};
}

Authored FindComponent(Resources& res, const Template& tmpl, const std::string& type) {
  return FindIn(res, tmpl.root(), tmpl.source(), type, "");
}

// An entry of a script's action list, by name or by number.
std::optional<TypeOfAction> KindOf(const json& entry) {
  // An entry that is neither text nor a whole number has no kind, and the caller skips it.
  if (entry.is_string()) return TypeOfActionFromName(entry.get<std::string>());
  if (entry.is_number_integer()) return TypeOfActionFromInt(entry.get<int>());
  return std::nullopt;
}

class LevelCheck {
 public:
  LevelCheck(Engine& engine, int level, const Template& character)
      : engine_(engine), res_(engine.resources()), level_(level), character_(character) {}

  // The checks run inside the callback, while the built character exists, because the tool
  // families need the object itself and not only its JSON.
  void Run() {
    TemplateBuilder::Inspect(engine_, character_, [&](GameObject& character) {
      CharacterController* controller = character.GetComponentInChildren<CharacterController>(true);
      if (!controller) {
        Report(character_.source(), "/components",
               "the character of level " + std::to_string(level_) + " has no CharacterController, so it cannot be played");
        return;
      }
      // A script that is missing or does not load is reported by the character's own loading.
      if (controller->stepsMakeUp) CheckScript(character);
    });
  }

 private:
  void Report(const std::string& file, const std::string& path, const std::string& what) {
    res_.ReportError(file, file + ": " + (path.empty() ? "/" : path) + ": " + what);
  }

  // Reads the script again as raw JSON, since the step and action indexes are needed for the
  // reported path. Anything of the wrong shape on the way ends the check without a report from
  // here.
  void CheckScript(GameObject& character) {
    const Authored controller = FindComponent(res_, character_, "CharacterController");
    if (!controller || !controller.component->contains("stepsMakeUp") || !(*controller.component)["stepsMakeUp"].is_string())
      return;
    const std::string scriptPath = (*controller.component)["stepsMakeUp"].get<std::string>();
    std::string error;
    std::optional<json> script = res_.LoadJson(scriptPath, error);
    if (!script || !script->contains("ListStepsMakeUp") || !(*script)["ListStepsMakeUp"].is_array()) return;
    const std::string scriptFile = res_.DisplayName(scriptPath, {"", ".json"});
    const json& steps = (*script)["ListStepsMakeUp"];
    // Each kind is checked once per level, at its first place in the script. A kind found at step
    // 0 action 2 and again at step 3 action 0 is reported only under
    // "/ListStepsMakeUp/0/ListActions/2".
    std::set<TypeOfAction> checked;
    for (size_t s = 0; s < steps.size(); ++s) {
      const json* actions = steps[s].is_object() && steps[s].contains("ListActions") ? &steps[s]["ListActions"] : nullptr;
      if (!actions || !actions->is_array()) continue;
      for (size_t a = 0; a < actions->size(); ++a) {
        std::optional<TypeOfAction> kind = KindOf((*actions)[a]);
        if (!kind || !checked.insert(*kind).second) continue;
        const std::string at = "/ListStepsMakeUp/" + std::to_string(s) + "/ListActions/" + std::to_string(a);
        CheckKind(*kind, scriptFile, at, character);
      }
    }
  }

  // A kind played on the face itself or by a pick alone: the families that play it judge
  // the character.
  void CheckWithoutTool(TypeOfAction kind, GameObject& character) {
    // More than one family may serve a kind without a tool, so each one that does is asked.
    for (const auto& family : ToolFamilies::Of(engine_).all()) {
      if (!family->Serves(kind)) continue;
      for (const ToolFamily::ToolProblem& p : family->CheckWithoutTool(kind, character)) {
        // The family names a component type and perhaps a field; the search turns them into a
        // place. A component at "/components/0" with field "speed" gives "/components/0/speed",
        // and an empty field gives the component's path alone.
        const Authored at = FindComponent(res_, character_, p.component);
        const std::string file = at ? at.file : character_.source();
        Report(file, at.path + (p.field.empty() ? "" : "/" + p.field),
               p.what + " (level " + std::to_string(level_) + ", " + std::string(ToString(kind)) + ")");
      }
    }
  }

  // Three outcomes: a kind that no family serves is an error in the script, a kind served without
  // a tool is judged on the character alone, and a kind with a tool is judged on tool and
  // character together.
  void CheckKind(TypeOfAction kind, const std::string& scriptFile, const std::string& at, GameObject& character) {
    const ToolFamilies& families = ToolFamilies::Of(engine_);
    if (!families.Serves(kind)) {
      Report(scriptFile, at,
             "no tool family plays \"" + std::string(ToString(kind)) + "\", so level " + std::to_string(level_) +
                 " cannot go past it");
      return;
    }
    const ToolFamily* family = families.ToolFamilyOf(kind);
    if (!family) {
      CheckWithoutTool(kind, character);
      return;
    }
    // A template that does not load is reported by the resources, naming its file.
    std::shared_ptr<Template> tool = family->ToolTemplate(engine_, kind);
    if (!tool) return;
    // This inspection runs inside the character's, so both objects exist while the family compares
    // them. Problems are located in the tool's template, and the message names the character
    // because the same tool may suit another one.
    TemplateBuilder::Inspect(engine_, *tool, [&](GameObject& toolRoot) {
      for (const ToolFamily::ToolProblem& p : family->CheckTool(kind, toolRoot, character)) {
        const Authored at = FindComponent(res_, *tool, p.component);
        const std::string file = at ? at.file : tool->source();
        Report(file, at.path + (p.field.empty() ? "" : "/" + p.field),
               p.what + " (level " + std::to_string(level_) + ", character " + character_.source() + ")");
      }
    });
  }

  // References only: the engine and the character template must outlive the check. Run below meets
  // this by using each LevelCheck within a single statement.
  Engine& engine_;
  Resources& res_;
  int level_;
  const Template& character_;
};

}  // namespace

// Stops at the first missing prerequisite: scene, then manager, then a non-empty list. After that,
// entry i is checked as level i + 1, and an empty entry is skipped without shifting the numbers of
// the others.
void PlayableLevelsCheck::Run(Engine& engine, const std::string& mainScene) {
  Resources& res = engine.resources();
  // A scene that is missing or broken is reported where the validator checks it.
  std::shared_ptr<Template> scene = res.TryLoad<Template>(mainScene);
  if (!scene) return;
  bool hasManager = false;
  std::vector<std::shared_ptr<Template>> characters;
  TemplateBuilder::Inspect(engine, *scene, [&](GameObject& root) {
    if (GameManager* manager = root.GetComponentInChildren<GameManager>(true)) {
      hasManager = true;
      // Copied out because the list is used after the callback has returned; the shared pointers
      // keep the character templates alive until then.
      characters = manager->ListCharacter;
    }
  });
  if (!hasManager) {
    res.ReportError(scene->source(), scene->source() + ": /: no GameManager in the main scene, so no level can be played");
    return;
  }
  if (characters.empty()) {
    const Authored manager = FindComponent(res, *scene, "GameManager");
    const std::string file = manager ? manager.file : scene->source();
    res.ReportError(file, file + ": " + manager.path + "/ListCharacter: no story level to play");
    return;
  }
  // A character that does not load is reported by the scene's loading.
  for (size_t i = 0; i < characters.size(); ++i)
    if (characters[i]) LevelCheck(engine, int(i) + 1, *characters[i]).Run();
}

}  // namespace rp

/*
 * Gathers picture paths from two sources: authored JSON, walked recursively through the files it
 * names, and live objects, read from the sprites their components hold. Both add to a caller's
 * set, so results from several calls merge without duplicates. The JSON walk also shares a set of
 * visited files, which keeps it finite.
 */
#include "engine/picture_paths.h"

#include <algorithm>
#include <cctype>

#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// Only s is lowered, so tail must be lower case: "Icon.PNG" ends with ".png".
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
  return s.size() >= n && std::equal(s.end() - long(n), s.end(), tail, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void Walk(Resources& res, const nlohmann::json& node, std::set<std::string>& pictures, std::set<std::string>& visited) {
  if (node.is_object() || node.is_array()) {
    // Iterating an object yields its values, so keys are not examined as paths.
    for (const auto& child : node) Walk(res, child, pictures, visited);
    return;
  }
  if (!node.is_string()) return;
  const std::string& text = node.get_ref<const std::string&>();
  // Resource paths always name a folder; the other strings are names, texts and colours.
  if (text.find('/') == std::string::npos || !Resources::IsSafePath(text)) return;
  if (EndsWith(text, ".svg") || EndsWith(text, ".png")) {
    pictures.insert(text);
    return;
  }
  auto file = res.ResolveRelative(text, {".json", ""});
  // Marked as visited before it is loaded, so two files that name each other do not recurse
  // forever.
  if (!file || !EndsWith(*file, ".json") || !visited.insert(*file).second) return;
  std::string error;
  // A file that fails to load is passed over and its error dropped; staying in visited, it is not
  // tried again.
  if (auto json = res.LoadJson(*file, error)) Walk(res, *json, pictures, visited);
}

}  // namespace

void CollectPicturePaths(Resources& res, const nlohmann::json& root, std::set<std::string>& pictures,
                         std::set<std::string>& visited) {
  Walk(res, root, pictures, visited);
}

void CollectPicturePaths(const GameObject& root, std::set<std::string>& pictures) {
  auto add = [&pictures](const std::shared_ptr<Sprite>& s) {
    // Pictures from the resources only (an album photo has its own file in the data folder).
    if (s && s->source() && Resources::IsSafePath(s->name())) pictures.insert(s->name());
  };
  for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) add(r->sprite);
  for (UiImage* i : root.GetComponentsInChildren<UiImage>(true)) add(i->sprite);
  for (SpriteMask* m : root.GetComponentsInChildren<SpriteMask>(true)) add(m->sprite);
}

}  // namespace rp

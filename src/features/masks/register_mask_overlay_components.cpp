/*
 * Binds template field names to the members of the page-curl and mask overlay components, with one
 * loader per registered name. The overlay loaders share LoadMaskUI for their common assets and add
 * their own field where they have one. Most fields are read straight into the component, while the
 * bandage kind has its own reader because it may be text or a number.
 */
#include "features/masks/register_mask_overlay_components.h"

#include <optional>
#include <string>

#include "engine/component_registry.h"
#include "engine/template.h"
#include "engine/ui/enum_table.h"
#include "features/masks/acne_peek_mask_ui.h"
#include "features/masks/bandage_ui.h"
#include "features/masks/eye_mask_ui.h"
#include "features/masks/page_curl_book.h"
#include "features/masks/page_curl_face.h"
#include "features/masks/skin_mask_ui.h"

namespace rp {

namespace {

// Both lookups in ReadTypeBandage go through this table, so a new kind needs an entry here; the
// error text there lists the accepted values by hand and must be kept in step.
inline constexpr EnumEntry<TypeBandage> kTypeBandageNames[] = {{"scar", TypeBandage::scar},
                                                               {"scratch", TypeBandage::scratch}};
using TypeBandageNames = EnumTable<TypeBandage, kTypeBandageNames>;

void LoadMaskUI(MaskUI& c, FieldReader& r) {
  r.Asset("bookPrefab", c.bookPrefab);
  r.Asset("maskAfter", c.maskAfter);
  r.Asset("maskAfterBack", c.maskAfterBack);
}

// The bandage kind by name ("scar", "scratch") or number; anything else keeps the default.
void ReadTypeBandage(FieldReader& r, TypeBandage& out) {
  const nlohmann::json* j = r.Raw("typeBandage");
  // An absent or null field is not an error: the default stays and nothing is reported.
  if (!j || j->is_null()) return;
  std::optional<TypeBandage> value;
  // A value such as 1.5 or true enters neither branch, so `value` stays empty and the error quotes
  // it as JSON text.
  if (j->is_string()) value = TypeBandageNames::FromName(j->get<std::string>());
  else if (j->is_number_integer()) value = TypeBandageNames::FromInt(j->get<int>());
  if (value) out = *value;
  else r.Error("typeBandage", "expected \"scar\", \"scratch\", 0 or 1, found " + j->dump());
}

}  // namespace

void RegisterMaskOverlayComponents(ComponentRegistry& registry) {
  registry.Add<PageCurlBook>("PageCurlBook", [](PageCurlBook& c, FieldReader& r) {
    r.ComponentRef("front", c.front);
    r.ComponentRef("back", c.back);
    // The template key differs from the member's name, so renaming one must not change the other.
    r.Read("interactable", c.isInteractable);
    r.Read("followSpeed", c.followSpeed);
    r.Read("releaseDuration", c.releaseDuration);
  });
  registry.Add<PageCurlFace>("PageCurlFace", [](PageCurlFace& c, FieldReader& r) {
    r.Read("color", c.color);
    r.Read("raycastTarget", c.raycastTarget);
    r.Asset("sprite", c.sprite);
  });
  registry.Add<SkinMaskUI>("SkinMaskUI", [](SkinMaskUI& c, FieldReader& r) { LoadMaskUI(c, r); });
  registry.Add<AcnePeekMaskUI>("AcnePeekMaskUI", [](AcnePeekMaskUI& c, FieldReader& r) { LoadMaskUI(c, r); });
  registry.Add<EyeMaskUI>("EyeMaskUI", [](EyeMaskUI& c, FieldReader& r) {
    LoadMaskUI(c, r);
    r.Read("isRight", c.isRight);
  });
  registry.Add<BandageUI>("BandageUI", [](BandageUI& c, FieldReader& r) {
    LoadMaskUI(c, r);
    ReadTypeBandage(r, c.typeBandage);
  });
}

}  // namespace rp

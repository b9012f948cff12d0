/*
 * Ties the salon's component types and data assets to the names used in content.
 * RegisterDecorComponents gives each type its name and, where there are fields to fill, a reader
 * that copies them from a template; RegisterDecorContent pairs asset paths with the type each is
 * loaded as. Base-class fields have reader functions of their own, which the derived types'
 * readers call before reading their own keys. A name or key changed here must change in the
 * content too.
 */
#include "decor/register_decor_components.h"

#include <string>

#include "decor/decor_manager.h"
#include "decor/decor_panel.h"
#include "decor/item_decor.h"
#include "decor/move_bg_decor.h"
#include "decor/not_enough_popup.h"
#include "decor/object_decor.h"
#include "decor/scale_object_decor.h"
#include "decor/so_data_decor.h"
#include "decor/so_order_decor_item.h"
#include "decor/so_pos_decor.h"
#include "decor/so_scale_decor.h"
#include "decor/ui_decor.h"
#include "decor/upgrade_effect.h"
#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/field_reader.h"
#include "engine/json_decode.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// A salon object by its name ("Chair") or number.
void ReadTypeDecor(FieldReader& r, const char* key, TypeDecor& out) {
  // A missing key or a null is no error and leaves out as it was, so an ObjectDecor keeps its
  // default, Chair.
  const nlohmann::json* j = r.Raw(key);
  if (!j || j->is_null()) return;
  if (j->is_number_integer()) {
    const int value = j->get<int>();
    // The range is checked before the cast; a number outside 0 to kTypeDecorCount - 1 is reported
    // and leaves out unchanged.
    if (value >= 0 && value < kTypeDecorCount) out = TypeDecor(value);
    else r.Error(key, "no salon object number " + std::to_string(value));
    return;
  }
  if (j->is_string()) {
    const std::string& name = j->get_ref<const std::string&>();
    // A name's index in this list becomes the enum value, so the list must stand in the enum's
    // order. The match is exact: "chair" does not find "Chair".
    const auto names = TypeDecorNames();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) {
        out = TypeDecor(int(i));
        return;
      }
    r.Error(key, "no salon object \"" + name + "\"");
    return;
  }
  // Other JSON kinds end here, such as true, a list or 1.5, which is a number but not an integer.
  r.Error(key, ExpectedText("a salon object name", *j));
}

// Takes the base type, so it serves ScaleObjectDecor as well. The run-time state, curLevel and
// firstTimeActive, has no key.
void ReadObjectDecor(ObjectDecor& c, FieldReader& r) {
  ReadTypeDecor(r, "_typeDecorObject", c._typeDecorObject);
  r.Asset("posDecor", c.posDecor);
  r.ComponentRef("effectUpgrade", c.effectUpgrade);
  r.ComponentRef("image", c.image);
  r.Read("duration", c.duration);
}

void ReadPopup(Popup& c, FieldReader& r) {
  r.ComponentRef("canvasGroup", c.canvasGroup);
  r.ComponentRef("board", c.board);
  r.ComponentRef("blackBG", c.blackBG);
  r.Read("timeTransition", c.timeTransition);
  r.Read("unScaleTime", c.unScaleTime);
}

}  // namespace

void RegisterDecorComponents(ComponentRegistry& registry) {
  registry.Add<DecorManager>("DecorManager", [](DecorManager& c, FieldReader& r) {
    r.AssetList("_dataDecor", c._dataDecor);
    r.ComponentList("_dataRectDecor", c._dataRectDecor);
  });
  registry.Add<DecorPanel>("DecorPanel", [](DecorPanel& c, FieldReader& r) {
    r.ComponentList("ListItemsDecor", c.ListItemsDecor);
    r.ComponentRef("group", c.group);
    r.ComponentRef("btnBack", c.btnBack);
    r.Asset("orderDecorItem", c.orderDecorItem);
    r.ComponentRef("notEnoughPopup", c.notEnoughPopup);
  });
  // Only references are read; price, rate and level come later through SetData.
  registry.Add<ItemDecor>("ItemDecor", [](ItemDecor& c, FieldReader& r) {
    r.ComponentRef("icon", c.icon);
    r.ComponentRef("textLevel", c.textLevel);
    r.ComponentRef("textRate", c.textRate);
    r.ComponentRef("textMoney", c.textMoney);
    r.Object("blackFrame", c.blackFrame);
    r.ComponentRef("effectUpgrade", c.effectUpgrade);
  });
  // The limits have no keys because ComputeLimits measures them, and a rect left out is looked up
  // in Awake.
  registry.Add<MoveBGDecor>("MoveBGDecor", [](MoveBGDecor& c, FieldReader& r) {
    r.ComponentRef("rect", c.rect);
    r.Read("timeMoveMax", c.timeMoveMax);
  });
  registry.Add<ObjectDecor>("ObjectDecor", ReadObjectDecor);
  registry.Add<ScaleObjectDecor>("ScaleObjectDecor", [](ScaleObjectDecor& c, FieldReader& r) {
    ReadObjectDecor(c, r);
    r.Asset("scaleDecor", c.scaleDecor);
  });
  // This type and the next read no fields, but need their names here for templates to use them.
  registry.Add<UIDecor>("UIDecor");
  registry.Add<UpgradeEffect>("UpgradeEffect");
  registry.Add<NotEnoughPopup>("NotEnoughPopup", [](NotEnoughPopup& c, FieldReader& r) {
    ReadPopup(c, r);
    r.ComponentRef("btnWatchAds", c.btnWatchAds);
    r.ComponentRef("btnExit", c.btnExit);
    r.ComponentRef("btnCancel", c.btnCancel);
    r.ComponentRef("textMoney", c.textMoney);
  });
}

void RegisterDecorContent(ContentValidator& v) {
  v.AddDataAsset<SO_DataDecor>("SO_DATA/Decor/Data/*");
  v.AddDataAsset<SO_OrderDecorItem>("SO_DATA/Decor/OrderDecorItem");
  v.AddDataAsset<SO_PosDecor>("SO_DATA/Decor/Pos/*");
  v.AddDataAsset<SO_ScaleDecor>("SO_DATA/Decor/Scale/*");
}

}  // namespace rp

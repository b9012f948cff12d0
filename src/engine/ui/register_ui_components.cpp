/*
 * Registers the UI components under their template names, each with a function that copies
 * template fields into a component, except RectMask2D, which has none to copy. The strings are the
 * template's vocabulary and can differ from the C++ member names, so renaming a member is harmless
 * while renaming a string changes what templates must contain.
 */
#include "engine/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// Shared by Image and Text, whose loaders call it before reading their own fields. The tint is not
// read: it is runtime state that widgets set.
void LoadGraphic(Graphic& g, FieldReader& r) {
  r.Read("color", g.color);
  r.Read("raycastTarget", g.raycastTarget);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  // The fields are private and tied to the placement logic, so the component reads them itself.
  registry.Add<RectTransform>("RectTransform", [](RectTransform& c, FieldReader& r) { c.LoadFields(r); });
  registry.Add<Canvas>("Canvas", [](Canvas& c, FieldReader& r) { r.Read("sortingOrder", c.sortingOrder); });
  registry.Add<CanvasScaler>("CanvasScaler", [](CanvasScaler& c, FieldReader& r) {
    r.Read("referenceResolution", c.referenceResolution);
    r.Read("screenMatchMode", c.screenMatchMode);
    r.Read("matchWidthOrHeight", c.matchWidthOrHeight);
  });
  registry.Add<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, FieldReader& r) {
    r.Read("alpha", c.alpha);
    r.Read("interactable", c.interactable);
    r.Read("blocksRaycasts", c.blocksRaycasts);
    r.Read("ignoreParentGroups", c.ignoreParentGroups);
  });
  // The class has no fields; its presence on an object is the whole setting.
  registry.Add<RectMask2D>("RectMask2D");
  registry.Add<UiImage>("Image", [](UiImage& c, FieldReader& r) {
    LoadGraphic(c, r);
    r.Asset("sprite", c.sprite);
    r.Read("imageType", c.type);  // "type" names the component
    r.Read("preserveAspect", c.preserveAspect);
    r.Read("fillMethod", c.fillMethod);
    r.Read("fillOrigin", c.fillOrigin);
    r.Read("fillAmount", c.fillAmount);
    r.Read("fillClockwise", c.fillClockwise);
  });
  registry.Add<Text>("Text", [](Text& c, FieldReader& r) {
    LoadGraphic(c, r);
    r.Read("text", c.text);
    r.Read("fontSize", c.fontSize);
    r.Read("fontStyle", c.fontStyle);
    r.Read("alignment", c.alignment);
    r.Read("horizontalOverflow", c.horizontalOverflow);
    r.Read("richText", c.richText);
    r.Read("lineSpacing", c.lineSpacing);
    r.Read("resizeTextForBestFit", c.resizeTextForBestFit);
    r.Read("resizeTextMinSize", c.resizeTextMinSize);
    r.Read("resizeTextMaxSize", c.resizeTextMaxSize);
  });
  registry.Add<Button>("Button", [](Button& c, FieldReader& r) {
    r.Read("interactable", c.interactable);
    // Refers to another component, so it goes through ComponentRef instead of being read as a
    // plain value.
    r.ComponentRef("targetGraphic", c.targetGraphic);
    r.Read("normalColor", c.normalColor);
    r.Read("pressedColor", c.pressedColor);
    r.Read("disabledColor", c.disabledColor);
    r.Read("pressedScale", c.pressedScale);
    r.Read("pressDuration", c.pressDuration);
  });
  registry.Add<Slider>("Slider", [](Slider& c, FieldReader& r) {
    r.ComponentRef("fillRect", c.fillRect);
    r.ComponentRef("handleRect", c.handleRect);
    r.Read("direction", c.direction);
    r.Read("minValue", c.minValue);
    r.Read("maxValue", c.maxValue);
    r.Read("wholeNumbers", c.wholeNumbers);
    r.Read("interactable", c.interactable);
    // Starts from the current value, so the slider keeps it if Read leaves the variable alone.
    float value = c.value();
    r.Read("value", value);
    // Applied after the range, wholeNumbers and the fill and handle references, so the setter
    // works with the loaded settings rather than the defaults.
    c.SetValueWithoutNotify(value);
  });
  registry.Add<ScrollRect>("ScrollRect", [](ScrollRect& c, FieldReader& r) {
    r.ComponentRef("content", c.content);
    // May stay empty: ScrollRect then uses its own rectangle as the viewport. Without content,
    // however, it has nothing to scroll.
    r.ComponentRef("viewport", c.viewport);
    r.Read("horizontal", c.horizontal);
    r.Read("vertical", c.vertical);
    r.Read("movementType", c.movementType);
    r.Read("inertia", c.inertia);
    r.Read("decelerationRate", c.decelerationRate);
  });
}

}  // namespace rp

/*
 * Tells the component registry how to fill a KovrinPopupForceUpdate from a template's fields. The
 * names read here must match those in the template.
 */
#include "sdk/force_update/register_force_update_components.h"

#include "engine/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/force_update/kovrin_popup_force_update.h"

namespace kovrin {

void RegisterForceUpdateComponents(rp::ComponentRegistry& registry) {
  registry.Add<KovrinPopupForceUpdate>(KovrinPopupForceUpdate::kTypeName, [](KovrinPopupForceUpdate& c, rp::FieldReader& r) {
    // The two groups are game objects and are read with Object; the texts and buttons are
    // components and use ComponentRef. storeLink is not read, as the update check sets it at run
    // time.
    r.Object("groupOkCancel", c.groupOkCancel);
    r.Object("groupOk", c.groupOk);
    r.ComponentRef("textTitle", c.textTitle);
    r.ComponentRef("textUpdate", c.textUpdate);
    r.ComponentRef("textUpdate1", c.textUpdate1);
    r.ComponentRef("textCancel", c.textCancel);
    r.ComponentRef("buttonUpdate", c.buttonUpdate);
    r.ComponentRef("buttonUpdate1", c.buttonUpdate1);
    r.ComponentRef("buttonCancel", c.buttonCancel);
  });
}

}  // namespace kovrin

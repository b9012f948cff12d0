/*
 * Ties the desktop services' components to their type names and lists the templates that must
 * exist for them. The registry gets a reader for each type, which fills a component's references
 * from named fields; the validator gets each template with the reason it is needed.
 */
#include "platform/register_platform_components.h"

#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/consent/consent_dialog.h"
#include "platform/consent/desktop_consent.h"
#include "platform/mediation/desktop_mediation.h"
#include "platform/mediation/house_ad_overlay.h"

namespace rp {

void RegisterPlatformComponents(ComponentRegistry& registry) {
  registry.Add<HouseAdOverlay>(HouseAdOverlay::kTypeName, [](HouseAdOverlay& c, FieldReader& r) {
    // These names are looked up as text, so a rename here must be matched in the template's data.
    r.ComponentRef("textCountdown", c.textCountdown);
    r.ComponentRef("buttonSkip", c.buttonSkip);
    r.ComponentRef("buttonClose", c.buttonClose);
    r.ComponentRef("buttonAction", c.buttonAction);
    r.Object("card", c.card);
  });
  registry.Add<ConsentDialog>(ConsentDialog::kTypeName, [](ConsentDialog& c, FieldReader& r) {
    r.ComponentRef("buttonAccept", c.buttonAccept);
    r.ComponentRef("buttonDecline", c.buttonDecline);
  });
}

void RegisterPlatformContent(ContentValidator& validator) {
  validator.RequireTemplate(DesktopMediation::kOverlayTemplate, "the desktop's rewarded videos play in it");
  validator.RequireTemplate(DesktopConsent::kDialogTemplate, "the desktop asks for ad consent with it");
}

}  // namespace rp

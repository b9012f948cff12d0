#pragma once
// The component types of the desktop's outside services (the house ad, the consent form),
// so their templates can be built.
namespace rp {

class ComponentRegistry;
class ContentValidator;

void RegisterPlatformComponents(ComponentRegistry& registry);
// The templates those services open, for --validate.
void RegisterPlatformContent(ContentValidator& validator);

}  // namespace rp

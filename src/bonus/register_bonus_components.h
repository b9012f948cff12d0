#pragma once
// The bonus challenge's component types for templates, and its data assets for --validate.
namespace rp {

class ComponentRegistry;
class ContentValidator;

void RegisterBonusComponents(ComponentRegistry& registry);
void RegisterBonusContent(ContentValidator& validator);

}  // namespace rp

#pragma once
// The salon's component types for templates, and its data assets for --validate.
namespace rp {

class ComponentRegistry;
class ContentValidator;

void RegisterDecorComponents(ComponentRegistry& registry);
void RegisterDecorContent(ContentValidator& validator);

}  // namespace rp

#pragma once
// Registers the peel-off mask overlays (SkinMaskUI, EyeMaskUI, AcnePeekMaskUI, BandageUI)
// and the page-curl widget they load (PageCurlBook with its PageCurlFace sides) with their
// template fields.
namespace rp {

class ComponentRegistry;

void RegisterMaskOverlayComponents(ComponentRegistry& registry);

}  // namespace rp

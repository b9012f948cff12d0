/*
 * Tells the component registry how to fill the album's four component types from template data.
 * Each entry pairs a type name with a function that reads named fields into a new component's
 * members. The strings are the keys looked up in that data, so renaming a member here is harmless,
 * while changing a string must go together with the templates.
 */
#include "album/register_album_components.h"

#include "album/album_panel.h"
#include "album/album_show_popup.h"
#include "album/item_album.h"
#include "album/take_photo_panel.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

void RegisterAlbumComponents(ComponentRegistry& registry) {
  registry.Add<TakePhotoPanel>("TakePhotoPanel", [](TakePhotoPanel& c, FieldReader& r) {
    r.ComponentRef("photo", c.photo);
    r.ComponentRef("flash", c.flash);
    r.ComponentRef("buttonTakePhoto", c.buttonTakePhoto);
    r.ComponentRef("groupPhoto", c.groupPhoto);
  });
  registry.Add<AlbumPanel>("AlbumPanel", [](AlbumPanel& c, FieldReader& r) {
    // An asset rather than a reference into the scene: the panel makes its grid items from this
    // template.
    r.Asset("_itemAlbum", c._itemAlbum);
    r.ComponentRef("_content", c._content);
    r.ComponentRef("buttonBack", c.buttonBack);
    r.ComponentRef("albumShow", c.albumShow);
    r.ComponentRef("tile", c.tile);
    r.ComponentRef("scrollView", c.scrollView);
    r.ComponentRef("group", c.group);
    // Read with Object because the member refers to a GameObject, not to a component.
    r.Object("itemFake", c.itemFake);
    r.Read("columns", c.columns);
    r.Read("cellSize", c.cellSize);
    r.Read("spacing", c.spacing);
    r.Read("padding", c.padding);
  });
  // `_clickItem` is absent because it is a function, which code has to set.
  registry.Add<ItemAlbum>("ItemAlbum", [](ItemAlbum& c, FieldReader& r) {
    r.ComponentRef("photo", c.photo);
    r.ComponentRef("frame", c.frame);
  });
  registry.Add<AlbumShowPopup>("AlbumShowPopup", [](AlbumShowPopup& c, FieldReader& r) {
    // The first four fields are not declared in AlbumShowPopup itself; they come from its base,
    // Popup.
    r.ComponentRef("canvasGroup", c.canvasGroup);
    r.ComponentRef("board", c.board);
    r.ComponentRef("blackBG", c.blackBG);
    r.Read("timeTransition", c.timeTransition);
    r.ComponentRef("photo", c.photo);
    r.ComponentRef("frame", c.frame);
    r.ComponentRef("buttonDownload", c.buttonDownload);
    r.ComponentRef("buttonBack", c.buttonBack);
  });
}

}  // namespace rp

#pragma once
// AlbumPanel: the album, opened from the home screen over it. A scrolling grid holds every
// photo, newest first, with the filler item always last; items once made stay, so each
// opening only adds the photos taken since. A photo opens at full size in albumShow. The
// panel slides in from the right and back out; the home screen stays underneath.
#include <deque>
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class AlbumShowPopup;
class Button;
class CanvasGroup;
class GameObject;
class ItemAlbum;
class RectTransform;
class Template;

class AlbumPanel : public Component {
 public:
  static constexpr float kSlideTime = 0.5f;

  std::shared_ptr<Template> _itemAlbum;   // one grid item (ItemAlbum)
  Ref<RectTransform> _content;            // the grid
  Ref<Button> buttonBack;
  Ref<AlbumShowPopup> albumShow;
  Ref<RectTransform> tile;                // the header
  Ref<RectTransform> scrollView;
  Ref<CanvasGroup> group;
  Ref<GameObject> itemFake;               // the filler, always the grid's last child
  int countSpawnItem = 0;                 // items made so far
  // The grid: columns, cell size and gaps, canvas units.
  int columns = 3;
  Vec2 cellSize{320, 570};
  Vec2 spacing{24, 24};
  float padding = 24;

  void Awake() override;
  void OnEnable() override;
  // Reads the next photo still to show, newest first: one a frame.
  void Update() override;

  // Makes the items of the photos not shown yet (also while loading, panel hidden).
  void SpawnNewItems();
  void LoadOnLoading() { SpawnNewItems(); }
  // Slides out and switches the panel off (the back button).
  void Close();

 private:
  // Places the header under the top of the screen down to the back button, the list under it.
  void SetPosUI();
  // Lays the grid's items out in rows, and sizes the grid to them.
  void LayoutGrid();
  float OffScreenX() const;

  std::deque<Ref<ItemAlbum>> photosToShow_;  // newest first
};

}  // namespace rp

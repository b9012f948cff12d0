/*
 * Slides the photo album in and out and fills its grid with one item per entry of the album's
 * record. Each opening queues the photos whose pixels were let go, adds items for entries filed
 * since the last one and starts the slide; the pictures themselves are loaded from the queue by
 * Update, one a frame. Closing reverses the slide and switches the object off at its end, so the
 * next opening runs OnEnable again.
 */
#include "album/album_panel.h"

#include <cmath>

#include "album/album_manager.h"
#include "album/album_show_popup.h"
#include "album/item_album.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void AlbumPanel::Awake() {
  if (Button* back = buttonBack.get()) back->onClick.AddListener(*this, [this] { Close(); });
  SetPosUI();
}

// The x that puts the panel a full root width to the side; 1080 stands in while there is no UI
// manager or root rect.
float AlbumPanel::OffScreenX() const {
  UIManager* ui = UIManager::Existing();
  RectTransform* root = ui ? ui->RectTrans() : nullptr;
  return root ? root->rect().w : 1080;
}

void AlbumPanel::SetPosUI() {
  UIManager* ui = UIManager::Existing();
  RectTransform* root = ui ? ui->RectTrans() : nullptr;
  RectTransform* header = tile.get();
  const Button* back = buttonBack.get();
  if (!root || !header || !back) return;
  if (Canvas* canvas = ui->GetCanvas()) canvas->UpdateLayout();
  const RectTransform* backRect = back->gameObject().GetComponent<RectTransform>();
  if (!backRect) return;
  // Canvas units from the top of the screen down to the back button, plus 200.
  const float h = root->rect().h;
  const Vec3 local = root->transform().InverseTransformPoint(backRect->transform().position());
  // v is the button's height on the screen from 0 (bottom) to 1 (top), taking the root's origin as
  // its centre. With h = 1920 and local.y = 860, v * h is 1820 and the header becomes 1920 - 1820
  // + 200 = 300 high.
  const float v = (local.y + h / 2) / h;
  const float height = h - v * h + 200;
  header->SetSizeDelta({header->sizeDelta().x, height});
  if (RectTransform* list = scrollView.get()) list->SetAnchoredPosition({0, header->anchoredPosition().y - height});
}

void AlbumPanel::OnEnable() {
  // Photos that gave up their pixels while the album was closed are read again, one a frame.
  Renderer* renderer = engine().rendererIfMade();
  if (RectTransform* grid = _content.get())
    for (Transform* child : grid->transform().children())
      if (ItemAlbum* item = child->gameObject().GetComponentInChildren<ItemAlbum>(true);
          item && item->ForgetPhotoIfLetGo(renderer ? &renderer->textures() : nullptr))
        photosToShow_.emplace_back(item);
  // Runs after the loop above because new items go to the front of the queue, ahead of photos to
  // be read again.
  SpawnNewItems();
  RectTransform& rect = RectTransform::Of(gameObject());
  if (CanvasGroup* g = group.get()) g->interactable = false;
  TweenManager& tweens = engine().tweens();
  tweens.Kill(&transform());
  rect.SetAnchoredPosition({OffScreenX(), 0});
  Ref<AlbumPanel> self(this);
  tweens.LocalMoveX(transform(), 0, kSlideTime).SetLink(lifeToken()).OnComplete([self] {
    if (self)
      if (CanvasGroup* g = self->group.get()) g->interactable = true;
  });
}

void AlbumPanel::Close() {
  if (CanvasGroup* g = group.get()) g->interactable = false;
  TweenManager& tweens = engine().tweens();
  // Drops an opening slide still under way, whose completion would make the panel interactable
  // again while it leaves.
  tweens.Kill(&transform());
  Ref<AlbumPanel> self(this);
  tweens.LocalMoveX(transform(), OffScreenX(), kSlideTime).SetLink(lifeToken()).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

// Loads at most one photo a frame. Items that are gone or already showing their photo are passed
// over without using up the frame, and an entry leaves the queue before it is tried.
void AlbumPanel::Update() {
  while (!photosToShow_.empty()) {
    Ref<ItemAlbum> next = photosToShow_.front();
    photosToShow_.pop_front();
    if (ItemAlbum* item = next.get(); item && !item->photoShown()) {
      item->ShowPhoto();
      return;
    }
  }
}

// countSpawnItem is the index of the first entry without an item: with 3 made and 5 in the record,
// only 3 and 4 are added.
void AlbumPanel::SpawnNewItems() {
  AlbumManager* album = AlbumManager::Instance();
  RectTransform* grid = _content.get();
  if (!album || !grid || !_itemAlbum) {
    if (!_itemAlbum || !grid) Log().error("album \"{}\": no grid or item template", gameObject().name());
    return;
  }
  const int count = int(album->_data.dataAlbum.size());
  for (int index = countSpawnItem; index < count; ++index) {
    GameObject* made = Instantiate(engine(), *_itemAlbum, &grid->transform());
    ItemAlbum* item = made ? made->GetComponentInChildren<ItemAlbum>(true) : nullptr;
    if (!item) {
      Log().error("album \"{}\": the item template makes no ItemAlbum", gameObject().name());
      return;
    }
    made->SetName("Photo" + std::to_string(index));
    item->SetData(index);
    photosToShow_.emplace_front(item);
    // Newest photo first; the filler, if there is one, is moved behind them all below.
    made->transform().SetAsFirstSibling();
    Ref<ItemAlbum> picked(item);
    Ref<AlbumPanel> self(this);
    item->_clickItem = [self, picked] {
      if (!self || !picked) return;
      if (AlbumShowPopup* popup = self->albumShow.get()) popup->Show(picked->GetSprite());
    };
    if (GameObject* filler = itemFake.get()) filler->transform().SetAsLastSibling();
    ++countSpawnItem;
  }
  LayoutGrid();
}

void AlbumPanel::LayoutGrid() {
  RectTransform* grid = _content.get();
  if (!grid || columns <= 0) return;
  int i = 0;
  for (Transform* child : grid->transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    RectTransform& cell = RectTransform::Of(go);
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetPivot({0, 1});
    cell.SetSizeDelta(cellSize);
    const int col = i % columns, row = i / columns;
    cell.SetAnchoredPosition({padding + float(col) * (cellSize.x + spacing.x), -padding - float(row) * (cellSize.y + spacing.y)});
    ++i;
  }
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows with two gaps. With no cells, the
  // max keeps the gap count from going to -1.
  const int rows = (i + columns - 1) / columns;
  grid->SetSizeDelta({grid->sizeDelta().x, 2 * padding + float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y});
}

}  // namespace rp

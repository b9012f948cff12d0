// The album: the record's stored form and the photo files, the grid (newest first, the
// filler last, only new photos added on reopening), what a broken record or a missing or
// unwritable file costs, saving to the gallery, and the photo screen filing its capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "album/album_manager.h"
#include "album/album_panel.h"
#include "album/album_show_popup.h"
#include "album/install_album.h"
#include "album/item_album.h"
#include "album/take_photo_panel.h"
#include "engine/prefs.h"
#include "engine/render/image_io.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "platform/gallery/desktop_gallery.h"
#include "platform/gallery/gallery.h"
#include "support/log_capture.h"
#include "support/screen_world.h"
#include "support/temp_dir.h"
#include "ui/screens/screen_hooks.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using test::ScreenWorld;
using test::TempDir;

const fs::path kFixtures = fs::path(RP_TESTS_DIR) / "decor" / "fixtures" / "SO_DATA";

// A small picture of one colour.
Image Photo(uint8_t red) {
  Image image;
  image.width = 9;
  image.height = 16;
  image.rgba.assign(size_t(9 * 16 * 4), 255);
  for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = red;
  return image;
}

struct AlbumWorld {
  explicit AlbumWorld(const fs::path& data, bool renderer = false) : world(kFixtures, data.string(), renderer) {
    InstallAlbum(world.engine);
    ScreenHooks::Of(world.engine).showNoti = [this](const std::string& text) { notices.push_back(text); };
  }
  AlbumManager& album() { return *AlbumManager::Instance(); }
  // Files a photo and waits for its file to be written.
  void File(uint8_t red) {
    album().SaveNewItemAlbum(Photo(red));
    world.Wait(ScreenWorld::kDt);
    world.engine.background().Finish();
  }
  AlbumPanel& OpenAlbum() {
    if (!panel) panel = world.Add("AlbumPanel")->GetComponent<AlbumPanel>();
    else panel->gameObject().SetActive(true);
    world.Wait(AlbumPanel::kSlideTime + 0.1f);
    return *panel;
  }
  // The grid's children by name, first to last.
  std::vector<std::string> Grid() {
    std::vector<std::string> names;
    for (Transform* child : panel->_content->transform().children()) names.push_back(child->gameObject().name());
    return names;
  }
  std::shared_ptr<Sprite> Shown(const std::string& item) {
    GameObject* go = panel->_content->gameObject().FindChild(item);
    ItemAlbum* i = go ? go->GetComponent<ItemAlbum>() : nullptr;
    return i ? i->GetSprite() : nullptr;
  }

  ScreenWorld world;
  AlbumPanel* panel = nullptr;
  std::vector<std::string> notices;
};

TEST(Album, EachPhotoIsAnEntryOfTheRecordAndAPngFileNamedByItsNumber) {
  TempDir dir("album_record");
  AlbumWorld w(dir.path());
  w.File(10);
  EXPECT_EQ(w.world.engine.prefs().GetString("KEY_SAVE_DATA_ALBUM"), R"({"dataAlbum":[{"heart":0}]})");
  EXPECT_EQ(w.album().countItemAlbum, 1);
  w.File(200);
  EXPECT_EQ(w.world.engine.prefs().GetString("KEY_SAVE_DATA_ALBUM"), R"({"dataAlbum":[{"heart":0},{"heart":0}]})");
  for (int i = 0; i < 2; ++i) {
    std::string error;
    std::optional<Image> saved = LoadPngFile((dir.path() / ("sample" + std::to_string(i))).string(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->rgba[0], i == 0 ? 10 : 200);
  }
  // A later start reads the same album back.
  w.world.engine.prefs().Save();
  AlbumWorld later(dir.path());
  EXPECT_EQ(later.album().countItemAlbum, 2);
}

TEST(Album, TheGridShowsTheNewestFirstAndTheFillerLastAndOnlyAddsNewPhotos) {
  TempDir dir("album_grid");
  AlbumWorld w(dir.path());
  // Three photos on record whose files are gone: three items with the template's picture.
  w.world.engine.prefs().SetString("KEY_SAVE_DATA_ALBUM", R"({"dataAlbum":[{"heart":0},{"heart":0},{"heart":0}]})");
  AlbumPanel& panel = w.OpenAlbum();
  EXPECT_EQ(w.Grid(), (std::vector<std::string>{"Photo2", "Photo1", "Photo0", "Filler"}));
  const std::shared_ptr<Sprite> placeholder = w.Shown("Photo0");
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(w.Shown("Photo2"), placeholder);
  panel.Close();
  w.world.Wait(AlbumPanel::kSlideTime + 0.1f);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  w.File(30);
  w.File(60);
  // The photos are read one a frame, the newest first.
  panel.gameObject().SetActive(true);
  auto shown = [&](const char* name) { return panel._content->gameObject().FindChild(name)->GetComponent<ItemAlbum>()->photoShown(); };
  EXPECT_FALSE(shown("Photo4"));
  w.world.Wait(ScreenWorld::kDt);
  EXPECT_TRUE(shown("Photo4"));
  EXPECT_FALSE(shown("Photo3"));
  w.OpenAlbum();
  EXPECT_TRUE(shown("Photo3"));
  EXPECT_EQ(w.Grid(), (std::vector<std::string>{"Photo4", "Photo3", "Photo2", "Photo1", "Photo0", "Filler"}));
  EXPECT_EQ(panel.countSpawnItem, 5);
  ASSERT_NE(w.Shown("Photo4"), placeholder);
  EXPECT_EQ(w.Shown("Photo4")->image().rgba[0], 60);
  // A photo may give up its pixels (once on the device, or left alone): they come back from its file.
  w.Shown("Photo4")->ReleaseDecoded();
  EXPECT_FALSE(w.Shown("Photo4")->hasPixels());
  EXPECT_EQ(w.Shown("Photo4")->image().rgba[0], 60) << "read again from its file";
  // Let go while the album is closed, it is read again when the album opens, like a new one.
  panel.Close();
  w.world.Wait(AlbumPanel::kSlideTime + 0.1f);
  w.Shown("Photo4")->ReleaseDecoded();
  panel.gameObject().SetActive(true);
  EXPECT_FALSE(shown("Photo4"));
  EXPECT_TRUE(shown("Photo3")) << "a photo that kept its pixels stays";
  w.world.Wait(ScreenWorld::kDt);
  EXPECT_TRUE(shown("Photo4"));
  w.world.Wait(AlbumPanel::kSlideTime + 0.1f);
  // A tap opens the photo at full size.
  w.world.Tap(*panel._content->gameObject().FindChild("Photo4"));
  EXPECT_TRUE(panel.albumShow->gameObject().activeSelf());
  EXPECT_EQ(panel.albumShow->photo->sprite, w.Shown("Photo4"));
}

TEST(Album, ABrokenRecordOrPhotoCostsNoOtherPhoto) {
  TempDir dir("album_broken");
  {
    AlbumWorld first(dir.path());
    first.File(1);
    first.File(2);
  }
  test::WriteText(dir.path() / "sample1", "not a png");
  test::LogCapture log;
  AlbumWorld w(dir.path());
  w.world.engine.prefs().SetString("KEY_SAVE_DATA_ALBUM", "{\"dataAlbum\": [{\"heart\"");
  AlbumPanel& panel = w.OpenAlbum();
  EXPECT_EQ(w.album().countItemAlbum, 2) << "the photo files on disk still count";
  EXPECT_EQ(w.world.engine.prefs().GetString(AlbumManager::kKeyUnreadableRecord), "{\"dataAlbum\": [{\"heart\"");
  EXPECT_EQ(log.Count("album: the stored record (KEY_SAVE_DATA_ALBUM) cannot be read"), 1);
  EXPECT_EQ(w.Shown("Photo0")->image().rgba[0], 1);
  EXPECT_EQ(w.Grid().size(), 3u);
  EXPECT_EQ(log.Count("album: photo 1"), 1) << "the broken file is named";
  // The next photo takes the next number; nothing is written over.
  w.File(3);
  EXPECT_TRUE(fs::exists(dir.path() / "sample2"));
  EXPECT_EQ(test::ReadText(dir.path() / "sample1"), "not a png");
  (void)panel;
}

TEST(Album, APhotoThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  TempDir dir("album_unwritable");
  test::WriteText(dir.path() / "sample0.tmp" / "blocker", "");  // the PNG's temp file cannot be made
  test::LogCapture log;
  AlbumWorld w(dir.path());
  w.File(5);
  EXPECT_EQ(log.Count("album: photo 0 could not be written"), 1);
  EXPECT_FALSE(fs::exists(dir.path() / "sample0"));
  EXPECT_EQ(w.album().countItemAlbum, 1);
  w.OpenAlbum();
  EXPECT_EQ(w.Grid(), (std::vector<std::string>{"Photo0", "Filler"})) << "its place keeps the template's picture";
}

TEST(Album, SavingToTheGalleryNamesEachFileAnewAndSaysWhetherItWorked) {
  TempDir dir("album_gallery");
  AlbumWorld w(dir.path() / "data");
  Gallery::Set(w.world.engine, std::make_shared<DesktopGallery>((dir.path() / "Pictures").string()));
  w.File(90);
  AlbumPanel& panel = w.OpenAlbum();
  w.world.Tap(*panel._content->gameObject().FindChild("Photo0"));
  w.world.Wait(0.6f);
  AlbumShowPopup& popup = *panel.albumShow;
  EXPECT_EQ(w.album().INDEX_SAVE_IMAGE(), 0);
  // The gallery answers a frame or two after each tap.
  w.world.Tap(*popup.buttonDownload);
  w.world.Wait(0.1f);
  w.world.Tap(*popup.buttonDownload);
  w.world.Wait(0.1f);
  EXPECT_EQ(w.notices, (std::vector<std::string>{"Save completed", "Save completed"}));
  EXPECT_TRUE(fs::exists(dir.path() / "Pictures" / "RougeParlor" / "RougeParlor0.png"));
  EXPECT_TRUE(fs::exists(dir.path() / "Pictures" / "RougeParlor" / "RougeParlor1.png"));
  EXPECT_EQ(w.album().INDEX_SAVE_IMAGE(), 2);
  // A gallery that cannot take the picture: the player is told, and the number stays.
  Gallery::Set(w.world.engine, std::make_shared<DesktopGallery>((dir.path() / "data" / "sample0").string()));
  w.world.Tap(*popup.buttonDownload);
  w.world.Wait(0.1f);
  EXPECT_EQ(w.notices.back(), AlbumShowPopup::kNotSaved);
  EXPECT_EQ(w.album().INDEX_SAVE_IMAGE(), 2);
}

TEST(Album, ThePhotoScreenFilesTheCaptureAndCloses) {
  TempDir dir("album_photo_screen");
  AlbumWorld w(dir.path(), true);
  TakePhotoPanel& screen = *w.world.Add("TakePhotoPanel")->GetComponent<TakePhotoPanel>();
  w.world.Wait(0.5f);
  EXPECT_FALSE(screen.groupPhoto->interactable) << "the camera waits for the framing to settle";
  w.world.Wait(TakePhotoPanel::kDelayReady);
  w.world.Tap(*screen.buttonTakePhoto);
  w.world.Wait(TakePhotoPanel::kFadeControls + TakePhotoPanel::kDelayFlash + 0.1f);
  EXPECT_EQ(w.album().countItemAlbum, 1);
  w.world.engine.background().Finish();  // the file is written off the main thread
  EXPECT_TRUE(fs::exists(dir.path() / "sample0"));
  ASSERT_NE(screen.photoScreenShot, nullptr);
  EXPECT_EQ(screen.photoScreenShot->width(), 540) << "the whole screen";
  EXPECT_EQ(w.world.recorder->sounds, std::vector<std::string>{"takePhoto"});
  w.world.Wait(TakePhotoPanel::kDelayHandOver + 0.1f);
  EXPECT_FALSE(screen.gameObject().activeSelf());
}

}  // namespace
}  // namespace rp

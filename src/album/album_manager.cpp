#include "album/album_manager.h"

#include <filesystem>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/image_io.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"

namespace rp {

std::string AlbumManager::PhotoFileName(int _index) { return kPhotoPrefix + std::to_string(_index); }

void AlbumManager::Awake() {
  Prefs& prefs = engine().prefs();
  if (!prefs.HasKey(KEY_SAVE_DATA_ALBUM)) return;
  const std::string text = prefs.GetString(KEY_SAVE_DATA_ALBUM, "");
  std::string error;
  if (std::optional<DataAlbum> record = DataAlbum::Parse(text, error)) {
    _data = std::move(*record);
    countItemAlbum = int(_data.dataAlbum.size());
    return;
  }
  // Kept aside before anything can write over it; the photos on disk still count.
  prefs.SetString(kKeyUnreadableRecord, text);
  countItemAlbum = CountPhotoFiles();
  _data.dataAlbum.assign(size_t(countItemAlbum), DataItemAlbum{});
  Log().error("album: the stored record ({}) cannot be read: {}; kept under {}, the album counts the {} photo files "
              "found",
              KEY_SAVE_DATA_ALBUM, error, kKeyUnreadableRecord, countItemAlbum);
}

int AlbumManager::CountPhotoFiles() const {
  if (engine().prefs().dataDir().empty()) return 0;
  int n = 0;
  std::error_code ec;
  while (std::filesystem::exists(ConvertShortPathToFullPath(PhotoFileName(n)), ec)) ++n;
  return n;
}

std::string AlbumManager::ConvertShortPathToFullPath(const std::string& _shortPath) const {
  return engine().prefs().dataDir() + "/" + _shortPath;
}

void AlbumManager::SaveNewItemAlbum(const Image& _photo) {
  _data.dataAlbum.push_back(DataItemAlbum{});
  const int index = countItemAlbum;
  const std::string file = ConvertShortPathToFullPath(PhotoFileName(index));
  const bool hasFolder = !engine().prefs().dataDir().empty();
  ++countItemAlbum;
  SaveData();
  // Written off the main thread: making the PNG takes longer than a frame. The data folder
  // may not be there yet on a first launch.
  engine().background().Post([photo = _photo, file, index, hasFolder] {
    std::error_code ec;
    if (hasFolder) std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    const std::string error = !hasFolder ? "no data folder" : ec ? ec.message() : SavePng(photo, file);
    if (!error.empty()) Log().error("album: photo {} could not be written: {}", index, error);
  });
}

void AlbumManager::SaveData() {
  engine().prefs().SetString(KEY_SAVE_DATA_ALBUM, _data.ToJson());
  engine().prefs().Save();
}

std::optional<std::string> AlbumManager::LoadFileOnDiskAsync(const std::string& _shortPath) const {
  if (engine().prefs().dataDir().empty()) return std::nullopt;
  engine().background().Finish();  // a photo just taken may still be on its way to the disk
  const std::string file = ConvertShortPathToFullPath(_shortPath);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  return ReadFileBytes(file);
}

std::shared_ptr<Sprite> AlbumManager::ConvertBytesToSprite(const std::string& _bytes, const std::string& _name,
                                                           std::string& error) {
  std::optional<Image> image = DecodeImage(_bytes, "PNG", error);
  if (!image) return nullptr;
  // Placed like a picture from the resources, with its file as the source: once on the
  // device its pixels go, and an album left alone gives up its textures; both come back
  // from the file when the photo is shown again.
  LoadedPicture picture;
  picture.canvas = {image->width, image->height};
  picture.content = {0, 0, image->width, image->height};
  picture.pivot = {0, 0};
  picture.source.sourceFile = _name;
  picture.source.content = picture.content;
  picture.pixels = std::move(*image);
  return Sprite::FromPicture(std::move(picture), _name);
}

bool AlbumManager::LoadImage(UiImage& _image, int _index) {
  const std::string name = PhotoFileName(_index);
  std::optional<std::string> bytes = LoadFileOnDiskAsync(name);
  if (!bytes) return false;
  std::string error;
  std::shared_ptr<Sprite> photo = ConvertBytesToSprite(*bytes, ConvertShortPathToFullPath(name), error);
  if (!photo) {
    Log().warn("album: photo {} ({}) cannot be shown: {}", _index, ConvertShortPathToFullPath(name), error);
    return false;
  }
  _image.sprite = std::move(photo);
  return true;
}

int AlbumManager::INDEX_SAVE_IMAGE() const { return engine().prefs().GetInt(kKeyIndexSaveImage, 0); }

void AlbumManager::SetINDEX_SAVE_IMAGE(int _value) {
  engine().prefs().SetInt(kKeyIndexSaveImage, _value);
  engine().prefs().Save();
}

}  // namespace rp

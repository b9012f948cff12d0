#pragma once
// AlbumManager: every photo of a finished look. The record under "KEY_SAVE_DATA_ALBUM"
// counts them; photo N is the PNG file "sample" + N (no extension) in the data folder. The
// record and the files only grow: a photo's file name depends on its number alone.
//
// A record that cannot be read costs nothing: its text is kept under
// "KEY_SAVE_DATA_ALBUM_UNREADABLE" and the album counts the photo files found instead, so
// the next photo never takes an old one's number. A missing or broken photo file costs
// that photo only: its place in the album keeps the template's picture.
#include <memory>
#include <optional>
#include <string>

#include "album/data_album.h"
#include "common/singleton_dont_destroy.h"
#include "engine/render/render_backend.h"

namespace rp {

class Sprite;
class UiImage;

class AlbumManager : public SingletonDontDestroy<AlbumManager> {
 public:
  static constexpr const char* kTypeName = "AlbumManager";
  static constexpr const char* KEY_SAVE_DATA_ALBUM = "KEY_SAVE_DATA_ALBUM";
  static constexpr const char* kKeyUnreadableRecord = "KEY_SAVE_DATA_ALBUM_UNREADABLE";
  static constexpr const char* kKeyIndexSaveImage = "INDEX_SAVE_IMAGE";
  static constexpr const char* kPhotoPrefix = "sample";

  DataAlbum _data;
  int countItemAlbum = 0;  // photos in the album; the number of the next one

  // Reads the record (start-up).
  void Awake() override;

  // Files a new photo: its entry is added and the record written at once; the PNG is
  // written at the end of the frame (a file that cannot be written is logged).
  void SaveNewItemAlbum(const Image& _photo);
  // Writes the record and flushes the store.
  void SaveData();
  // Shows photo `_index` on `_image`; false (the image left as it was) when its file is
  // missing or cannot be read.
  bool LoadImage(UiImage& _image, int _index);
  // The data folder, "/" and `_shortPath`.
  std::string ConvertShortPathToFullPath(const std::string& _shortPath) const;
  // The file's bytes, read at once; nullopt when it does not exist or cannot be read.
  std::optional<std::string> LoadFileOnDiskAsync(const std::string& _shortPath) const;
  // A picture of the PNG bytes of the file `_name` (a full path; pivot at the bottom-left
  // corner), which it is read from again after letting its pixels go; null with `error`
  // when they are no PNG.
  static std::shared_ptr<Sprite> ConvertBytesToSprite(const std::string& _bytes, const std::string& _name,
                                                      std::string& error);
  // The number in the next gallery file's name ("INDEX_SAVE_IMAGE", default 0).
  int INDEX_SAVE_IMAGE() const;
  // Stores it and flushes the store.
  void SetINDEX_SAVE_IMAGE(int _value);

  // "sample" + index.
  static std::string PhotoFileName(int _index);

 private:
  // Photo files sample0, sample1, ... found without a gap.
  int CountPhotoFiles() const;
};

}  // namespace rp

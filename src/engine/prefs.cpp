/*
 * Loads one JSON file into a map of typed values, serves getters and setters from that map, and
 * writes it back on Save. Entries that a load or a read could not use are queued in asideLines_,
 * and Save appends the queue to the side file before it replaces the main one. When the
 * constructor's load can neither read the file nor move a damaged one away, it sets cannotSave_,
 * and Save then refuses to write.
 */
#include "engine/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/atomic_file.h"
#include "engine/json_error.h"
#include "engine/log.h"

namespace rp {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Lets Read choose the matching PrefAs function by its type argument; only the three
// specialisations below have bodies.
template <class T>
std::optional<T> Convert(const PrefValue& value);
template <>
std::optional<int> Convert<int>(const PrefValue& value) { return PrefAsInt(value); }
template <>
std::optional<float> Convert<float>(const PrefValue& value) { return PrefAsFloat(value); }
template <>
std::optional<std::string> Convert<std::string>(const PrefValue& value) { return PrefAsString(value); }

}  // namespace

// All members are initialised before the body runs, so LoadFile can already use dataDir_ and fill
// values_.
Prefs::Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) { LoadFile(); }

std::string Prefs::filePath() const { return dataDir_.empty() ? std::string() : (fs::path(dataDir_) / kFileName).string(); }
std::string Prefs::asidePath() const { return dataDir_.empty() ? std::string() : (fs::path(dataDir_) / kAsideFileName).string(); }

// A value of the asked type returns at once, without a report. Otherwise the conversion is
// repeated on each call, while the log line and side copy come only when the key is new to
// reported_. values_ is not changed by a read, so the stored type stays until a setter replaces
// it.
template <class T>
std::optional<T> Prefs::Read(const std::string& key, const char* asked) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const T* same = std::get_if<T>(&it->second)) return *same;
  const std::optional<T> converted = Convert<T>(it->second);
  if (reported_.insert(key).second) {
    const std::string stored = std::string("stored as ") + PrefTypeWord(it->second) + " " + PrefValueText(it->second);
    if (converted) {
      Log().warn("{}: \"{}\" {}, read as {}", filePath(), key, stored, asked);
    } else {
      Log().error("{}: \"{}\" {} cannot be read as {}; the default is used and the stored value is kept in {}",
                  filePath(), key, stored, asked, kAsideFileName);
      // Text "abc" asked for as an int ends here: the getter gives its default, and the copy waits
      // in memory until the next Save.
      KeepAside(key, EncodePrefValue(it->second), stored + ", asked for as " + asked);
    }
  }
  return converted;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const { return Read<int>(key, "a whole number").value_or(defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) const { return Read<float>(key, "a number").value_or(defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read<std::string>(key, "text").value_or(defaultValue);
}

// Assigning replaces the stored type along with the value, so a key that held text holds an int
// afterwards.
void Prefs::SetInt(const std::string& key, int value) { values_[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }

bool Prefs::Save() {
  if (dataDir_.empty()) return true;
  if (!canSave()) return false;
  json doc = json::object();
  for (const auto& [key, value] : values_) {
    // A key is text too; one that is not UTF-8 cannot be written as a JSON name.
    if (!IsValidUtf8(key)) {
      Log().error("{}: key \"{}\" is not UTF-8 text and is not saved", filePath(), ToHex(key));
      continue;
    }
    doc[key] = EncodePrefValue(value);
  }
  std::string error;
  // Has to happen before the main file is replaced. Entries left out at load are missing from
  // `doc`, so without their side copy the write below would destroy the last one.
  if (!FlushAside(error)) {
    Log().error("{}: preferences not saved, so that nothing is lost: {}", filePath(), error);
    return false;
  }
  if (!WriteFileAtomically(filePath(), doc.dump(1, '\t'), error)) {
    Log().error("{}: preferences not saved: {}", filePath(), error);
    return false;
  }
  return true;
}

std::optional<std::string> Prefs::ReadBytes(const std::string& path, std::string& reason) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; trying again loses nothing.
      if (errno == EINTR) continue;
      // Taken before close, which may change errno.
      reason = std::strerror(errno);
      ::close(fd);
      // The bytes read so far are dropped on purpose: LoadFile would take cut-off JSON for a
      // damaged file and move a good one aside.
      return std::nullopt;
    }
    bytes.append(buffer, size_t(n));
  }
  ::close(fd);
  return bytes;
}

void Prefs::LoadFile() {
  if (dataDir_.empty()) return;
  const std::string path = filePath();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before `ec`, which may be set for a missing file as well. Returning here leaves
  // cannotSave_ empty, so the first Save can create the file.
  if (status.type() == fs::file_type::not_found) return;  // a first start
  std::string reason;
  std::optional<std::string> bytes;
  if (ec) reason = ec.message();
  else if (fs::is_directory(status)) reason = "it is a folder";
  else bytes = ReadBytes(path, reason);
  // A file of zero bytes is still a readable one: it passes here, fails to parse below and is
  // moved aside.
  if (!bytes) {
    cannotSave_ = path + " cannot be read (" + reason + ")";
    Log().error("{}: cannot be read ({}); the game goes on with its preferences in memory, nothing will be saved and "
                "the file is left as it is",
                path, reason);
    return;
  }

  json doc;
  std::string problem;
  try {
    doc = json::parse(*bytes);
    if (!doc.is_object()) problem = "expected an object of keys, found " + std::string(doc.type_name());
  } catch (const json::parse_error& e) {
    problem = DescribeParseError(e);
  }
  if (!problem.empty()) {
    // Once the rename succeeds the path is free, so cannotSave_ stays empty and a later Save
    // writes a new file there.
    const std::string aside = RenameAside();
    if (aside.empty()) {
      cannotSave_ = path + " is damaged and could not be moved aside";
      Log().error("{}: {}; it could not be moved aside, so the game goes on with its preferences in memory and "
                  "nothing will be saved",
                  path, problem);
    } else {
      Log().error("{}: {}; kept as {}, starting with no preferences", path, problem, aside);
    }
    return;
  }
  for (const auto& [key, entry] : doc.items()) {
    std::string why;
    std::optional<PrefValue> value = DecodePrefValue(entry, why);
    if (value) {
      values_.emplace(key, std::move(*value));
      continue;
    }
    Log().error("{}: \"{}\": {}; the entry is left out and kept in {}", path, key, why, kAsideFileName);
    KeepAside(key, entry, why);
  }
}

std::string Prefs::RenameAside() const {
  const std::string path = filePath();
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + ".bad-" + std::to_string(n);
    // A name that cannot be checked is skipped like a taken one, because rename would silently
    // replace an existing file. With "bad-1" present, the next damaged file becomes "bad-2".
    if (fs::exists(candidate, ec) || ec) continue;
    fs::rename(path, candidate, ec);
    return ec ? std::string() : fs::path(candidate).filename().string();
  }
  return {};
}

void Prefs::KeepAside(const std::string& key, const json& entry, const std::string& reason) const {
  json line = json::object();
  // dump would throw on a key that is not UTF-8, so its hex form is stored instead.
  line["key"] = IsValidUtf8(key) ? key : ToHex(key);
  line["entry"] = entry;
  line["reason"] = reason;
  // dump without an indent writes no line breaks and escapes those inside strings, so each entry
  // takes exactly one line.
  asideLines_.push_back(line.dump() + "\n");
}

bool Prefs::FlushAside(std::string& error) {
  if (asideLines_.empty()) return true;
  std::string bytes;
  for (const std::string& line : asideLines_) bytes += line;
  if (!AppendToFileDurably(asidePath(), bytes, error)) return false;
  // Cleared only after the append succeeded: a failed one is tried again at the next Save, and a
  // finished one is not repeated if the main file then fails to write.
  asideLines_.clear();
  return true;
}

}  // namespace rp

/*
 * Turns authored paths into files under one root folder, reads or parses them, and keeps the
 * record of what went wrong. Lookups first normalise the path through SplitPath, which refuses one
 * that climbs out, then ResolveRelative matches it against the disk, and Resolve, ReadText and
 * LoadJson build on its answer. Failures come back as nullopt or an error text, while refused
 * paths and reported errors pass through Report, which drops repeats. PumpAsync runs the queued
 * loads, each of which ends in the caller's callback.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json_error.h"
#include "engine/log.h"

namespace rp {

namespace fs = std::filesystem;

namespace {

// Splits "a/./b//c" into {"a", "b", "c"}, applying "..". False when the path is absolute
// or climbs above its first folder.
bool SplitPath(const std::string& path, std::vector<std::string>& parts) {
  parts.clear();
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
  size_t start = 0;
  // The <= lets an empty path or a trailing slash yield one last empty part, which is then
  // dropped. For example "a/b/../c" pushes a and b, pops b and leaves {"a", "c"}.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") {
      // Checked at each step, so "../a" and "a/../../b" are refused as soon as they climb, even if
      // later parts would come back down.
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsFile(const fs::path& p) {
  // The error_code overload makes an unreadable or missing path count as no file instead of
  // throwing.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The entry of `dir` named `name` ignoring case (an exact match wins), or empty.
std::string FindIgnoringCase(const fs::path& dir, const std::string& name, bool wantFile) {
  std::error_code ec;
  std::string found;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (!SameIgnoringCase(entry, name)) continue;
    bool isFile = it->is_regular_file(ec);
    bool isDir = it->is_directory(ec);
    if ((wantFile && !isFile) || (!wantFile && !isDir)) continue;
    if (entry == name) return entry;
    // Remembers the first inexact match but keeps scanning, since an exact one may still follow.
    if (found.empty()) found = entry;
  }
  return found;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

}  // namespace

Resources::Resources(std::string root, std::string pictures)
    : root_(root.empty() ? std::string(RP_RESOURCES_DIR) : std::move(root)), pictures_(std::move(pictures)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  // Trailing slashes are gone by now, otherwise filename() would be empty: "data/res/" gives
  // "res". A root of "/" still has no filename, so the root itself serves as the name.
  rootName_ = fs::path(root_).filename().string();
  if (rootName_.empty()) rootName_ = root_;
}

bool Resources::IsSafePath(const std::string& path) {
  std::vector<std::string> parts;
  return SplitPath(path, parts);
}

std::string Resources::RefusedText(const std::string& path) const {
  return rootName_ + "/" + path + ": refused, the path leaves the resources folder";
}

std::optional<std::string> Resources::ResolveRelative(const std::string& path, std::initializer_list<const char*> extensions) const {
  std::vector<std::string> parts;
  if (!SplitPath(path, parts)) {
    Report(RefusedText(path), true);
    return std::nullopt;
  }
  // "" and "a/.." name the root itself, which is no file; the code below also relies on
  // parts.back() existing.
  if (parts.empty()) return std::nullopt;
  const std::string rel = Join(parts);
  // The exact spelling is tried with each extension before the slower folder scans. The order of
  // the list decides between files sharing a stem, so "x.json" wins over "x.png" by default.
  for (const char* ext : extensions)
    if (IsFile(fs::path(root_) / (rel + ext))) return rel + ext;
  // Same path with its letter case as on disk.
  fs::path dir(root_);
  std::vector<std::string> found;
  // Folders are matched one level at a time, all but the last part, and `found` collects their
  // names as spelt on disk.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    std::string entry = FindIgnoringCase(dir, parts[i], false);
    if (entry.empty()) return std::nullopt;
    found.push_back(entry);
    dir /= entry;
  }
  for (const char* ext : extensions) {
    std::string entry = FindIgnoringCase(dir, parts.back() + ext, true);
    if (!entry.empty()) {
      found.push_back(entry);
      return Join(found);
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) const {
  auto rel = ResolveRelative(path, extensions);
  if (!rel) return std::nullopt;
  return root_ + "/" + *rel;
}

std::string Resources::DisplayName(const std::string& path, std::initializer_list<const char*> extensions) const {
  // Tested first because ResolveRelative would log a refusal, and merely naming a path should not
  // report anything.
  if (!IsSafePath(path)) return rootName_ + "/" + path;
  auto rel = ResolveRelative(path, extensions);
  return rootName_ + "/" + (rel ? *rel : path);
}

std::optional<std::string> Resources::ReadText(const std::string& path) const {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path, std::string& error) const {
  // Refused here so that the text reaches the caller through `error` instead of being logged by
  // ResolveRelative.
  if (!IsSafePath(path)) {
    error = RefusedText(path);
    return std::nullopt;
  }
  auto rel = ResolveRelative(path, {"", ".json"});
  if (!rel) {
    error = rootName_ + "/" + path + ": no such file";
    return std::nullopt;
  }
  const std::string name = rootName_ + "/" + *rel;
  std::ifstream in(root_ + "/" + *rel, std::ios::binary);
  if (!in) {
    error = name + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  try {
    // The true asks for exceptions, which carry the position that the error text is made from.
    return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    error = name + ": " + DescribeParseError(e);
  }
  return std::nullopt;
}

std::vector<std::string> Resources::ListFiles(const std::string& dir, const std::string& ext) const {
  std::vector<std::string> out;
  std::vector<std::string> parts;
  if (!SplitPath(dir, parts)) {
    Report(RefusedText(dir), true);
    return out;
  }
  const fs::path base = fs::path(root_) / Join(parts);
  std::error_code ec;
  for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Relative to the root, not to `dir`, so that the results can be passed straight back to the
    // loading methods.
    std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    if (ec) continue;
    if (rel.size() >= ext.size() && rel.compare(rel.size() - ext.size(), ext.size(), ext) == 0) out.push_back(rel);
  }
  // Directory iteration has no specified order; sorting makes the list the same on each machine.
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::PumpAsync() {
  if (pending_.empty()) return;
  // Loads queued by these callbacks wait for the next frame.
  auto batch = std::move(pending_);
  // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before
  // callbacks queue more into it.
  pending_.clear();
  for (auto& load : batch) load();
}

void Resources::ReportError(const std::string& path, const std::string& error) {
  Report(error.empty() ? DisplayName(path) + ": could not be loaded" : error, true);
}

void Resources::ReportWarning(const std::string& text) { Report(text, false); }

void Resources::Report(const std::string& text, bool isError) const {
  // The text alone is the key, and ClearCache leaves this set as it is, so a load that fails again
  // with the same words stays quiet.
  if (!reported_.insert(text).second) return;
  if (isError) {
    errors_.push_back(text);
    Log().error("{}", text);
  } else {
    warnings_.push_back(text);
    Log().warn("{}", text);
  }
}

}  // namespace rp

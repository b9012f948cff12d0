/*
 * Makes a unique folder on construction and deletes it on destruction, with helpers that write and
 * read whole files in binary mode so that no bytes are translated.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rp::test {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& name) {
  std::string pattern = (fs::temp_directory_path() / ("rp_" + name + "_XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the real path.
  if (!::mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overloads report failures without throwing, which matters in a destructor.
  std::error_code ec;
  // A test may have taken rights away; give them back so everything can go.
  for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // Runs even if the walk above stopped early on an error.
  fs::remove_all(path_, ec);
}

void WriteText(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace rp::test

#include "sdk/core/net/service_url.h"

#include <algorithm>
#include <cctype>

namespace kovrin {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool IsIpv4Loopback(const std::string& host) {
  // Four decimal parts of 0..255, the first 127.
  int parts = 0;
  size_t at = 0;
  // "<=" gives a trailing dot one more round with an empty part, so "127.0.0.1." is refused.
  while (at <= host.size()) {
    size_t end = host.find('.', at);
    if (end == std::string::npos) end = host.size();
    const std::string part = host.substr(at, end - at);
    // At most three digits reach std::stoi, so it can neither throw nor overflow.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
    const int value = std::stoi(part);
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    at = end + 1;
  }
  // Short forms are refused: "127.1" has only two parts.
  return parts == 4;
}

// The host of "scheme://[user@]host[:port][/path]"; empty when the authority is malformed.
std::string HostOf(const std::string& rest) {
  // Cut at the path, query or fragment first, so that an "@" or ":" further on is not taken for
  // part of the authority.
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string::npos) return {};  // no credentials in a settings file
  // The colons inside a bracketed IPv6 host are not port separators: "[::1]:8080" gives "[::1]",
  // brackets kept, which is the form IsLoopbackHost compares with.
  if (StartsWith(authority, "[")) {
    const size_t close = authority.find(']');
    if (close == std::string::npos) return {};
    const std::string after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return {};
    return authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool ServiceUrl::IsLoopbackHost(const std::string& host) {
  const std::string lower = Lower(host);
  return lower == "localhost" || lower == "[::1]" || IsIpv4Loopback(lower);
}

std::optional<std::string> ServiceUrl::Check(const std::string& url, std::string& error) {
  if (url.empty()) return std::string();
  for (unsigned char c : url) {
    // c is unsigned, so bytes above 0x7f pass this test instead of counting as negative.
    if (c <= ' ' || c == 0x7f) {
      error = "\"" + url + "\" holds spaces or control characters";
      return std::nullopt;
    }
  }
  const std::string lower = Lower(url);
  const bool https = StartsWith(lower, "https://");
  const bool http = StartsWith(lower, "http://");
  if (!https && !http) {
    error = "\"" + url + "\" is not an https:// address";
    return std::nullopt;
  }
  const std::string host = HostOf(url.substr(https ? 8 : 7));
  if (host.empty()) {
    error = "\"" + url + "\" has no usable host";
    return std::nullopt;
  }
  if (http && !IsLoopbackHost(host)) {
    error = "\"" + url + "\" is plain http:// to a host other than this machine; use https://";
    return std::nullopt;
  }
  std::string out = url;
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace kovrin

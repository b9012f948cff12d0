/*
 * Sends blocking POST requests through libcurl, with a fresh easy handle for each request and one
 * Share that carries the caches from one request to the next. The body is gathered by AppendBody
 * while AbortWhenClosed watches the closed flag, so Close can end a transfer from another thread.
 * Failures come back as text in the reply's error.
 */
#include "sdk/http_curl/curl_http_transport.h"

#include <curl/curl.h>

#include <array>
#include <mutex>

namespace kovrin {

namespace {

// Process-wide, so several transports still initialise libcurl once.
std::once_flag gCurlGlobal;

// libcurl treats a return value other than the number of bytes it passed as a write error and ends
// the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Non-zero aborts the transfer: the transport was closed.
int AbortWhenClosed(void* closed, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(closed)->load() ? 1 : 0;
}

}  // namespace

// The shared caches and the locks libcurl asks for around them.
struct CurlHttpTransport::Share {
  CURLSH* handle = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  // The share keeps `this` for its lock callbacks, so a Share must stay at one address; the
  // transport holds it by unique_ptr.
  Share() {
    handle = curl_share_init();
    curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Share::Lock);
    curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Share::Unlock);
    curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  // Easy handles using the share must be cleaned up first, so no Post may still be running when
  // the transport is destroyed.
  ~Share() { curl_share_cleanup(handle); }

  // One mutex per kind of data. The access mode is ignored, so readers exclude each other too.
  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Share*>(self)->locks[size_t(data) % CURL_LOCK_DATA_LAST].lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<Share*>(self)->locks[size_t(data) % CURL_LOCK_DATA_LAST].unlock();
  }
};

CurlHttpTransport::CurlHttpTransport() {
  std::call_once(gCurlGlobal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  share_ = std::make_unique<Share>();
}

// Defined here because unique_ptr needs the complete Share to delete it.
CurlHttpTransport::~CurlHttpTransport() = default;

HttpReply CurlHttpTransport::Post(const HttpPost& request) {
  HttpReply reply;
  if (closed_) {
    reply.error = "the connection to " + request.url + " was closed";
    return reply;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "no HTTP handle could be made";
    return reply;
  }
  std::array<char, CURL_ERROR_SIZE> errorText{};
  curl_slist* headers = nullptr;
  if (!request.contentType.empty()) headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
  // An empty Expect removes the "Expect: 100-continue" that libcurl may add to larger posts, and
  // the wait for the server's go-ahead with it.
  headers = curl_slist_append(headers, "Expect:");

  curl_easy_setopt(curl, CURLOPT_SHARE, share_->handle);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect comes back as an ordinary reply with its 3xx status.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for time-outs, which does not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl keeps only the pointer, so the body must live until the transfer ends; the explicit
  // size lets it contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // Limits the whole transfer, connecting included; libcurl reads 0 as no limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  // The progress callback is called only when NOPROGRESS is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenClosed);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closed_);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText.data());

  const CURLcode code = curl_easy_perform(curl);
  // Any complete HTTP exchange lands here, so a 404 or 500 sets status and keeps its body, with no
  // error.
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
  } else {
    // A transfer cut off midway may have delivered part of the body, which is dropped.
    reply.body.clear();
    reply.error = code == CURLE_ABORTED_BY_CALLBACK ? "the connection to " + request.url + " was closed"
                  : errorText[0]                   ? std::string(errorText.data())
                                                   : std::string(curl_easy_strerror(code));
  }
  // libcurl does not copy the header list, so it is freed only after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace kovrin

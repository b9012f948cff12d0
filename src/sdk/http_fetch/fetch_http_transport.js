// The page's side of FetchHttpTransport (emcc --js-library): the POSTs themselves.
mergeInto(LibraryManager.library, {
  // The requests in flight by number, so that Close can abort them.
  $RpFetch: { inFlight: {} },

  // Runs on the page's thread while the worker that asked waits for its copy of the
  // request; the reply goes to rp_fetch_answer.
  rp_fetch_start__proxy: 'sync',
  rp_fetch_start__deps: ['$RpFetch', 'malloc', 'free', 'rp_fetch_answer'],
  rp_fetch_start: function (id, urlPtr, bodyPtr, bodyLength, typePtr, timeoutMs) {
    var url = UTF8ToString(urlPtr);
    var body = HEAPU8.slice(bodyPtr, bodyPtr + bodyLength);
    var type = UTF8ToString(typePtr);
    var controller = new AbortController();
    var why = null;
    var timer = setTimeout(function () {
      why = 'the request to ' + url + ' timed out after ' + timeoutMs + ' ms';
      controller.abort();
    }, timeoutMs);
    RpFetch.inFlight[id] = function () {
      why = 'the connection to ' + url + ' was closed';
      controller.abort();
    };
    var answer = function (status, bytes, error) {
      clearTimeout(timer);
      delete RpFetch.inFlight[id];
      var length = bytes ? bytes.length : 0;
      var bytesPtr = _malloc(Math.max(1, length));
      if (length) HEAPU8.set(bytes, bytesPtr);
      var errorLength = lengthBytesUTF8(error) + 1;
      var errorPtr = _malloc(errorLength);
      stringToUTF8(error, errorPtr, errorLength);
      _rp_fetch_answer(id, status, bytesPtr, length, errorPtr);
      _free(bytesPtr);
      _free(errorPtr);
    };
    var headers = {};
    if (type) headers['Content-Type'] = type;
    fetch(url, {
      method: 'POST',
      body: body,
      headers: headers,
      redirect: 'error',
      credentials: 'omit',
      cache: 'no-store',
      signal: controller.signal,
    })
      .then(function (response) {
        return response.arrayBuffer().then(function (buffer) {
          answer(response.status, new Uint8Array(buffer), '');
        });
      })
      .catch(function (error) {
        answer(0, null, why || 'no reply from ' + url + ': ' + (error && error.message ? error.message : error));
      });
  },

  rp_fetch_abort__proxy: 'async',
  rp_fetch_abort__deps: ['$RpFetch'],
  rp_fetch_abort: function (id) {
    if (RpFetch.inFlight[id]) RpFetch.inFlight[id]();
  },
});

// The page's side of FetchHttpTransport (emcc --js-library): the POSTs themselves.
mergeInto(LibraryManager.library, {
  // The requests in flight, so that Close can abort them.
  $RpFetch: { inFlight: [] },

  // Runs on the page's thread; the worker that asked waits until rp_fetch_answer.
  rp_fetch_start__proxy: 'async',
  rp_fetch_start__deps: ['$RpFetch', 'malloc', 'free', 'rp_fetch_answer'],
  rp_fetch_start: function (call, urlPtr, bodyPtr, bodyLength, typePtr, timeoutMs, closedPtr) {
    var url = UTF8ToString(urlPtr);
    var body = HEAPU8.slice(bodyPtr, bodyPtr + bodyLength);
    var type = UTF8ToString(typePtr);
    var controller = new AbortController();
    var why = null;
    var timer = setTimeout(function () {
      why = 'the request to ' + url + ' timed out after ' + timeoutMs + ' ms';
      controller.abort();
    }, timeoutMs);
    var request = { abort: function () { why = 'the connection to ' + url + ' was closed'; controller.abort(); } };
    RpFetch.inFlight.push(request);
    var answer = function (status, bytes, error) {
      clearTimeout(timer);
      var at = RpFetch.inFlight.indexOf(request);
      if (at >= 0) RpFetch.inFlight.splice(at, 1);
      var length = bytes ? bytes.length : 0;
      var bytesPtr = _malloc(Math.max(1, length));
      if (length) HEAPU8.set(bytes, bytesPtr);
      var errorLength = lengthBytesUTF8(error) + 1;
      var errorPtr = _malloc(errorLength);
      stringToUTF8(error, errorPtr, errorLength);
      _rp_fetch_answer(call, status, bytesPtr, length, errorPtr);
      _free(bytesPtr);
      _free(errorPtr);
    };
    // Closed between the worker's check and now.
    if (HEAPU8[closedPtr]) {
      answer(0, null, 'the connection to ' + url + ' was closed');
      return;
    }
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

  rp_fetch_abort_all__proxy: 'sync',
  rp_fetch_abort_all__deps: ['$RpFetch'],
  rp_fetch_abort_all: function () {
    RpFetch.inFlight.slice().forEach(function (request) { request.abort(); });
  },
});

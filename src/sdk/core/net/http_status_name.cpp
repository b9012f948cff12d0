/*
 * Looks a status number up in a fixed table and falls back to a made-up name, so there is a text
 * for any number. HttpRequest puts this name directly before the reply text in its exception
 * message, which makes the spelling part of what callers and logs see.
 */
#include "sdk/core/net/http_status_name.h"

#include <unordered_map>

namespace kovrin {

std::string HttpStatusName(int status) {
  // Built once, on the first call, and only read afterwards, so calls from several threads need no
  // lock of their own.
  static const std::unordered_map<int, const char*> kNames = {
      {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
      {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
      {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
      {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"}, {401, "Unauthorized"},
      {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"},
      {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"},
      {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"},
      {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"},
      {417, "ExpectationFailed"}, {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"},
      {424, "FailedDependency"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"}, {429, "TooManyRequests"},
      {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"}, {500, "InternalServerError"},
      {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
      {505, "HttpVersionNotSupported"}, {507, "InsufficientStorage"}, {508, "LoopDetected"},
      {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"}};
  auto it = kNames.find(status);
  // 404 gives "NotFound"; 418 is not in the table and gives "Status418". The second branch is a
  // std::string, so the table's const char* is converted to one as well.
  return it != kNames.end() ? it->second : "Status" + std::to_string(status);
}

}  // namespace kovrin

#pragma once
// The name of an HTTP status as the SDK writes it in its errors ("InternalServerError"
// for 500); "Status" followed by the number for a status without a name.
#include <string>

namespace kovrin {

std::string HttpStatusName(int status);

}  // namespace kovrin

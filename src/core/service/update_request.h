// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hexoria {

class TSotaCollection;

// The program's version as the update request and the service texts name it.
inline constexpr std::string_view kServiceVersion = "1.18";

// The plain text of the update question: "1~1.18~" + player + "~" + name of the main honeycomb + "~" +
// its address + "~" + world, as Windows-1251 bytes.
std::string UpdateRequestText(const TSotaCollection& doc);
// The value of the query key "value": the Base64 of UpdateRequestText in one row. It goes into the
// address as it is, "+", "/" and "=" included.
std::string UpdateQueryValue(const TSotaCollection& doc);

// The reply body as UTF-8 text with every "~" turned into CR LF. `charset` is the charset named by
// the reply's Content-Type ("" when none): "utf-8" and "windows-1251" are honoured; without one, a
// body that is valid UTF-8 is taken as UTF-8 and any other as Windows-1251.
std::string UpdateReplyText(std::string_view body, std::string_view charset);

}  // namespace hexoria

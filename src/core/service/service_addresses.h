// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace hexoria {

// The addresses of the maker: the web site with its update, download and payment pages, and the
// feedback mail address. They are set when the program is built (CMake cache variables
// HEXORIA_SITE_ROOT, HEXORIA_UPDATE_PATH, HEXORIA_DOWNLOAD_PATH, HEXORIA_PAYMENT_PATH and
// HEXORIA_FEEDBACK_EMAIL). The key "Site" in the section "Service" of "options.ini" replaces the site
// root, and with it every page below it, so that a mirror or a test server can take its place.

inline constexpr std::string_view kSiteSection = "Service";
inline constexpr std::string_view kSiteKey = "Site";

// The site root built into the program, without a trailing "/".
std::string BuiltInSiteRoot();
// The root in use: "Site" of the options file at `optionsIniPath` when it is set, else the built-in
// one; trailing "/" and surrounding blanks are dropped.
std::string SiteRoot(const std::string& optionsIniPath);

// Pages under `root`.
std::string UpdateAddress(const std::string& root, std::string_view queryValue);
std::string DownloadAddress(const std::string& root);
// The payment page for `method` ("WMZ", "WMR") and the amount's digits.
std::string PaymentAddress(const std::string& root, std::string_view method, std::string_view amount);

// The maker's mail address.
std::string FeedbackMailAddress();

// The subject and body of the three prepared mails: 1 a proposal, 2 an error report, 3 a question.
struct FeedbackMail {
  std::string subject;
  std::string body;
};
FeedbackMail FeedbackMailText(int kind);

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/service_addresses.h"

#include "persistence/ini_file.h"
#include "service/update_request.h"

#ifndef HEXORIA_SITE_ROOT
#error "HEXORIA_SITE_ROOT is set by the build"
#endif

namespace hexoria {
namespace {

// Blanks go from both ends first, then every trailing "/", so " x// " becomes "x".
std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  text.erase(0, start);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

// The product title between double quotes, as the mails write it.
const std::string& QuotedTitle() {
  static const std::string title = "\"Orma Гексория\"";
  return title;
}

}  // namespace

// The built-in root is trimmed the same way as the ini value, so both come without a trailing "/".
std::string BuiltInSiteRoot() { return Trimmed(HEXORIA_SITE_ROOT); }

std::string SiteRoot(const std::string& optionsIniPath) {
  // A Site value that is empty, blank or only slashes falls back to the built-in root.
  std::string root = Trimmed(ReadIniValue(optionsIniPath, std::string(kSiteSection), std::string(kSiteKey), ""));
  return root.empty() ? BuiltInSiteRoot() : root;
}

std::string UpdateAddress(const std::string& root, std::string_view queryValue) {
  // The path macro is joined directly after the trimmed root; queryValue is appended without
  // escaping.
  return root + HEXORIA_UPDATE_PATH + "?value=" + std::string(queryValue);
}

std::string DownloadAddress(const std::string& root) { return root + HEXORIA_DOWNLOAD_PATH; }

std::string PaymentAddress(const std::string& root, std::string_view method, std::string_view amount) {
  // code is always 1; method and amount go into the address without escaping.
  return root + HEXORIA_PAYMENT_PATH + "?code=1&method=" + std::string(method) + "&cena=" + std::string(amount);
}

std::string FeedbackMailAddress() { return HEXORIA_FEEDBACK_EMAIL; }

FeedbackMail FeedbackMailText(int kind) {
  const std::string& q = QuotedTitle();
  const std::string installed = "У меня установлена программа " + q + " v" + std::string(kServiceVersion);
  // Any kind other than 1 or 2, 0 included, gives the question mail.
  switch (kind) {
    case 1:
      return {q + " - предложение", installed + " и хочу сделать предложение:"};
    case 2:
      return {q + " - найдена ошибка", installed + " и хочу сообщить о найденной ошибке:"};
    default:
      return {q + " - вопрос", installed + " и я хочу задать вопрос:"};
  }
}

}  // namespace hexoria

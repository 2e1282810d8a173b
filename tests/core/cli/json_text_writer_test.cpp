// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"

namespace hexoria {
namespace {

using Json = nlohmann::ordered_json;

// Writes a tree through the streaming writer, value by value.
void Stream(cli::JsonTextWriter& w, const Json& j) {
  switch (j.type()) {
    case Json::value_t::object:
      w.BeginObject();
      for (const auto& [key, value] : j.items()) {
        w.Key(key);
        Stream(w, value);
      }
      w.EndObject();
      break;
    case Json::value_t::array:
      w.BeginArray();
      for (const Json& value : j) Stream(w, value);
      w.EndArray();
      break;
    case Json::value_t::string:
      w.String(j.get<std::string>());
      break;
    case Json::value_t::boolean:
      w.Bool(j.get<bool>());
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      w.Int(j.get<int64_t>());
      break;
    case Json::value_t::number_float:
      w.Double(j.get<double>());
      break;
    default:
      w.Null();
  }
}

std::string Streamed(const Json& j) {
  std::string text;
  cli::JsonTextWriter w(text);
  Stream(w, j);
  return text;
}

// The streamed text is the text the library prints for the same tree, whatever the values.
TEST(JsonTextWriter, PrintsWhatTheTreePrints) {
  const std::vector<std::pair<const char*, Json>> cases = {
      {"empty object", Json::object()},
      {"empty array", Json::array()},
      {"scalars at the top", 42},
      {"nested empties", Json{{"a", Json::array()}, {"b", Json::object()}, {"c", Json::array({Json::array()})}}},
      {"arrays of arrays", Json{{"bounds", Json::array({Json::array({1, 200}), Json::array({-5, 0})})}}},
      {"integers", Json::array({0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()})},
      {"doubles", Json::array({0.0, 5.0, -0.5, 0.1, double(0.8f), 1e20, 1e-7, 123456789012345.6,
                               std::numeric_limits<double>::quiet_NaN()})},
      {"booleans and null", Json{{"t", true}, {"f", false}, {"n", nullptr}}},
      {"texts that need escaping", Json::array({"", "1_15", "\"quoted\"", "back\\slash", "tab\tnew\nline\r",
                                                std::string("nul\0x", 5), "\x01\x1f\x7f", "Главная сота", "/slash/"})},
      {"keys that need escaping", Json{{"ключ", 1}, {"a\"b", 2}, {"", 3}}},
  };
  for (const auto& [name, tree] : cases) EXPECT_EQ(Streamed(tree), tree.dump(1)) << name;
}

// Whole-number members written at once print as the same members written one by one, also at a
// depth beyond the indentation written in one block, and with a name that needs escaping.
TEST(JsonTextWriter, IntMembersPrintWhatTheTreePrints) {
  const std::string_view plain[] = {"TypeR", "MaxArt", "Art1"};
  const std::string_view escaped[] = {"a", "ключ", "b\"c"};
  const int64_t values[] = {6, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  for (const auto* names : {plain, escaped}) {
    for (const int depth : {0, 1, 20}) {
      Json tree = Json::object();
      for (size_t i = 0; i < 3; ++i) tree[std::string(names[i])] = values[i];
      Json expected = Json{{"first", "x"}, {"members", tree}};
      for (int d = 0; d < depth; ++d) expected = Json::array({expected});
      std::string text;
      cli::JsonTextWriter w(text);
      for (int d = 0; d < depth; ++d) w.BeginArray();
      w.BeginObject();
      w.Key("first");
      w.String("x");
      w.Key("members");
      w.BeginObject();
      w.IntMembers(names, values, 3);
      w.EndObject();
      w.EndObject();
      for (int d = 0; d < depth; ++d) w.EndArray();
      EXPECT_EQ(text, expected.dump(1)) << names[1] << " at depth " << depth;
    }
  }
}

// Text that is no UTF-8 is refused as the library refuses it, not printed half escaped.
TEST(JsonTextWriter, RefusesTextThatIsNoUtf8) {
  std::string text;
  cli::JsonTextWriter w(text);
  w.BeginArray();
  EXPECT_THROW(w.String("\xC8\xEC\xFF"), nlohmann::json::exception);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `show` of a new document, given or saved, prints these bytes to the last one.
TEST(JsonTextWriter, ShowOfANewDocumentKeepsItsBytes) {
  const std::string expected = ReadFile(HEXORIA_TEST_DATA "/cli/show_new_document.json");
  ASSERT_GT(expected.size(), 500000u);
  const std::vector<std::vector<std::string>> commands = {{"show"},
                                                          {"show", HEXORIA_TEST_DATA "/documents/new_document.xml"}};
  for (const auto& args : commands) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run(args, out, err), 0) << err.str();
    EXPECT_TRUE(out.str() == expected) << args.size() << " argument(s): the output differs";
  }
}

}  // namespace
}  // namespace hexoria

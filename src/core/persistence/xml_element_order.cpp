// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/xml_element_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <mutex>

namespace hexoria::xml_detail {

namespace {

struct ElementOrderEntry {
  const PublishedProperty* data;
  size_t size;
  std::vector<OrderedProperty> order;
};

// The orders worked out so far, shared by all threads: an entry never changes once it is made and
// stays where it is. (One cache per thread would need a thread-local object with a destructor,
// which the Windows runtime runs on memory it has already freed.) Made on first use: documents are
// read while other files' statics are initialised too.
struct OrderCache {
  std::mutex lock;
  std::deque<ElementOrderEntry> entries;
};

OrderCache& SharedOrders() {
  static OrderCache orders;
  return orders;
}

}  // namespace

const std::vector<OrderedProperty>& ElementOrder(const PropertyTable& table) {
  static thread_local const ElementOrderEntry* last = nullptr;
  if (last && last->data == table.data() && last->size == table.size()) return last->order;
  OrderCache& orders = SharedOrders();
  const std::lock_guard<std::mutex> hold(orders.lock);
  for (const ElementOrderEntry& e : orders.entries) {
    if (e.data == table.data() && e.size == table.size()) {
      last = &e;
      return e.order;
    }
  }
  std::vector<const PublishedProperty*> order;
  for (const PublishedProperty& p : table) {
    if (p.kind != PropertyKind::Method) order.push_back(&p);
  }
  auto upper = [](const std::string& s) {
    std::string u(s);
    for (char& c : u) c = UpperAscii(c);
    return u;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const PublishedProperty* a, const PublishedProperty* b) { return upper(a->name) < upper(b->name); });
  std::vector<OrderedProperty> entries;
  for (size_t i = 0; i < order.size(); ++i) {
    std::string after = "</" + order[i]->name + ">\r\n";
    if (i + 1 < order.size()) after += "<" + order[i + 1]->name + ">";
    const bool plainInt = order[i]->getInt32 && order[i]->kind == PropertyKind::Integer &&
                          !EqualsNoCase(order[i]->typeName, "XMLRGBTColor");
    const bool plainIntRead = order[i]->setInt32 && order[i]->set && order[i]->kind == PropertyKind::Integer &&
                              !EqualsNoCase(order[i]->typeName, "XMLRGBTColor");
    entries.push_back({order[i], "<" + order[i]->name + ">", std::move(after), plainInt, plainIntRead});
    OrderedProperty& entry = entries.back();
    entry.plainTextRead = order[i]->set && order[i]->kind == PropertyKind::String &&
                          !EqualsNoCase(order[i]->typeName, "XMLString") && !EqualsNoCase(order[i]->typeName, "XMLMIMEString");
    entry.openTag = TagWord::Of('<', order[i]->name);
    entry.closeTag = TagWord::Of('/', order[i]->name);
  }
  orders.entries.push_back({table.data(), table.size(), std::move(entries)});
  last = &orders.entries.back();
  return last->order;
}

}  // namespace hexoria::xml_detail

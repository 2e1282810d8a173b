// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sota_collection.h"

#include <utility>

#include "document/default_geography.h"

namespace hexoria {

namespace {

const char* const kColonyNames[kSettlements] = {
    "Главная сота",     "Первая колония",  "Вторая колония",    "Третья колония",   "Четвертая колония",
    "Пятая колония",    "Шестая колония",  "Седьмая колония",   "Восьмая колония",  "Девятая колония"};

template <typename Object>
const Object& As(const TPersistent& p) {
  return static_cast<const Object&>(p);
}
template <typename Object>
Object& As(TPersistent& p) {
  return static_cast<Object&>(p);
}

template <typename Member>
struct MemberOf;
template <typename Object, typename Field>
struct MemberOf<Field Object::*> {
  using Type = Object;
};

template <auto member>
PublishedProperty StringProperty(std::string name) {
  using Object = typename MemberOf<decltype(member)>::Type;
  PublishedProperty property{std::move(name), PropertyKind::String, "String",
                             [](const TPersistent& p) -> PropertyValue { return As<Object>(p).*member; },
                             [](TPersistent& p, const PropertyValue& v) {
                               if (auto s = std::get_if<std::string>(&v)) As<Object>(p).*member = *s;
                             },
                             {}};
  property.setText = [](TPersistent& p, std::string_view text) { (As<Object>(p).*member).assign(text); };
  return property;
}

template <auto member>
PublishedProperty IntegerProperty(std::string name) {
  using Object = typename MemberOf<decltype(member)>::Type;
  PublishedProperty property{std::move(name), PropertyKind::Integer, "Integer",
                             [](const TPersistent& p) -> PropertyValue { return int64_t(As<Object>(p).*member); },
                             [](TPersistent& p, const PropertyValue& v) {
                               if (auto i = std::get_if<int64_t>(&v)) As<Object>(p).*member = static_cast<int32_t>(*i);
                             },
                             {}};
  property.getInt32 = [](const TPersistent& p) { return static_cast<const Object&>(p).*member; };
  property.setInt32 = [](TPersistent& p, int32_t v) { As<Object>(p).*member = v; };
  return property;
}

PublishedProperty VariantProperty(std::string name, Variant TSotaCollection::*member) {
  return {std::move(name), PropertyKind::Variant, "Variant",
          [member](const TPersistent& p) -> PropertyValue { return As<TSotaCollection>(p).*member; },
          [member](TPersistent& p, const PropertyValue& v) {
            if (auto x = std::get_if<Variant>(&v)) As<TSotaCollection>(p).*member = *x;
          },
          {}};
}

// A name or address of settlement k (0 .. 9), stored in one of the two arrays.
PublishedProperty SettlementTextProperty(std::string name, std::array<std::string, kSettlements> TSotaCollection::*member,
                                         int k) {
  return {std::move(name), PropertyKind::String, "String",
          [member, k](const TPersistent& p) -> PropertyValue { return (As<TSotaCollection>(p).*member)[k]; },
          [member, k](TPersistent& p, const PropertyValue& v) {
            if (auto s = std::get_if<std::string>(&v)) (As<TSotaCollection>(p).*member)[k] = *s;
          },
          {}};
}

PropertyTable MakeCollectionProperties() {
  PropertyTable t;
  t.push_back(StringProperty<&TSotaCollection::FileVersion>("FileVersion"));
  t.push_back(SettlementTextProperty("SotaName", &TSotaCollection::SotaNames, 0));
  t.push_back(SettlementTextProperty("AdressSota", &TSotaCollection::Adresses, 0));
  for (int k = 1; k < kSettlements; ++k) {
    t.push_back(SettlementTextProperty("SotaName" + std::to_string(k), &TSotaCollection::SotaNames, k));
    t.push_back(SettlementTextProperty("AdressSota" + std::to_string(k), &TSotaCollection::Adresses, k));
  }
  t.push_back(StringProperty<&TSotaCollection::PlayerName>("PlayerName"));
  t.push_back(StringProperty<&TSotaCollection::WorldName>("WorldName"));
  t.push_back(IntegerProperty<&TSotaCollection::SotaIndex>("SotaIndex"));
  t.push_back(VariantProperty("TowerArray", &TSotaCollection::TowerArray));
  t.push_back(VariantProperty("TowerArrayWar", &TSotaCollection::TowerArrayWar));
  t.push_back(IntegerProperty<&TSotaCollection::RasaPlayer>("RasaPlayer"));
  t.push_back(IntegerProperty<&TSotaCollection::ReligionPlayer>("ReligionPlayer"));
  t.push_back(IntegerProperty<&TSotaCollection::HowSotas>("HowSotas"));
  t.push_back(VariantProperty("NaukaLevel", &TSotaCollection::NaukaLevel));
  t.push_back(VariantProperty("PrihodArray", &TSotaCollection::PrihodArray));
  t.push_back(VariantProperty("SpisokArt", &TSotaCollection::SpisokArt));
  t.push_back(IntegerProperty<&TSotaCollection::SpisokArtCount>("SpisokArtCount"));
  return t;
}

template <int slot>
PublishedProperty ArtProperty() {
  PublishedProperty property{
      "Art" + std::to_string(slot + 1), PropertyKind::Integer, "Integer",
      [](const TPersistent& p) -> PropertyValue { return int64_t(As<TSotaCollectionItem>(p).Art[slot]); },
      [](TPersistent& p, const PropertyValue& v) {
        if (auto i = std::get_if<int64_t>(&v)) As<TSotaCollectionItem>(p).Art[slot] = static_cast<int32_t>(*i);
      },
      {}};
  property.getInt32 = [](const TPersistent& p) { return static_cast<const TSotaCollectionItem&>(p).Art[slot]; };
  property.setInt32 = [](TPersistent& p, int32_t v) { As<TSotaCollectionItem>(p).Art[slot] = v; };
  return property;
}

PropertyTable MakeItemProperties() {
  PropertyTable t;
  t.push_back(StringProperty<&TSotaCollectionItem::N>("N"));
  t.push_back(IntegerProperty<&TSotaCollectionItem::TypeR>("TypeR"));
  t.push_back(IntegerProperty<&TSotaCollectionItem::TypeZ>("TypeZ"));
  t.push_back(IntegerProperty<&TSotaCollectionItem::MaxArt>("MaxArt"));
  t.push_back(ArtProperty<0>());
  t.push_back(ArtProperty<1>());
  t.push_back(ArtProperty<2>());
  t.push_back(ArtProperty<3>());
  return t;
}

}  // namespace

bool IsResource(int typeR) { return typeR >= purpose::Caderium && typeR <= purpose::Prodium; }

namespace {

// The keys of the 462 cells of a settlement ("1_1" .. "3_28"), made once when the program is built:
// every new settlement, and every settlement a document grows by, takes its keys from here.
struct CellKeyTable {
  char text[kCellsPerSettlement][6] = {};
  unsigned char size[kCellsPerSettlement] = {};
  constexpr CellKeyTable() {
    for (int i = 0; i < kCellsPerSettlement; ++i) {
      int field = 1, number = i + 1;
      if (i >= kHomeCells + kNeutralCells) {
        field = 3, number = i - kHomeCells - kNeutralCells + 1;
      } else if (i >= kHomeCells) {
        field = 2, number = i - kHomeCells + 1;
      }
      char digits[4] = {};
      int count = 0;
      for (; number > 0; number /= 10) digits[count++] = static_cast<char>('0' + number % 10);
      int n = 0;
      text[i][n++] = static_cast<char>('0' + field);
      text[i][n++] = '_';
      while (count > 0) text[i][n++] = digits[--count];
      size[i] = static_cast<unsigned char>(n);
    }
  }
};

constexpr CellKeyTable kCellKeys;

}  // namespace

std::string CellKeyOfIndex(int i) {
  if (i < 0 || i >= kCellsPerSettlement) return {};
  return std::string(kCellKeys.text[i], kCellKeys.size[i]);
}

int CellIndexOfKey(const std::string& key) {
  // at most three digits without a leading zero (every cell of a document is looked at this way)
  if (key.size() < 3 || key.size() > 5 || key[1] != '_' || key[2] == '0') return -1;
  int number = 0;
  for (size_t i = 2; i < key.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(key[i]) - unsigned('0');
    if (digit > 9) return -1;
    number = number * 10 + static_cast<int>(digit);
  }
  switch (key[0]) {
    case '1': return number <= kHomeCells ? number - 1 : -1;
    case '2': return number <= kNeutralCells ? kHomeCells + number - 1 : -1;
    case '3': return number <= kCentralCells ? kHomeCells + kNeutralCells + number - 1 : -1;
    default: return -1;
  }
}

const PropertyTable& TSotaCollectionItem::Properties() const {
  static const PropertyTable table = MakeItemProperties();
  return table;
}

bool TSotaCollectionItem::operator==(const TSotaCollectionItem& o) const {
  return N == o.N && TypeR == o.TypeR && TypeZ == o.TypeZ && MaxArt == o.MaxArt && Art == o.Art;
}

const PropertyTable& TSotaCollection::Properties() const {
  static const PropertyTable table = MakeCollectionProperties();
  return table;
}

TSotaCollectionItem& TSotaCollection::Add() { return items_.emplace_back(); }

TSotaCollectionItem& TSotaCollection::Renew(size_t index) {
  if (index >= items_.size()) return items_.emplace_back();
  TSotaCollectionItem& item = items_[index];
  item = TSotaCollectionItem{};
  return item;
}

void TSotaCollection::Truncate(size_t count) {
  if (count < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(count), items_.end());
}

TSotaCollectionItem& TSotaCollection::AddCell(std::string_view key, int typeR, int maxArt, int art1, int art2,
                                              int art3, int art4) {
  TSotaCollectionItem& cell = Add();
  cell.N.assign(key);
  cell.TypeR = typeR;
  cell.MaxArt = maxArt;
  cell.Art = {art1, art2, art3, art4};
  cell.TypeZ = 0;
  return cell;
}

void TSotaCollection::AppendNewSettlement() {
  const size_t first = items_.size();
  items_.resize(first + kCellsPerSettlement);
  auto cell = items_.begin() + static_cast<std::ptrdiff_t>(first);
  for (int i = 0; i < kCellsPerSettlement; ++i, ++cell) {
    cell->N.assign(kCellKeys.text[i], kCellKeys.size[i]);
    cell->TypeR = purpose::NotSet;
    cell->MaxArt = 1;
  }
}

const TSotaCollectionItem* TSotaCollection::CellByKey(const std::string& key) const {
  if (items_.empty()) return nullptr;
  const int64_t first = int64_t(SotaIndex) * kCellsPerSettlement;
  // a cell usually stands at the place its key names; a document whose cells are in another order
  // is searched through
  const int place = CellIndexOfKey(key);
  const int64_t at = first + place;
  if (place >= 0 && at >= 0 && at < static_cast<int64_t>(items_.size()) && items_[static_cast<size_t>(at)].N == key)
    return &items_[static_cast<size_t>(at)];
  for (int64_t i = first; i < first + kCellsPerSettlement; ++i) {
    if (i < 0 || i >= static_cast<int64_t>(items_.size())) continue;
    if (items_[static_cast<size_t>(i)].N == key) return &items_[static_cast<size_t>(i)];
  }
  return nullptr;
}

TSotaCollectionItem* TSotaCollection::CellByKey(const std::string& key) {
  return const_cast<TSotaCollectionItem*>(std::as_const(*this).CellByKey(key));
}

const TSotaCollectionItem* TSotaCollection::CellOf(int settlement, int cellIndex) const {
  const int64_t i = int64_t(settlement) * kCellsPerSettlement + cellIndex;
  if (i < 0 || i >= static_cast<int64_t>(items_.size())) return nullptr;
  return &items_[static_cast<size_t>(i)];
}

const TSotaCollectionItem* TSotaCollection::CellByIndex(int cellIndex) const { return CellOf(SotaIndex, cellIndex); }

TSotaCollectionItem* TSotaCollection::CellByIndex(int cellIndex) {
  return const_cast<TSotaCollectionItem*>(std::as_const(*this).CellByIndex(cellIndex));
}

void TSotaCollection::NewDocument() {
  Clear();
  ResetAllButCells();
  for (int k = 0; k < kSettlements; ++k) AppendSettlement(*this);
  ApplyDefaultGeography(*this);
}

void TSotaCollection::ResetAllButCells() {
  keptElements.clear();
  FileVersion = kCurrentFileVersion;
  PlayerName = "Имя Игрока";
  for (int k = 0; k < kSettlements; ++k) {
    Adresses[k] = "1.1.1";
    SotaNames[k] = kColonyNames[k];
  }
  WorldName = "Сфера Ориона";
  RasaPlayer = 0;
  ReligionPlayer = 0;
  HowSotas = 3;
  SotaIndex = 0;
  ResetTowerArray(*this);
  ResetTowerArrayWar(*this);
  ResetScienceArrays(*this);
  ResetSpisokArt(*this);
}

bool TSotaCollection::operator==(const TSotaCollection& o) const {
  return FileVersion == o.FileVersion && SotaNames == o.SotaNames && Adresses == o.Adresses &&
         PlayerName == o.PlayerName && WorldName == o.WorldName && SotaIndex == o.SotaIndex &&
         TowerArray == o.TowerArray && TowerArrayWar == o.TowerArrayWar && RasaPlayer == o.RasaPlayer &&
         ReligionPlayer == o.ReligionPlayer && HowSotas == o.HowSotas && NaukaLevel == o.NaukaLevel &&
         PrihodArray == o.PrihodArray && SpisokArt == o.SpisokArt && SpisokArtCount == o.SpisokArtCount &&
         keptElements == o.keptElements && items_ == o.items_;
}

void CopyCell(const TSotaCollectionItem& source, TSotaCollectionItem& target) {
  target.N = source.N;
  target.TypeR = source.TypeR;
  target.MaxArt = source.MaxArt;
  target.Art = source.Art;
  target.TypeZ = source.TypeZ;
}

}  // namespace hexoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document_values.h"

#include "document/artifact_catalog.h"
#include "text/shown_text.h"

namespace hexoria {

namespace {

// How many places the warning names before it only counts the rest.
constexpr size_t kNamedPlaces = 5;

bool IsLocalCode(int64_t code) { return (code >= 1 && code <= kLocalCodes) || (code >= kSphereMighty && code <= kSphereColossal); }
bool IsTowerCode(int64_t code) {
  return (code >= 1 && code <= 3 * kTowerCodesPerTier) || code == kTowerSilver || code == kTowerGold;
}
bool IsWarCode(int64_t code) { return code >= 1 && code <= kWarCodes; }
bool IsResourceCode(int64_t code) { return code >= 1 && code <= 5; }
bool IsWarClass(int64_t code) { return code >= 1 && code <= 4; }

std::string SettlementName(const TSotaCollection& doc, int settlement) {
  return "поселение " + std::to_string(settlement) + " «" + ShownText(doc.SotaNames[static_cast<size_t>(settlement)], 40) +
         "»";
}

class Finder {
 public:
  explicit Finder(const TSotaCollection& doc) : doc_(doc) {}

  void Cells() {
    size_t i = 0;
    for (const TSotaCollectionItem& cell : doc_.AllCells()) {
      const int settlement = static_cast<int>(i++ / kCellsPerSettlement);
      // the place is named only for a value found outside the model
      auto where = [&] { return SettlementName(doc_, settlement) + ", ячейка " + cell.N; };
      if (cell.TypeR < 1 || cell.TypeR > 11) Add(where(), "назначение TypeR = " + Num(cell.TypeR) + " (бывает 1 .. 11)");
      if (cell.TypeZ < 1 || cell.TypeZ > 5) Add(where(), "география TypeZ = " + Num(cell.TypeZ) + " (бывает 1 .. 5)");
      if (cell.MaxArt < 1 || cell.MaxArt > 4) Add(where(), "число мест MaxArt = " + Num(cell.MaxArt) + " (бывает 1 .. 4)");
      for (size_t slot = 0; slot < cell.Art.size(); ++slot) {
        if (cell.Art[slot] != 0 && !IsLocalCode(cell.Art[slot])) {
          Add(where(), "артефакт Art" + Num(slot + 1) + " = " + Num(cell.Art[slot]) + " (бывает 0, 1 .. 42, 101 .. 103)");
        }
      }
    }
  }

  // Rows of a tower: the artifact code and, for a filled slot, its resource or war class.
  void Tower(const Variant& tower, int rowsPerSettlement, const char* title, bool (*isCode)(int64_t),
             bool (*isSecond)(int64_t), const char* codes, const char* secondName, const char* seconds) {
    const int32_t rows = tower.bounds.empty() ? 0 : tower.bounds[0].high;
    for (int32_t row = 1; row <= rows; ++row) {
      const int64_t code = tower.At({row, 1});
      const int64_t second = tower.At({row, 2});
      const int settlement = (row - 1) / rowsPerSettlement;
      auto where = [&] {
        return std::string(title) + ", " + SettlementName(doc_, settlement) + ", место " +
               Num((row - 1) % rowsPerSettlement + 1) + " (строка " + Num(row) + ")";
      };
      if (code != 0 && !isCode(code)) Add(where(), "код артефакта " + Num(code) + " (бывает 0, " + codes + ")");
      // An empty slot holds 0, or 1 after a deletion; a filled one names its resource or class.
      if (code != 0 ? !isSecond(second) : (second != 0 && !isSecond(second))) {
        Add(where(), std::string(secondName) + " " + Num(second) + " (бывает " + seconds + ")");
      }
    }
  }

  void Archive() {
    const Variant& archive = doc_.SpisokArt;
    for (int32_t row = 1; row <= doc_.SpisokArtCount; ++row) {
      const int64_t code = archive.At({row, 1});
      const int64_t second = archive.At({row, 2});
      const int64_t category = archive.At({row, 3});
      const std::string where = "архив артефактов, запись " + Num(row);
      if (category < 1 || category > 3) {
        Add(where, "категория " + Num(category) + " (бывает 1 .. 3)");
        continue;
      }
      static const char* const kCodes[3] = {"1 .. 42, 101 .. 103", "1 .. 126, 300, 301", "1 .. 54"};
      const bool codeOk = category == 1 ? IsLocalCode(code) : category == 2 ? IsTowerCode(code) : IsWarCode(code);
      if (!codeOk) Add(where, "код артефакта " + Num(code) + " (в категории " + Num(category) + " бывает " + kCodes[category - 1] + ")");
      if (category < 3 && !IsResourceCode(second)) Add(where, "ресурс " + Num(second) + " (бывает 1 .. 5)");
      if (category == 3 && !IsWarClass(second)) Add(where, "класс " + Num(second) + " (бывает 1 .. 4)");
    }
  }

  // Names, addresses, the player and the world are shown on one line each: a text of more than
  // kAbsurdTextBytes is no such thing (the windows show its beginning only).
  void Texts() {
    // (settlement -1: the player's texts)
    auto check = [&](int settlement, const char* element, const std::string& text) {
      if (text.size() <= kAbsurdTextBytes) return;
      const std::string suffix = settlement <= 0 ? std::string() : Num(settlement);
      Add(settlement < 0 ? std::string("игрок") : SettlementName(doc_, settlement),
          std::string("текст ") + element + suffix + " длиной " + Num(text.size()) + " байт (бывает не больше " +
              Num(kAbsurdTextBytes) + "; показано только начало)");
    };
    check(-1, "PlayerName", doc_.PlayerName);
    check(-1, "WorldName", doc_.WorldName);
    for (int k = 0; k < kSettlements; ++k) {
      const auto at = static_cast<size_t>(k);
      check(k, "SotaName", doc_.SotaNames[at]);
      check(k, "AdressSota", doc_.Adresses[at]);
    }
  }
  void Player() {
    if (doc_.RasaPlayer < 0 || doc_.RasaPlayer > 3) Add("игрок", "раса RasaPlayer = " + Num(doc_.RasaPlayer) + " (бывает 0 .. 3)");
    if (doc_.ReligionPlayer < 0 || doc_.ReligionPlayer > 3) {
      Add("игрок", "религия ReligionPlayer = " + Num(doc_.ReligionPlayer) + " (бывает 0 .. 3)");
    }
  }

  std::vector<ValueOutsideModel> found;

 private:
  template <typename T>
  static std::string Num(T v) {
    return std::to_string(v);
  }
  void Add(std::string where, std::string what) { found.push_back({std::move(where), std::move(what)}); }

  const TSotaCollection& doc_;
};

std::string PlacesWord(size_t n) {
  const size_t lastTwo = n % 100, last = n % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return "мест";
  if (last == 1) return "место";
  if (last >= 2 && last <= 4) return "места";
  return "мест";
}

}  // namespace

std::vector<ValueOutsideModel> FindValuesOutsideModel(const TSotaCollection& doc) {
  Finder finder(doc);
  finder.Player();
  finder.Texts();
  finder.Cells();
  finder.Tower(doc.TowerArray, 20, "башня артефактов", IsTowerCode, IsResourceCode, "1 .. 126, 300, 301", "ресурс",
               "1 .. 5");
  finder.Tower(doc.TowerArrayWar, 10, "военная башня", IsWarCode, IsWarClass, "1 .. 54", "класс", "1 .. 4");
  finder.Archive();
  return std::move(finder.found);
}

std::string ValuesOutsideModelWarning(const TSotaCollection& doc, const std::string& fileName) {
  const std::vector<ValueOutsideModel> found = FindValuesOutsideModel(doc);
  if (found.empty()) return {};
  std::string text = "В документе \"" + fileName + "\" есть значения, которых программа не записывает (" +
                     std::to_string(found.size()) + " " + PlacesWord(found.size()) +
                     "); возможно, файл повреждён:";
  for (size_t i = 0; i < found.size() && i < kNamedPlaces; ++i) {
    text += "\n— " + found[i].where + ": " + found[i].what + ";";
  }
  if (found.size() > kNamedPlaces) text += "\n— и ещё " + std::to_string(found.size() - kNamedPlaces) + ";";
  text += "\nЗначения оставлены как прочитаны. Проверьте эти места, прежде чем сохранять документ.";
  return text;
}

}  // namespace hexoria

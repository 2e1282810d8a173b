// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/artifact_catalog.h"

namespace hexoria {

namespace {

const char* const kSizeWords[6] = {" Крохотный", " Малый", " Средний", " Крупный", " Большой", " Огромный"};

// Kind names by resource (1 .. 5) and kind number (1 .. 7), in the genitive case.
const char* const kKindNames[5][7] = {
    {"Сварки", "Кузнечного дела", "Ковки", "Литья", "Штамповки", "Плавки", "Закалки"},
    {"Синтеза", "Кристаллизации", "Катализации", "Дисперсии", "Полимеризации", "Охлаждения", "Радиолиза"},
    {"Атома", "Ядерного деления", "Квантовой механики", "Утилизации", "Обогащения", "Транспортировки",
     "Экологии"},
    {"Удобрений", "Генной инженерии", "Поливки", "Механизации", "Комбикорма", "Гидропоники", "Клонирования"},
    {"Плазмы", "Высокого давления", "Сверхпроводимости", "Ядерного синтеза", "Квантовой оптики", "Сенсорики",
     "Термодинамики"},
};

const char* const kSphereNames[5] = {"Саниториума", "Неомортана", "Энервитрума", "Виталое", "Терминуса"};

// War artifact names by class (1 .. 4) and kind number (1 .. 9).
const char* const kWarNames[4][9] = {
    {"Злобы", "Обиды", "Гнева", "Ярости", "Хитрости", "Ясности", "Света", "Обнаружения", "Точности"},
    {"Познания", "Осмотрительности", "Разумности", "Дезинформации", "Ослепления", "Обмана", "Оболочки", "Иллюзии",
     "Маскировки"},
    {"Коррозии", "Накала", "Огня", "Безоглядности", "Усердия", "Разрушения", "Уничтожения", "Разорения",
     "Опустошения"},
    {"Прочности", "Твердости", "Сопротивления", "Стойкости", "Стабильности", "Защиты", "Надежности",
     "Неуступчивости", "Жизни"},
};

// Bonus of a sphere (mighty, great, colossal) by resource.
const int kSphereBonus[5][3] = {{400, 600, 1000}, {200, 300, 500}, {800, 1200, 2000}, {800, 1200, 2000}, {80, 120, 200}};

// Tower percentage a·n + b of within-tier code n, by tier (honeycomb, complex, alliance) and resource.
struct Linear {
  double a, b;
};
const Linear kTowerRules[3][5] = {
    {{0.3, 0.2}, {0.2, 0.05}, {0.5, 0.5}, {0.5, 0.5}, {0.1, 0.0}},
    {{0.15, 0.1}, {0.1, 0.025}, {0.25, 0.25}, {0.25, 0.25}, {0.05, 0.0}},
    {{0.03, 0.02}, {0.02, 0.005}, {0.05, 0.05}, {0.05, 0.05}, {0.01, 0.0}},
};

bool ValidResource(int resource) { return resource >= 1 && resource <= 5; }

}  // namespace

std::string ArtSizeName(int code) {
  if (code >= 1 && code <= 99) {
    int size = (code - 1) / 7;
    return kSizeWords[size <= 5 ? size : 0];
  }
  switch (code) {
    case kSphereMighty: return " Могучая Сфера";
    case kSphereGreat: return " Великая Сфера";
    case kSphereColossal: return " Колосальная Сфера";
    default: return " не установлен";
  }
}

int ArtKindIndex(int code) { return code >= 1 ? (code - 1) % 7 : 0; }

std::string ArtKindName(int resource, int kindNumber) {
  if (!ValidResource(resource)) return {};
  if (kindNumber < 1 || kindNumber > 7) kindNumber = 1;
  return kKindNames[resource - 1][kindNumber - 1];
}

std::string SphereName(int resource) { return ValidResource(resource) ? kSphereNames[resource - 1] : std::string(); }

int ArtIconIndex(int code) {
  if (code >= 100) return code <= kSphereColossal ? code - 95 : -1;
  if (code >= 1) return (code - 1) / 7;
  return -1;
}

int ArtSizeClass(int code) {
  if (code >= 100) return code - 94;
  if (code >= 1) return (code - 1) / 7 + 1;
  return 0;
}

float ArtDohod(int resource, int code) {
  double c = code;
  switch (resource) {
    case 1: return static_cast<float>(3 * c + 2);
    case 2: return static_cast<float>(2 * c + 0.5);
    case 3:
    case 4: return static_cast<float>(5 * c + 5);
    case 5: return static_cast<float>(c);
    default: return 0.0f;
  }
}

float SphereDohod(int resource, int code) {
  if (!ValidResource(resource) || code < kSphereMighty || code > kSphereColossal) return 0.0f;
  return static_cast<float>(kSphereBonus[resource - 1][code - kSphereMighty]);
}

float LocalDohod(int resource, int code) {
  if (code <= 0) return 0.0f;
  if (code >= 100) return SphereDohod(resource, code);
  return ArtDohod(resource, code);
}

std::string LocalArtName(int resource, int code) {
  if (code >= kSphereMighty && code <= kSphereColossal) return ArtSizeName(code) + " " + SphereName(resource);
  if (code >= 1 && code <= 99) return ArtSizeName(code) + " " + ArtKindName(resource, ArtKindIndex(code) + 1);
  return ArtSizeName(0);
}

int TowerTier(int code) {
  if (code >= 1 && code <= 3 * kTowerCodesPerTier) return (code - 1) / kTowerCodesPerTier + 1;
  if (code == kTowerSilver || code == kTowerGold) return 1;
  return 0;
}

float TowerPercent(int resource, int code) {
  if (!ValidResource(resource) || code <= 0) return 0.0f;
  if (code == kTowerSilver || code == kTowerGold) {
    switch (resource) {
      case 1: return static_cast<float>(5 * code - 1485);
      case 2: return static_cast<float>(5 * code - 1490);
      case 5: return static_cast<float>(3 * code - 893);
      default: return 0.0f;
    }
  }
  int tier = TowerTier(code);
  if (tier < 1 || tier > 3 || code >= kTowerSilver) return 0.0f;
  int n = (code - 1) % kTowerCodesPerTier + 1;
  const Linear& rule = kTowerRules[tier - 1][resource - 1];
  return static_cast<float>(rule.a * n + rule.b);
}

std::string TowerKindName(int resource, int code) {
  if (code == kTowerSilver) return "Серебрянный сотовый артефакт";
  if (code == kTowerGold) return "Золотой сотовый артефакт";
  if (TowerTier(code) == 0) return {};
  int n = (code - 1) % kTowerCodesPerTier + 1;
  return ArtKindName(resource, ArtKindIndex(n) + 1);
}

float WarPercent(int code) {
  if (code < 1 || code > kWarCodes) return 0.0f;
  return static_cast<float>(0.2 * code + 0.8);
}

std::string WarArtName(int warClass, int kindNumber) {
  if (warClass < 1 || warClass > 4) return {};
  if (kindNumber < 1 || kindNumber > 9) kindNumber = 1;
  return kWarNames[warClass - 1][kindNumber - 1];
}

int WarKindNumber(int code) { return code >= 1 ? (code - 1) % 9 + 1 : 1; }

std::string ResourceName(int resource) {
  static const char* const names[5] = {"Кадериум", "Нанокристаллы", "Энергия", "Еда", "Продиум"};
  return ValidResource(resource) ? names[resource - 1] : std::string();
}

std::string PurposeName(int typeR) {
  static const char* const names[11] = {"Кадериум", "Нанокристаллы", "Энергия",  "Еда",     "Продиум",    "Не задано",
                                        "Строители", "Ученые",       "Археологи", "Военное", "Уникальное"};
  return typeR >= 1 && typeR <= 11 ? names[typeR - 1] : names[5];
}

std::string GeographyName(int typeZ) {
  static const char* const names[5] = {"Вода", "Земля", "Камень", "Песок", "Трава"};
  return typeZ >= 1 && typeZ <= 5 ? names[typeZ - 1] : names[4];
}

std::string WarClassName(int warClass) {
  static const char* const names[4] = {"Нападение", "Защита", "Урон", "Броня"};
  return warClass >= 1 && warClass <= 4 ? names[warClass - 1] : std::string();
}

std::string DigitsOnly(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace hexoria

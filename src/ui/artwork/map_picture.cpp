// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/map_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <string_view>

#include "artwork/cell_templates.h"
#include "artwork/png_encoder.h"
#include "document/sota_collection.h"
#include "persistence/safe_file.h"
#include "persistence/xml_exception.h"
#include "text/shown_text.h"

namespace hexoria {

namespace {

using namespace map_picture;

// The part of a field's group box that holds its cells, with a little room around them.
QRect FieldArea(int field) {
  QRect cells;
  for (int number = 1; number <= honeycomb::CellCount(field); ++number)
    cells |= QRect(honeycomb::CellPosition(field, number), QSize(honeycomb::kCellWidth, honeycomb::kCellHeight));
  return cells.adjusted(-kPadding, -kPadding, kPadding, kPadding);
}

std::vector<int> FieldsOfPage(int page) {
  if (page >= 1 && page <= 3) return {page};
  return {1, 2, 3};
}

int RowHeight(int page) {
  int height = 0;
  for (int field : FieldsOfPage(page)) height = std::max(height, FieldArea(field).height());
  return height;
}

// Top left corner of the field's area in the picture.
QPoint FieldOrigin(int page, int field) {
  int x = kMargin;
  for (int f : FieldsOfPage(page)) {
    const QRect area = FieldArea(f);
    if (f == field) {
      // a lower field (the central one) is centred on the row
      const int y = kMargin + kCaptionHeight + kTitleHeight + (RowHeight(page) - area.height()) / 2;
      return {x, y};
    }
    x += area.width() + kGap;
  }
  return {-1, -1};
}

const char* PageTitle(int field) {
  static const std::array<const char*, 3> titles = {"Домашняя сота", "Нейтральная сота", "Центральная сота"};
  return titles[static_cast<size_t>(field - 1)];
}

QFont CaptionFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // outlines as drawn, without the hinting each system's font setup adds its own way: a map comes
  // out with the same pixels on every system
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QSize MapPictureSize(int page) {
  int width = kMargin;
  for (int field : FieldsOfPage(page)) width += FieldArea(field).width() + kGap;
  width += kMargin - kGap;
  return {width, kMargin + kCaptionHeight + kTitleHeight + RowHeight(page) + kMargin};
}

QPoint MapCellPosition(int page, int cellIndex) {
  if (cellIndex < 0 || cellIndex >= kCellsPerSettlement) return {-1, -1};
  const int field = cellIndex < kHomeCells ? 1 : cellIndex < kHomeCells + kNeutralCells ? 2 : 3;
  const QPoint origin = FieldOrigin(page, field);
  if (origin.x() < 0) return {-1, -1};
  const int number = cellIndex - honeycomb::FirstCellIndex(field) + 1;
  return origin + honeycomb::CellPosition(field, number) - FieldArea(field).topLeft();
}

QImage RenderMapPicture(const TSotaCollection& doc, const MapPictureOptions& options) {
  const int scale = options.scale == 2 ? 2 : 1;
  const int page = options.page >= 1 && options.page <= 3 ? options.page : 0;
  const int settlement = std::clamp(options.settlement, 0, kSettlements - 1);
  const QSize size = MapPictureSize(page);

  QImage image(size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  // caption: the settlement's name, and its address below it
  const int textWidth = size.width() - 2 * kMargin;
  const auto at = static_cast<size_t>(settlement);
  painter.setPen(QColor(0, 0, 160));
  painter.setFont(CaptionFont(18, true));
  painter.drawText(
      QRect(kMargin, kMargin, textWidth, 26), Qt::AlignLeft | Qt::AlignVCenter,
      QFontMetrics(painter.font()).elidedText(QString::fromStdString(ShownText(doc.SotaNames[at])), Qt::ElideRight, textWidth));
  painter.setPen(QColor(40, 40, 40));
  painter.setFont(CaptionFont(13, false));
  painter.drawText(
      QRect(kMargin, kMargin + 26, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
      QFontMetrics(painter.font())
          .elidedText(QStringLiteral("Адрес: ") + QString::fromStdString(ShownText(doc.Adresses[at])), Qt::ElideRight,
                      textWidth));

  for (int field : FieldsOfPage(page)) {
    const QRect area = FieldArea(field);
    const QPoint origin = FieldOrigin(page, field);
    painter.setPen(QColor(60, 60, 60));
    painter.setFont(CaptionFont(13, true));
    painter.drawText(QRect(origin.x(), origin.y() - kTitleHeight, area.width(), kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(PageTitle(field)));

    std::vector<CellPicture> cells = honeycomb::FieldCells(field);
    for (CellPicture& cell : cells) {
      const TSotaCollectionItem* item = doc.CellOf(settlement, cell.cellIndex);
      const int id = item != nullptr ? CellTemplateId(item->TypeR, item->TypeZ, options.byGeography)
                                     : CellTemplateId(0, 0, options.byGeography);
      cell.picture = CellTemplate(id, scale);
    }
    painter.save();
    // the field's group box coordinates, shifted so that its cells start at the area's corner
    painter.translate(origin - area.topLeft());
    painter.setClipRect(area);
    PaintCellPictures(painter, cells, scale);
    if (options.paintFillLabels) options.paintFillLabels(painter, field, cells);
    painter.restore();
  }
  painter.end();
  return image;
}

void SaveMapPicture(const QImage& picture, const std::string& path) {
  const std::string refused = "Не удалось записать картинку \"" + path + "\". ";
  std::string bytes;
  try {
    bytes = EncodePng(picture);
  } catch (const std::exception& e) {
    throw EXMLException(refused + e.what());
  }
  try {
    SafeWriteFile(path, bytes);
  } catch (const EXMLException& error) {
    // the save names the file in the words of the document format; a picture is told in Russian
    const std::string message = error.what();
    const std::string format = "Cannot create file \"" + path + "\". ";
    throw EXMLException(refused + (message.rfind(format, 0) == 0 ? message.substr(format.size()) : message));
  }
}

}  // namespace hexoria

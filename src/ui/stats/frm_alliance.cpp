// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/frm_alliance.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

#include "document/artifact_catalog.h"
#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
#include "persistence/settings_table.h"
#include "text/number_format.h"
#include "widgets/clock.h"
#include "widgets/message_service.h"
#include "widgets/settings_folder.h"

namespace hexoria {

namespace {

// Conversions between QString and the std::string used by the document code.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Std(const QString& s) { return s.toStdString(); }

// The positions settings file, whose "Alliance" section remembers the chosen folder.
std::string PosIni() { return Std(SettingsFilePath(QString::fromUtf8(kPosIni.data(), kPosIni.size()))); }
// options.ini holds the UseBBCode choice this window shares.
std::string OptionsIni() { return Std(SettingsFilePath(QStringLiteral("options.ini"))); }

// The system's decimal point, so the figures in the table and the forum text follow the user's
// locale.
std::string DecimalSeparator() { return Std(QLocale::system().decimalPoint()); }

// One column of the table: its title and how a member's figure is shown and sorted.
struct Column {
  QString title;
  QString tip;                                                      // the full title
  std::function<double(const AllianceFigures&)> number;             // a figure (members and totals)
  std::function<QString(const AllianceMember&)> memberText;         // a text of a member
  QColor colour;                                                    // of the title, when set
};

constexpr int kPlayerColumn = 0;
constexpr int kFileColumn = 1;
// The reason starts in this column and spans to the last one.
constexpr int kReasonColumn = 2;  // an unreadable file's reason spans the columns from here on

// Short names of the resources for the column titles; the tool tips carry the full ones.
const char* const kShortResource[6] = {"", "Кад.", "Нано", "Энерг.", "Еда", "Прод."};
// The colours of the sizes in the forum report's tags.
const QColor kSizeColours[6] = {Qt::black, QColor(0, 128, 0), QColor(255, 165, 0), QColor(165, 42, 42), Qt::red,
                                QColor(75, 0, 130)};

// Built once on the first call, as a static local, so the columns' count and order are fixed for
// the run; the order here is the order on screen.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> c;
    auto text = [&c](const char* title, std::function<QString(const AllianceMember&)> f) {
      // Text columns use their title as tool tip as well.
      c.push_back({QString::fromUtf8(title), QString::fromUtf8(title), nullptr, std::move(f), QColor()});
    };
    auto number = [&c](const QString& title, const QString& tip, std::function<double(const AllianceFigures&)> f,
                       QColor colour = QColor()) { c.push_back({title, tip, std::move(f), nullptr, colour}); };
    auto resource = [](size_t r) { return QString::fromUtf8(kShortResource[r]); };
    auto resourceName = [](size_t r) { return Q(ResourceName(static_cast<int>(r))); };
    text("Игрок", [](const AllianceMember& m) { return Q(m.player); });
    text("Файл", [](const AllianceMember& m) { return QFileInfo(Q(m.file)).fileName(); });
    text("Мир", [](const AllianceMember& m) { return Q(m.world); });
    // The date column has neither function: FillTable shows DateText(modified), and the sort
    // compares `modified`.
    c.push_back({QStringLiteral("Дата"), QStringLiteral("Дата файла"), nullptr, nullptr, QColor()});
    number(QStringLiteral("Колоний"), QStringLiteral("Колоний в документе"),
           [](const AllianceFigures& f) { return double(f.settlements); });
    number(QStringLiteral("ПЭ\n%"), QStringLiteral("Продиумный эквивалент альянсовых артефактов, %"),
           [](const AllianceFigures& f) { return f.prodiumEquivalent; });
    // Resources run from 1 to 5; index 0 of kShortResource and of the figures' arrays is not used
    // by these columns.
    for (size_t r = 1; r <= 5; ++r) {
      number(resource(r) + QStringLiteral("\n%"), QStringLiteral("Бонус от альянсовых артефактов: ") + resourceName(r) + " %",
             [r](const AllianceFigures& f) { return f.percent[r]; });
    }
    number(QStringLiteral("Альянс.\nарт."), QStringLiteral("Альянсовых артефактов"),
           [](const AllianceFigures& f) { return double(f.count); });
    for (int s = 0; s < 6; ++s) {
      const QString title = QString::fromUtf8(AllianceSizeTitle(s));
      // Each size column's title is coloured with kSizeColours at the same index.
      number(title.left(4) + QStringLiteral(".\nшт."), title + QStringLiteral(" альянсовые артефакты"),
             [s](const AllianceFigures& f) { return double(f.bySize[static_cast<size_t>(s)]); }, kSizeColours[s]);
    }
    for (size_t r = 1; r <= 5; ++r) {
      number(resource(r) + QStringLiteral("\nшт."), QStringLiteral("Альянсовых артефактов: ") + resourceName(r),
             [r](const AllianceFigures& f) { return double(f.byResource[r]); });
    }
    for (size_t r = 1; r <= 5; ++r) {
      number(QStringLiteral("Сот.\n") + resource(r), QStringLiteral("Бонус от сотовых артефактов: ") + resourceName(r) + " %",
             [r](const AllianceFigures& f) { return f.honeycomb[r]; });
    }
    for (size_t r = 1; r <= 5; ++r) {
      number(QStringLiteral("Компл.\n") + resource(r),
             QStringLiteral("Бонус от комплексных артефактов: ") + resourceName(r) + " %",
             [r](const AllianceFigures& f) { return f.complex[r]; });
    }
    return c;
  }();
  return columns;
}

QString DateText(int64_t seconds) {
  // A negative time shows as an empty cell.
  if (seconds < 0) return {};
  return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QLocale::ShortFormat);
}

QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  // Cells can be selected but not edited; figures are aligned to the right.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

TfrmAlliance::TfrmAlliance(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAlliance"));
  setWindowTitle(QStringLiteral("Альянс"));
  setAcceptDrops(true);
  resize(1100, 560);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Папка с документами участников:"), this));
  txtFolder_ = new QLineEdit(this);
  txtFolder_->setObjectName(QStringLiteral("txtFolder"));
  txtFolder_->setReadOnly(true);
  txtFolder_->setPlaceholderText(QStringLiteral("выберите папку или перетащите файлы в это окно"));
  top->addWidget(txtFolder_, 1);
  cmdFolder_ = new QPushButton(QStringLiteral("Папка..."), this);
  cmdFolder_->setObjectName(QStringLiteral("cmdFolder"));
  top->addWidget(cmdFolder_);
  cmdRefresh_ = new QPushButton(QStringLiteral("Обновить"), this);
  cmdRefresh_->setObjectName(QStringLiteral("cmdRefresh"));
  top->addWidget(cmdRefresh_);
  layout->addLayout(top);

  auto* progress = new QHBoxLayout;
  prgRead_ = new QProgressBar(this);
  prgRead_->setObjectName(QStringLiteral("prgRead"));
  // A range of 0..1 at 0 shows an empty bar; ReadPaths later sets 0..0, which Qt draws as a busy
  // indicator.
  prgRead_->setRange(0, 1);
  prgRead_->setValue(0);
  progress->addWidget(prgRead_, 1);
  cmdStop_ = new QPushButton(QStringLiteral("Стоп"), this);
  cmdStop_->setObjectName(QStringLiteral("cmdStop"));
  cmdStop_->setEnabled(false);
  progress->addWidget(cmdStop_);
  layout->addLayout(progress);

  grdAlliance_ = new QTableWidget(this);
  grdAlliance_->setObjectName(QStringLiteral("grdAlliance"));
  grdAlliance_->setColumnCount(static_cast<int>(Columns().size()));
  for (size_t col = 0; col < Columns().size(); ++col) {
    const Column& c = Columns()[col];
    auto* header = new QTableWidgetItem(c.title);
    header->setToolTip(c.tip);
    if (c.colour.isValid()) header->setForeground(c.colour);
    grdAlliance_->setHorizontalHeaderItem(static_cast<int>(col), header);
  }
  grdAlliance_->verticalHeader()->hide();
  grdAlliance_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  grdAlliance_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdAlliance_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdAlliance_->horizontalHeader()->setSectionsClickable(true);
  grdAlliance_->horizontalHeader()->setSortIndicatorShown(true);
  // -1 shows no indicator until a column is clicked.
  grdAlliance_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Drops are handled by the dialog's dropEvent; the table's own drop handling is off so it does
  // not take them first.
  grdAlliance_->setAcceptDrops(false);
  layout->addWidget(grdAlliance_, 1);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  layout->addWidget(lblStatus_);

  auto* bottom = new QHBoxLayout;
  chkBBCode_ = new QCheckBox(QStringLiteral("Использовать BBCode"), this);
  chkBBCode_->setObjectName(QStringLiteral("chkBBCode"));
  bottom->addWidget(chkBBCode_);
  bottom->addStretch(1);
  cmdCopy_ = new QPushButton(QStringLiteral("Скопировать"), this);
  cmdCopy_->setObjectName(QStringLiteral("cmdCopy"));
  bottom->addWidget(cmdCopy_);
  cmdSaveCsv_ = new QPushButton(QStringLiteral("Сохранить CSV"), this);
  cmdSaveCsv_->setObjectName(QStringLiteral("cmdSaveCsv"));
  bottom->addWidget(cmdSaveCsv_);
  auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  bottom->addWidget(close);
  layout->addLayout(bottom);

  connect(cmdFolder_, &QPushButton::clicked, this, [this] { cmdFolderClick(); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { cmdRefreshClick(); });
  connect(cmdStop_, &QPushButton::clicked, this, [this] { cmdStopClick(); });
  connect(cmdCopy_, &QPushButton::clicked, this, [this] { cmdCopyClick(); });
  connect(cmdSaveCsv_, &QPushButton::clicked, this, [this] { cmdSaveCsvClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(grdAlliance_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
  // itemChanged also fires for the table's own setItem and setText calls, hence the filling_
  // guard; only the checkable player cells act.
  connect(grdAlliance_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // The box before a member's name switches him on or off; his file stays as it is.
    if (filling_ || item->column() != kPlayerColumn || !(item->flags() & Qt::ItemIsUserCheckable)) return;
    // The file path kept in UserRole identifies the member across refills and sorts, since every
    // row is rebuilt.
    const QString file = item->data(Qt::UserRole).toString();
    if (item->checkState() == Qt::Checked)
      switchedOff_.remove(file);
    else
      switchedOff_.insert(file);
    // Refilled so the row turns grey or back and the totals row changes.
    FillTable();
  });
  // The same choice as in the properties window's report.
  chkBBCode_->setChecked(ReadIniValue(OptionsIni(), "Options", "UseBBCode", "0") == "1");
  connect(chkBBCode_, &QCheckBox::toggled, this,
          [](bool on) { WriteIniValue(OptionsIni(), "Options", "UseBBCode", on ? "1" : "0"); });

  // The table is first filled empty, holding only the totals row; then the remembered folder is
  // read, if it is still a folder.
  const QString folder = Q(ReadIniValue(PosIni(), "Alliance", "Folder", ""));
  FillTable();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) ReadPaths({folder});
}

// Joins the worker before the members it writes to are destroyed.
TfrmAlliance::~TfrmAlliance() { StopReading(); }

void TfrmAlliance::StopReading() {
  stop_ = true;
  // join blocks until the worker's function returns; stop_ reaches ReadAlliance through
  // options.stop.
  if (worker_.joinable()) worker_.join();
}

void TfrmAlliance::ReadPaths(const QStringList& paths) {
  // A running read is stopped and joined first, so only one worker exists at a time and worker_
  // can be reassigned.
  StopReading();
  paths_ = paths;
  txtFolder_->setText(paths.size() == 1 ? QDir::toNativeSeparators(paths.front())
                                         : QStringLiteral("файлов: %1").arg(paths.size()));
  stop_ = false;
  finished_ = false;
  // The number marks this read; queued progress and Finish calls from an older read carry a
  // different number and are ignored.
  const int generation = ++generation_;
  cmdStop_->setEnabled(true);
  cmdRefresh_->setEnabled(false);
  prgRead_->setRange(0, 0);  // busy until the files are counted
  lblStatus_->setText(QStringLiteral("Чтение документов..."));
  std::vector<std::string> list;
  // Copied into std strings, so the worker does not share the dialog's Qt containers.
  for (const QString& p : paths) list.push_back(Std(p));
  // The lambda captures this; the destructor and closeEvent join the thread, so it does not
  // outlive the dialog.
  worker_ = std::thread([this, list, generation] {
    AllianceReadOptions options;
    options.stop = &stop_;
    // Called on the worker thread; the update is queued to the dialog's thread, because widgets
    // may only be touched there.
    options.progress = [this, generation](size_t done, size_t total) {
      QMetaObject::invokeMethod(
          this,
          [this, done, total, generation] {
            if (generation != generation_) return;
            prgRead_->setRange(0, static_cast<int>(total));
            // std::max keeps the bar from moving back when a progress call arrives with a lower
            // count.
            prgRead_->setValue(std::max(prgRead_->value(), static_cast<int>(done)));
          },
          Qt::QueuedConnection);
    };
    // Held in a shared_ptr because the queued lambda must be copyable; Finish moves the summary
    // out once.
    auto summary = std::make_shared<AllianceSummary>(ReadAlliance(list, options));
    QMetaObject::invokeMethod(this, [this, generation, summary] { Finish(generation, summary); }, Qt::QueuedConnection);
  });
}

void TfrmAlliance::Finish(int generation, std::shared_ptr<AllianceSummary> summary) {
  if (generation != generation_) return;
  // The worker's function ends right after queuing this call, so the join only waits for that end.
  if (worker_.joinable()) worker_.join();
  finished_ = true;
  summary_ = std::move(*summary);
  cmdStop_->setEnabled(false);
  cmdRefresh_->setEnabled(true);
  // When no progress call came, the maximum is still 0 and the bar busy, so it is set to 0..1 and
  // shown full.
  if (prgRead_->maximum() == 0) prgRead_->setRange(0, 1);
  prgRead_->setValue(prgRead_->maximum());
  QString status = QStringLiteral("Прочитано документов: %1").arg(summary_.members.size());
  if (!summary_.unreadable.empty()) status += QStringLiteral(", не прочитано: %1").arg(summary_.unreadable.size());
  if (summary_.stopped) status += QStringLiteral(" (чтение остановлено)");
  lblStatus_->setText(status);
  FillTable();
  emit readingFinished();
}

void TfrmAlliance::WaitForReading() {
  if (finished_) return;
  // A nested event loop: the queued Finish can run while waiting, and it emits readingFinished,
  // which quits the loop.
  QEventLoop loop;
  connect(this, &TfrmAlliance::readingFinished, &loop, &QEventLoop::quit);
  loop.exec();
}

// Members follow the current display order and skip those switched off; order_ is rebuilt by
// FillTable and indexes summary_.members.
std::vector<const AllianceMember*> TfrmAlliance::IncludedMembers() const {
  std::vector<const AllianceMember*> members;
  for (int i : order_) {
    const AllianceMember& m = summary_.members[static_cast<size_t>(i)];
    if (!switchedOff_.contains(Q(m.file))) members.push_back(&m);
  }
  return members;
}

// Only switched-on members count toward the totals.
AllianceFigures TfrmAlliance::Totals() const { return AllianceTotals(IncludedMembers()); }

// A second click on the same column reverses the order; a new column starts descending for figures
// and ascending for text and date.
void TfrmAlliance::SortBy(int column) {
  if (column == sortColumn_) {
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  } else {
    sortColumn_ = column;
    // figures are mostly compared from the largest down
    sortOrder_ = Columns()[static_cast<size_t>(column)].number ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  FillTable();
}

void TfrmAlliance::FillTable() {
  const auto& columns = Columns();
  const std::string sep = DecimalSeparator();
  order_.resize(summary_.members.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  if (sortColumn_ >= 0) {
    const Column& c = columns[static_cast<size_t>(sortColumn_)];
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Descending order swaps the compared members instead of negating the result, so stable_sort
    // keeps equal members in their read order both ways.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
      const AllianceMember& x = summary_.members[static_cast<size_t>(descending ? b : a)];
      const AllianceMember& y = summary_.members[static_cast<size_t>(descending ? a : b)];
      // Text columns compare by locale-aware compare, so names sort as in the user's locale rather
      // than by code point.
      if (c.memberText) return QString::localeAwareCompare(c.memberText(x), c.memberText(y)) < 0;
      if (c.number) return c.number(x.figures) < c.number(y.figures);
      return x.modified < y.modified;
    });
  }
  grdAlliance_->horizontalHeader()->setSortIndicator(sortColumn_, sortOrder_);

  filling_ = true;
  const int members = static_cast<int>(order_.size());
  // Row 0 holds the totals, rows 1 to members hold the members, and then there is one row per
  // unreadable file; 3 members and 2 unreadable files give 6 rows.
  const int rows = members + 1 + static_cast<int>(summary_.unreadable.size());
  // Spans from the previous fill are cleared before the rows are reused.
  grdAlliance_->clearSpans();
  grdAlliance_->setRowCount(rows);
  const QColor off = palette().color(QPalette::Disabled, QPalette::Text);
  // The totals come first, under the titles, where a long list does not hide them.
  for (int i = 0; i < members; ++i) {
    const int row = 1 + i;
    const AllianceMember& m = summary_.members[static_cast<size_t>(order_[static_cast<size_t>(i)])];
    const bool on = !switchedOff_.contains(Q(m.file));
    for (size_t col = 0; col < columns.size(); ++col) {
      const Column& c = columns[col];
      QTableWidgetItem* item = nullptr;
      if (c.memberText)
        item = Cell(c.memberText(m), false);
      else if (c.number)
        item = Cell(Q(FormatNumber(c.number(m.figures), sep)), true);
      else
        item = Cell(DateText(m.modified), false);
      // Switched-off members stay in the table, greyed, so they can be switched back on.
      if (!on) item->setForeground(off);
      if (static_cast<int>(col) == kPlayerColumn) {
        // Only the player cell carries the check box and the file key that the itemChanged handler
        // reads.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, Q(m.file));
        item->setToolTip(QStringLiteral("Снимите отметку, чтобы не считать участника в итоге"));
      }
      if (static_cast<int>(col) == kFileColumn) item->setToolTip(QDir::toNativeSeparators(Q(m.file)));
      grdAlliance_->setItem(row, static_cast<int>(col), item);
    }
  }
  // The totals of the members switched on.
  const AllianceFigures totals = Totals();
  const QBrush totalsBackground(palette().color(QPalette::AlternateBase));
  QFont bold = grdAlliance_->font();
  bold.setBold(true);
  for (size_t col = 0; col < columns.size(); ++col) {
    const Column& c = columns[col];
    QTableWidgetItem* item = nullptr;
    // The totals row shows "Итого" in the player column and leaves the text and date columns
    // empty.
    if (col == kPlayerColumn)
      item = Cell(QStringLiteral("Итого"), false);
    else if (c.number)
      item = Cell(Q(FormatNumber(c.number(totals), sep)), true);
    else
      item = Cell(QString(), false);
    item->setFont(bold);
    item->setBackground(totalsBackground);
    if (col == kPlayerColumn) item->setToolTip(QStringLiteral("Итог по отмеченным участникам"));
    grdAlliance_->setItem(0, static_cast<int>(col), item);
  }
  // Files that were meant to be documents and could not be read, with the reason.
  const QColor problem(160, 0, 0);
  std::vector<std::pair<QTableWidgetItem*, QString>> reasons;
  for (size_t i = 0; i < summary_.unreadable.size(); ++i) {
    const int row = members + 1 + static_cast<int>(i);
    const AllianceUnreadable& u = summary_.unreadable[i];
    // Every column first gets an empty cell, so the colouring and the span below have items to
    // work on.
    for (size_t col = 0; col < columns.size(); ++col) grdAlliance_->setItem(row, static_cast<int>(col), Cell({}, false));
    grdAlliance_->item(row, kPlayerColumn)->setText(QStringLiteral("не прочитан"));
    grdAlliance_->item(row, kFileColumn)->setText(QFileInfo(Q(u.file)).fileName());
    grdAlliance_->item(row, kFileColumn)->setToolTip(QDir::toNativeSeparators(Q(u.file)));
    QTableWidgetItem* reason = grdAlliance_->item(row, kReasonColumn);
    // The reason's text is held back and set after resizeColumnsToContents, so it does not widen
    // its column; simplified() puts it on one line, while the tool tip keeps it unchanged.
    reasons.emplace_back(reason, Q(u.message).simplified());
    reason->setToolTip(Q(u.message));
    for (size_t col = 0; col < columns.size(); ++col) grdAlliance_->item(row, static_cast<int>(col))->setForeground(problem);
    // With N columns, the span covers the N - 2 columns from kReasonColumn to the last.
    grdAlliance_->setSpan(row, kReasonColumn, 1, static_cast<int>(columns.size()) - kReasonColumn);
  }
  // The reasons are long: they span the figures' columns and take no part in their widths.
  grdAlliance_->resizeColumnsToContents();
  for (auto& [item, text] : reasons) item->setText(text);
  // filling_ is cleared only after the reasons' setText calls, which also emit itemChanged.
  filling_ = false;
  // Copying needs at least one member; a CSV can be saved even when it lists only unreadable
  // files.
  cmdCopy_->setEnabled(members > 0);
  cmdSaveCsv_->setEnabled(members > 0 || !summary_.unreadable.empty());
}

void TfrmAlliance::cmdFolderClick() {
  // The dialog starts in the single read path when there is one.
  const QString start = paths_.size() == 1 ? paths_.front() : QString();
  const QString folder =
      MessageService::Instance().FolderName(this, QStringLiteral("Папка с документами участников"), start);
  if (folder.isEmpty()) return;
  // The chosen folder is remembered before reading starts, so it is read again when the window is
  // next opened.
  WriteIniValue(PosIni(), "Alliance", "Folder", Std(folder));
  ReadPaths({folder});
}

void TfrmAlliance::cmdRefreshClick() {
  // Reads the same folder or the same dropped files again.
  if (!paths_.isEmpty()) ReadPaths(paths_);
}

// Only raises the flag; the buttons and the status change when Finish runs.
void TfrmAlliance::cmdStopClick() { stop_ = true; }

void TfrmAlliance::cmdCopyClick() {
  // Today's date, in the system's short format, goes into the forum text.
  const std::string date = Std(QLocale::system().toString(Clock::Today(), QLocale::ShortFormat));
  QApplication::clipboard()->setText(
      Q(AllianceForumText(IncludedMembers(), Totals(), chkBBCode_->isChecked(), date, DecimalSeparator())));
}

void TfrmAlliance::cmdSaveCsvClick() {
  MessageService& messages = MessageService::Instance();
  // Offers to save next to a single read folder; dropped files or several paths fall back to the
  // home folder.
  const QString folder = paths_.size() == 1 && QFileInfo(paths_.front()).isDir() ? paths_.front() : QDir::homePath();
  const QString path = messages.SaveFileName(this, QStringLiteral("Сохранить CSV"),
                                             QDir(folder).filePath(QStringLiteral("альянс.csv")),
                                             QStringLiteral("Таблицы CSV (*.csv);;Все файлы (*.*)"));
  if (path.isEmpty()) return;
  // Spreadsheets on a Russian system read a decimal comma and dates as dd.MM.yyyy.
  const std::string csv = AllianceCsv(IncludedMembers(), Totals(), summary_.unreadable, ",", [](int64_t seconds) {
    return Std(QDateTime::fromSecsSinceEpoch(seconds).date().toString(QStringLiteral("dd.MM.yyyy")));
  });
  // A failed write is reported in a message box instead of leaving the click handler as an
  // exception.
  try {
    SafeWriteFile(Std(path), csv);
  } catch (const std::exception& e) {
    messages.Show(this, Q(e.what()), QStringLiteral("Ошибка"), MessageService::Ok, MessageService::Icon::Error);
  }
}

void TfrmAlliance::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here; whether they are local files is checked only on drop.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmAlliance::dropEvent(QDropEvent* event) {
  QStringList paths;
  // Non-local URLs are skipped, and a drop made only of them is ignored. Dropped paths are read
  // but not stored as the remembered folder.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  ReadPaths(paths);
}

void TfrmAlliance::closeEvent(QCloseEvent* event) {
  // Stops and joins the reading thread, so it does not keep running after the window closes.
  StopReading();
  QDialog::closeEvent(event);
}

}  // namespace hexoria

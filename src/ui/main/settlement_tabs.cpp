#include "main/settlement_tabs.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace hexoria {

SettlementTabs::SettlementTabs(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(2);
  layout_->addStretch(1);
}

void SettlementTabs::Clear() {
  for (QToolButton* button : buttons_) delete button;
  buttons_.clear();
  current_ = -1;
}

void SettlementTabs::AddTab(const QString& caption) {
  const int index = Count();
  auto* button = new QToolButton(this);
  button->setObjectName(QStringLiteral("TabControl1_Tab%1").arg(index));
  button->setText(caption);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setMinimumWidth(40);
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &QToolButton::clicked, this, [this, index] { ButtonClicked(index); });
  layout_->insertWidget(index, button);
  buttons_.push_back(button);
}

void SettlementTabs::SetCaption(int index, const QString& caption) {
  if (QToolButton* button = Button(index)) button->setText(caption);
}

QString SettlementTabs::Caption(int index) const {
  QToolButton* button = Button(index);
  return button ? button->text() : QString();
}

QToolButton* SettlementTabs::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void SettlementTabs::SetCurrentIndex(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  for (int i = 0; i < Count(); ++i) buttons_[static_cast<size_t>(i)]->setChecked(i == current_);
}

void SettlementTabs::ButtonClicked(int index) {
  if (index == current_) {
    Button(index)->setChecked(true);  // a pressed tab stays pressed
    return;
  }
  SetCurrentIndex(index);
  emit tabChanged(index);
}

}  // namespace hexoria

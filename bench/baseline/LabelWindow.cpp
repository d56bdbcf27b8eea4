#include "bench/baseline/LabelWindow.h"

#include <stdexcept>

#include "bench/geometry/DesignedGeometry.h"

LabelWindow::LabelWindow() {
  setWindowTitle(QString::fromUtf8(designed::Form1.Caption));
  move(designed::Form1.Left, designed::Form1.Top);
  setFixedSize(bench::ClientSize());
  for (const designed::Label& designed : designed::Labels) {
    auto* label = new QLabel(QString::fromUtf8(designed.Caption), this);
    label->setGeometry(bench::ClientRect(designed));
    labels_.emplace(designed.Name, label);
  }
}

QLabel* LabelWindow::Label(std::string_view name) const {
  auto found = labels_.find(name);
  if (found == labels_.end()) throw std::invalid_argument("no label " + std::string(name));
  return found->second;
}

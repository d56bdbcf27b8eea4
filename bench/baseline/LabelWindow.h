#pragma once

#include <QLabel>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

// A bare Qt window of the game's size: one plain label per designed label, at the game's
// position and with its designed caption, and nothing else.
class LabelWindow : public QWidget {
 public:
  LabelWindow();

  QLabel* Label(std::string_view name) const;

 private:
  std::map<std::string, QLabel*, std::less<>> labels_;
};

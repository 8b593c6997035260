#pragma once
// An observer that records every property change it is told of, as the GTK backend would see
// them.

#include <string>
#include <vector>

#include "ui/control.h"

namespace tombax::ui {

class RecordingObserver : public ControlObserver {
 public:
  struct Change {
    std::string control;
    Property what;
    bool operator==(const Change& other) const {
      return control == other.control && what == other.what;
    }
  };

  void Changed(TControl& control, Property what) override { changes.push_back({control.Name(), what}); }
  std::vector<Change> changes;
};

}  // namespace tombax::ui

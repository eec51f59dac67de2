#pragma once

#include "host/appkit/objects.h"

namespace tolvan::appkit {

// A drag starts from the press that began it. The page asks for one some events later, so the latest press is kept.
class Dragging {
  public:
    Dragging();
    Dragging(const Dragging&) = delete;
    Dragging& operator=(const Dragging&) = delete;
    ~Dragging();

    void start(Id window) const;

  private:
    Strong latest_press_;
    Strong monitor_;
};

}  // namespace tolvan::appkit

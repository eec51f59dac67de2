#pragma once

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

// To be made before the launch has finished, or a click that started the application is lost.
// Outside a bundle nothing is shown.
class Notifications {
  public:
    explicit Notifications(shell::HostListener& listener);

    // The first one asks the person for permission, and waits for the answer.
    void show(const shell::HostNotification& notification) const;

  private:
    static Id delegate_class();
    void responded(Id centre, Id response, Id done);

    shell::HostListener& listener_;
    const Delegate delegate_{delegate_class(), this};
    const Strong centre_;
};

}  // namespace tolvan::appkit

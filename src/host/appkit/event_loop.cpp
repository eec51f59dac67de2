#include "host/appkit/event_loop.h"

#include <memory>

#include "host/appkit/objects.h"
#include "host/appkit/system_functions.h"

namespace tolvan::appkit {

void post_task(Task task) {
    dispatch_async_f(&_dispatch_main_q, new Task(std::move(task)), [](void* posted) {
        const AutoreleasePool pool;
        const std::unique_ptr<Task> owned(static_cast<Task*>(posted));
        (*owned)();
    });
}

void stop_event_loop() {
    constexpr UInteger APPLICATION_DEFINED = 15;
    tell<"stop:">(shared_application(), nullptr);
    // The loop looks at the request only after an event, and a posted task is none.
    const Id event =
        send<"otherEventWithType:location:modifierFlags:timestamp:windowNumber:context:subtype:data1:data2:">(
            class_named<"NSEvent">(), APPLICATION_DEFINED, Point{}, 0UL, 0.0, 0L, nullptr, short{0}, 0L, 0L);
    tell<"postEvent:atStart:">(shared_application(), event, true);
}

}  // namespace tolvan::appkit

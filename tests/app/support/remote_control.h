#pragma once

namespace tolvan::test {

// Serves requests on descriptor 3, one JSON object a line, once the event loop runs; each is answered with its `id`
// and a `value` or an `error`. A request names a `window`. With a `script`, the body of an async function that
// returns a text, it runs that in the window's page; with `repaints`, it answers the rectangles [x, y, width,
// height] of each repaint of the window since the last such request (none the first time); with neither, it asks for
// the window's state.
void start_remote_control();

}  // namespace tolvan::test

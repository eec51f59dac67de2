#pragma once

namespace tolvan::demo {

// The text of sample.json.
extern const char* const SAMPLE_JSON;

}  // namespace tolvan::demo

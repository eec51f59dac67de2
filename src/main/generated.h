#pragma once

#include "shell/context.h"

// Defined by the build, from config/ and the staged pages. See tools/generate.
namespace tolvan {

shell::PageTable page_table();

shell::AppContext generated_context(shell::PageTable table);

shell::Image tray_image();

}  // namespace tolvan

#pragma once

#include "shell/context.h"

namespace tolvan {

// Lets an installed page set stand in for the context's pages, file by file.
shell::AppContext install_asset_overlay(shell::AppContext context);

}  // namespace tolvan

#pragma once

#include <string>

namespace tolvan::gtk {

// The pages' font stacks name other systems' families before the generic one. The engine looks for each missing one
// with a search of every installed font, thousands of times a launch, to end at the generic family all the same. So
// the web processes are given a font configuration that names the generic family in place of each missing one.
// Before the toolkit starts; nothing changes when the person has chosen a configuration of their own.
void stand_in_for_missing_fonts(const std::string& identifier);

}  // namespace tolvan::gtk

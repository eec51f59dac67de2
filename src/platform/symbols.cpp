#include "platform/symbols.h"

namespace tolvan {
namespace {

SymbolMap init_symbol_icons() { return symbol_images(SYMBOLS, 16.0); }

}  // namespace

const SymbolMap& symbol_icons() {
    static const auto SYMBOL_ICONS = init_symbol_icons();
    return SYMBOL_ICONS;
}

}  // namespace tolvan

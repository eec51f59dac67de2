#pragma once

namespace tolvan {

namespace shell {
class App;
}

// The system keeps this state, and the person can change it there at any time.
bool login_item_enabled();

// A failure goes unreported: read the state again to see what became of it.
void apply_login_item(bool on);

// Turns the login item on at the first start from an Applications folder. After that the person's choice stands.
void ensure_login_item_once(shell::App& app);

}  // namespace tolvan

// The menu-bar panel's page.

// The main window's page.

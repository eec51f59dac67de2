# What the build itself needs to know of config/app.json.
set(app_file ${CMAKE_SOURCE_DIR}/config/app.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${app_file})
file(READ ${app_file} app)

string(JSON APP_NAME GET "${app}" productName)
string(JSON APP_EXECUTABLE GET "${app}" executableName)
string(JSON APP_VERSION GET "${app}" version)
string(JSON APP_IDENTIFIER GET "${app}" identifier)
string(JSON APP_MINIMUM_SYSTEM GET "${app}" bundle minimumSystemVersion)

# Read when the project is declared, and only on a Mac.
set(CMAKE_OSX_DEPLOYMENT_TARGET ${APP_MINIMUM_SYSTEM} CACHE STRING "The oldest macOS to run on" FORCE)

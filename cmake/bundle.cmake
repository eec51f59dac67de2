# The target `bundle`: the application as a Mac knows it. It is made afresh each time, because macOS kills a program
# whose signed file has been written over.

set(bundle ${PROJECT_BINARY_DIR}/${APP_NAME}.app)
set(executable ${bundle}/Contents/MacOS/${APP_EXECUTABLE})
set(icon ${PROJECT_SOURCE_DIR}/config/icons/icon.icns)
set(plist ${PROJECT_BINARY_DIR}/bundle_parts/Info.plist)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Info.plist.in ${plist} @ONLY)

# Ad hoc, which is enough for notifications and the login item on the Mac that built it.
if(APPLE)
    set(sign COMMAND codesign --force --sign - ${bundle})
endif()

add_custom_command(
    OUTPUT ${executable}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundle}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}/Contents/MacOS ${bundle}/Contents/Resources
    COMMAND ${CMAKE_COMMAND} -E copy ${plist} ${bundle}/Contents
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${bundle}/Contents/Resources
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Tolvan> ${executable}
    ${sign}
    DEPENDS Tolvan ${icon} ${plist}
    VERBATIM)
add_custom_target(bundle ALL DEPENDS ${executable})

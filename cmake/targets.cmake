include(GoogleTest)

# tolvan_library(<name> SOURCES ... LINKS ...): one folder of the application.
function(tolvan_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tolvan_program(<name> SOURCES ... LINKS ...)
function(tolvan_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# link_frameworks(<library> <framework>...): on a Mac. A class can be found by name only if its framework is linked.
function(link_frameworks library)
    if(APPLE)
        list(TRANSFORM ARGN PREPEND "-framework " OUTPUT_VARIABLE frameworks)
        target_link_libraries(${library} PUBLIC ${frameworks})
    endif()
endfunction()

# What the sanitizer builds make: the native tests, without the application itself.
add_custom_target(native_tests)

# tolvan_test(<name> SOURCES ... LINKS ...): CTest gives each case a process of its own, so every case meets the
# process-wide state (set-once values, the environment, the clock) as a fresh start does.
function(tolvan_test name)
    tolvan_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    add_dependencies(native_tests ${name})
endfunction()

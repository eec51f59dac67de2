find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BROTLI_ENCODER REQUIRED IMPORTED_TARGET libbrotlienc)
find_program(NODE node REQUIRED)

if(TOLVAN_FOR_MAC)
    # The bundle goes to Macs that have no Homebrew, so the decoder is linked into it.
    block()
        list(PREPEND CMAKE_FIND_LIBRARY_SUFFIXES .a)
        pkg_check_modules(BROTLI_DECODER REQUIRED IMPORTED_TARGET libbrotlidec libbrotlicommon)
    endblock()
else()
    pkg_check_modules(BROTLI_DECODER REQUIRED IMPORTED_TARGET libbrotlidec)
    # The copy that the web view loads, so the process holds one ICU.
    pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
    find_package(GTest REQUIRED)
endif()

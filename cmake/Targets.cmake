include(GoogleTest)

set(CORVANTIS_COMMON_HEADERS
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h>)

function(corvantis_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# corvantis_layer(<folder> [PUBLIC|PRIVATE <library>...]...)
# A static library of everything in the folder, named after it: platform/sdl becomes platform_sdl.
function(corvantis_layer folder)
    string(REPLACE "/" "_" name ${folder})
    corvantis_glob_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} PRIVATE ${CORVANTIS_COMMON_HEADERS})
endfunction()

# corvantis_tests(<folder> LINK <library>...)
# A test program of everything in the folder. Tests of a suite named "...Timing" measure processor time, and so
# each runs alone.
function(corvantis_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK")
    string(REPLACE "/" "_" name ${folder}_tests)
    corvantis_glob_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_main ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${CORVANTIS_COMMON_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-*Timing.*")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "*Timing.*"
                         PROPERTIES RUN_SERIAL TRUE)
endfunction()

add_custom_target(fuzzers)

# corvantis_fuzzer(<folder> COVER <pattern under src/>... LINK <library>...)
# A libFuzzer program of everything in the folder, which also holds its seeds/ and maybe a dictionary.txt:
# fuzz/story becomes story_fuzzer. The COVER sources are compiled into it once more, with coverage, so that the layers
# themselves pay nothing for it. Without the address sanitizer the folder is only compiled, to keep it checked.
function(corvantis_fuzzer folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "COVER;LINK")
    cmake_path(GET folder FILENAME subject)
    set(name ${subject}_fuzzer)
    corvantis_glob_sources(sources ${folder})
    if(CORVANTIS_SANITIZERS MATCHES "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        list(TRANSFORM ARG_COVER PREPEND "${PROJECT_SOURCE_DIR}/src/")
        file(GLOB_RECURSE covered CONFIGURE_DEPENDS ${ARG_COVER})
        add_executable(${name} EXCLUDE_FROM_ALL ${sources} ${covered})
        target_compile_options(${name} PRIVATE -O1 -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    else()
        add_library(${name} OBJECT ${sources})
    endif()
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()

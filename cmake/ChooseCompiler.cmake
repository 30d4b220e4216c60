# The system's default compiler may be one that Options.cmake refuses, so prefer Clang when none is named.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CORVANTIS_CLANG NAMES clang++-19 clang++)
    if(CORVANTIS_CLANG)
        set(CMAKE_CXX_COMPILER "${CORVANTIS_CLANG}")
    endif()
endif()

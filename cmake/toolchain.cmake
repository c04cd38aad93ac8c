# The compiler, its flags and where the programs go.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Romp needs clang 19 or newer: g++ 12 miscompiles its coroutines. "
                        "Configure with a preset, as in: cmake --preset dev")
endif()

option(ROMP_SANITIZE "Build with ASan and UBSan, and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

add_compile_options(
    -pthread -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
    # Options and templates are aggregates that give only what differs from the default.
    -Wno-missing-field-initializers
    # The standard library of Debian 12 trips this warning itself, inside std::stable_sort.
    -Wno-deprecated-declarations
    # The same seed must replay the same match whatever the optimiser does.
    -ffp-contract=off
    -ffunction-sections -fdata-sections)
add_link_options(-pthread -fuse-ld=lld-19 LINKER:--as-needed LINKER:--gc-sections)

if(ROMP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# How Romp's libraries and programs are declared. A folder's sources are found, not listed.

add_library(romp_common INTERFACE)
target_include_directories(romp_common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(romp_common INTERFACE Boost::headers fmt::fmt glm::glm)

# One precompiled header serves every target. It holds no header of ours, so editing never invalidates it.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "")
add_library(romp_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
target_link_libraries(romp_pch PRIVATE romp_common)
target_precompile_headers(romp_pch PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target its sources (files, or folders searched for .cpp files) and its libraries.
function(romp_fill_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXCEPT;PUBLIC;PRIVATE")
    foreach(source IN LISTS arg_SOURCES)
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
            file(GLOB_RECURSE source CONFIGURE_DEPENDS "${source}/*.cpp")
            foreach(folder IN LISTS arg_EXCEPT)
                list(FILTER source EXCLUDE REGEX "/${folder}(/|$)")
            endforeach()
        endif()
        target_sources(${target} PRIVATE ${source})
    endforeach()
    target_link_libraries(${target} PUBLIC romp_common ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM romp_pch)
endfunction()

# romp_library(name SOURCES ... [EXCEPT sub-folders or files] [PUBLIC ...] [PRIVATE ...])
function(romp_library name)
    add_library(${name} STATIC)
    romp_fill_target(${name} ${ARGN})
endfunction()

# romp_program(name SOURCES ... [PRIVATE ...])
function(romp_program name)
    add_executable(${name})
    if(ROMP_SANITIZE)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tools/known_leaks.cpp")
    endif()
    romp_fill_target(${name} ${ARGN})
endfunction()

# Precompiled common headers for builds without a compiler cache (the release preset: CI and a
# new user's first scripts/run). Off in the dev preset, whose builds go through ccache, which
# does not reuse objects built against a precompiled header without extra sloppiness settings.
option(RHYTHM_PCH "Precompile the heavy headers most files include" OFF)
set(RHYTHM_PCH_HEADERS <algorithm> <functional> <map> <memory> <string> <string_view>
    <unordered_map> <vector> <spdlog/spdlog.h>)

# rhythm_library(NAME DEPS ...): a static library of every .cpp below the calling folder.
function(rhythm_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC RHYTHM_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(RHYTHM_PCH)
    target_precompile_headers(${name} PRIVATE ${RHYTHM_PCH_HEADERS})
  endif()
endfunction()

# rhythm_test(NAME DEPS ...): one gtest program of every .cpp in the calling folder.
function(rhythm_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    RHYTHM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RHYTHM_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(RHYTHM_PCH)
    target_precompile_headers(${name} PRIVATE ${RHYTHM_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# rhythm_bench(NAME DEPS ...): one Google Benchmark program of every .cpp in the calling folder.
function(rhythm_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()

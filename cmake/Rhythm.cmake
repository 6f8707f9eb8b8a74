# Precompiled common headers for builds without a compiler cache (the release preset: CI and a
# new user's first scripts/run). Off in the dev preset, whose builds go through ccache, which
# does not reuse objects built against a precompiled header without extra sloppiness settings.
option(RHYTHM_PCH "Precompile the heavy headers most files include" OFF)
set(RHYTHM_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <vector> <nlohmann/json.hpp> <spdlog/spdlog.h>)

if(RHYTHM_PCH)
  # Compiled once each and reused by every library (rhythm_pch) and every test (rhythm_test_pch):
  # a header per target would cost about as much as it saves. GCC takes a precompiled header
  # only where the macros it looked at are defined alike, and SDL's flags bring _REENTRANT
  # (a no-op beside _GNU_SOURCE), so every target gets it.
  add_compile_definitions(_REENTRANT)
  file(WRITE ${PROJECT_BINARY_DIR}/rhythm_pch.cpp "")
  add_library(rhythm_pch OBJECT ${PROJECT_BINARY_DIR}/rhythm_pch.cpp)
  target_link_libraries(rhythm_pch PRIVATE nlohmann_json::nlohmann_json spdlog::spdlog)
  target_precompile_headers(rhythm_pch PRIVATE ${RHYTHM_PCH_HEADERS})
  add_library(rhythm_test_pch OBJECT ${PROJECT_BINARY_DIR}/rhythm_pch.cpp)
  target_link_libraries(rhythm_test_pch PRIVATE nlohmann_json::nlohmann_json spdlog::spdlog
    GTest::gtest GTest::gmock)
  target_precompile_headers(rhythm_test_pch PRIVATE ${RHYTHM_PCH_HEADERS} <gtest/gtest.h>
    <gmock/gmock.h>)
endif()

# rhythm_library(NAME DEPS ...): a static library of every .cpp below the calling folder.
function(rhythm_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC RHYTHM_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(RHYTHM_PCH)
    target_precompile_headers(${name} REUSE_FROM rhythm_pch)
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
    target_precompile_headers(${name} REUSE_FROM rhythm_test_pch)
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

# Adds every source below `folder` to `target`, so that a new file needs no change here.
# A main.cpp belongs to its program and is left out.
function(vaxo_add_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the standard headers that nearly every file uses, and any further ones given.
function(vaxo_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <tl/expected.hpp>
    ${ARGN})
endfunction()

# For code whose speed decides how long the tests take.
function(vaxo_optimise_in_debug target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

# Precompiles those of our own headers, given from src/, that most of the target's files use. The
# debug builds go without: they notice a missing include, and rebuild less when a header changes.
function(vaxo_precompile_in_release target)
  foreach(header ${ARGN})
    target_precompile_headers(${target} PRIVATE
      $<$<CONFIG:Release>:${PROJECT_SOURCE_DIR}/src/${header}>)
  endforeach()
endfunction()

# For code that only calls the game, where optimising would cost more time than it saves.
function(vaxo_never_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

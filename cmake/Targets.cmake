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

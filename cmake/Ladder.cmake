# SPDX-License-Identifier: MIT
# The ladder of src/ as libraries: one static library a rung (a folder, or
# each folder of a rung whose folders stand side by side), linking only the
# rungs below it. Its sources are globbed from the folder, so a new .cpp
# file joins its rung by being there.
#
# A static library is never linked by itself, so the program alone would
# not notice a call that climbs: another object may already have pulled
# the callee in. pp_rung_probe links the whole of one rung's library (every
# object of it) into a small program with the rungs below it and nothing
# else: a call into a rung above, or into a folder beside it, is then an
# undefined reference and the build fails.

# pp_rung(NAME FOLDER BELOW rung...): the target is pp_NAME ("help" alone
# is a name CMake keeps for itself).
function(pp_rung name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "BELOW")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM arg_BELOW PREPEND pp_)
  add_library(pp_${name} STATIC ${sources})
  target_link_libraries(pp_${name} PUBLIC ${arg_BELOW})
endfunction()

# pp_rung_probe(NAME MAIN_SOURCE): the link of rung NAME alone.
function(pp_rung_probe name main)
  add_executable(pp_${name}_links ${main})
  target_link_libraries(pp_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,pp_${name}>")
endfunction()

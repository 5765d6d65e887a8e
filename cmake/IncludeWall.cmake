# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Seravin II developers
# Licensed under the GNU General Public License, version 3 or later; see COPYING.
# The wall between the layers of src/: a file may include headers of its own layer and of the layers
# below it, never of a layer above. Configuring stops at the first include that crosses the wall upward,
# naming the file and the include.
#
# As a script it checks one file, for the test that proves the wall holds:
#   cmake -DWALL_FILE=<file> -DWALL_LAYER=<name> -DWALL_ALLOWED=<folder,folder...> -P IncludeWall.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST), also when run as a script

# Stops the configuration when one of FILES includes a header of a folder that is not ALLOWED.
function(seravin_include_wall layer)
  cmake_parse_arguments(WALL "" "" "FILES;ALLOWED" ${ARGN})
  string(REPLACE ";" ", " allowed_text "${WALL_ALLOWED}")
  foreach(file ${WALL_FILES})
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      # An edited file is checked again at the next build.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      if(NOT line MATCHES "\"([a-z]+)/([a-z]+/)?[^\"]*\"")
        continue()
      endif()
      set(folder ${CMAKE_MATCH_1})
      # The board's rules are a layer of their own below the board.
      if(folder STREQUAL "board" AND CMAKE_MATCH_2 STREQUAL "rules/")
        set(folder board/rules)
      endif()
      if(NOT folder IN_LIST WALL_ALLOWED)
        string(STRIP "${line}" line)
        message(FATAL_ERROR "${file}: the ${layer} layer includes a header of a higher layer: ${line} "
                            "(it may include ${allowed_text})")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED WALL_FILE)
  string(REPLACE "," ";" allowed "${WALL_ALLOWED}")
  seravin_include_wall(${WALL_LAYER} FILES ${WALL_FILE} ALLOWED ${allowed})
endif()

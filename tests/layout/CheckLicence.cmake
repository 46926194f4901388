# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source of the project names its licence in one of its
# first lines, as "SPDX-License-Identifier: GPL-3.0-or-later". The recorded
# captures under tests/data keep their own licences and are left out.
# Run as: cmake -DROOT=<source dir> -P CheckLicence.cmake
cmake_minimum_required(VERSION 3.21)

set(patterns "")
foreach(folder app modem position tools tests bench cmake)
  list(APPEND patterns "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h"
                       "${ROOT}/${folder}/*.sh" "${ROOT}/${folder}/*.cmake"
                       "${ROOT}/${folder}/CMakeLists.txt")
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${patterns})
file(GLOB scripts LIST_DIRECTORIES false "${ROOT}/scripts/*")
list(APPEND sources ${scripts} "${ROOT}/CMakeLists.txt")

set(missing "")
foreach(source IN LISTS sources)
  if(source MATCHES "^${ROOT}/tests/data/")
    continue()
  endif()
  file(STRINGS "${source}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3.0-or-later")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    list(APPEND missing "${name}")
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "These sources do not name their licence in their first lines; "
                      "add \"SPDX-License-Identifier: GPL-3.0-or-later\" as a comment:\n  ${lines}")
endif()

# The integrator's state checkpoints, its rate-checked Newton convergence test and its request
# for a fresh Jacobian read and write CVODE's memory records behind the opaque pointer, whose
# layout is known only for the SUNDIALS versions listed here (each checked field by field
# against the library's public getters). Any other version is refused at configuration, so that
# no run finds it out at its start.
#
# As a script (cmake -DSUNDIALS_VERSION=<version> -P SundialsLayout.cmake) it checks that version
# alone, for the test that shows the refusal.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.18)
endif()

set(CALDORYNE_SUNDIALS_CHECKED_LAYOUTS 6.4)

function(caldoryne_require_checked_sundials_layout version)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" majorMinor "${version}")
  if(NOT majorMinor OR NOT majorMinor IN_LIST CALDORYNE_SUNDIALS_CHECKED_LAYOUTS)
    if("${version}" STREQUAL "")
      set(version "of unknown version")
    endif()
    string(REPLACE ";" ", " needed "${CALDORYNE_SUNDIALS_CHECKED_LAYOUTS}")
    message(FATAL_ERROR "SUNDIALS ${version} found, but SUNDIALS ${needed} (any patch release) is needed: "
      "the CVODE integrator's state checkpoints and Newton convergence test use its memory records, "
      "whose layout has been checked for ${needed} only. Point SUNDIALS_DIR to a SUNDIALS ${needed} installation.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  caldoryne_require_checked_sundials_layout("${SUNDIALS_VERSION}")
  message("SUNDIALS ${SUNDIALS_VERSION}: memory layout checked.")
endif()

# Test of the configuration's SUNDIALS check: runs cmake/SundialsLayout.cmake as a script for
# versions whose memory layout has been checked (they pass) and for others (each refused with a
# message naming the version found and the one needed).
#   -DSCRIPT=<SundialsLayout.cmake>
cmake_minimum_required(VERSION 3.18)

set(failed FALSE)
foreach(case "6.4.0;PASS" "6.4.1;PASS" "6.5.0;REFUSE" "6.3.0;REFUSE" "7.1.1;REFUSE" "5.8.0;REFUSE"
             "6.40.0;REFUSE" "16.4.0;REFUSE" ";REFUSE")
  list(GET case 0 version)
  list(GET case 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSUNDIALS_VERSION=${version} -P ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "PASS")
    if(NOT rc EQUAL 0)
      message("SUNDIALS ${version} is refused although its layout is checked:\n${err}")
      set(failed TRUE)
    endif()
    continue()
  endif()
  set(found "${version}")
  if(found STREQUAL "")
    set(found "of unknown version")
  endif()
  string(REGEX REPLACE "[ \n]+" " " text "${err}")
  if(rc EQUAL 0)
    message("SUNDIALS '${version}' passes the check although its layout has not been checked")
    set(failed TRUE)
  elseif(NOT text MATCHES "SUNDIALS ${found} found, but SUNDIALS 6\\.4 \\(any patch release\\) is needed")
    message("the refusal of SUNDIALS '${version}' does not name the version found and the one needed:\n${err}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the SUNDIALS layout check does not refuse as it should")
endif()

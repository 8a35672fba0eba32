# The lock of the user database folder as the command line meets it: another program holding it
# is waited for with a line on stderr that says so; a file system that refuses locks (flock
# failing with ENOLCK, played by a preloaded library) gets the changes written without the lock
# after a warning with the reason, as the project files are.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<a project that adds a user material> -DREFUSE=<flock refusing library>
#   -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/held")
set(failed FALSE)

# another program holds the lock for a second: the tool says what it waits for, then writes
set(lock "${WORKDIR}/held/db.lock")
execute_process(COMMAND sh -c "flock --no-fork --exclusive '${lock}' sleep 1 >/dev/null 2>&1 & echo $!"
  OUTPUT_VARIABLE holder OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(i RANGE 500)
  execute_process(COMMAND flock --nonblock --shared "${lock}" true RESULT_VARIABLE free)
  if(NOT free EQUAL 0)
    break()
  endif()
  execute_process(COMMAND sleep 0.01)
endforeach()
execute_process(COMMAND "${TOOL}" "--user-db=${WORKDIR}/held" check "${PROJECT}"
  TIMEOUT 100 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "Waiting for another Caldoryne window or program that holds the lock of the user database '[^']*held/db.lock' \\(at most 30 s\\)"
    OR NOT out MATCHES "User database updated")
  message("check while another program held the lock: exit ${rc}\n${out}${err}")
  set(failed TRUE)
endif()

# a file system that refuses locks
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_PRELOAD=${REFUSE}" "ASAN_OPTIONS=verify_asan_link_order=0"
    "${TOOL}" "--user-db=${WORKDIR}/refused" check "${PROJECT}"
  TIMEOUT 100 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0
    OR NOT "${out}${err}" MATCHES "Cannot lock '[^']*refused/db.lock' against other windows writing the user database at the same time: No locks available; the user database is written without the lock"
    OR NOT out MATCHES "User database updated" OR NOT EXISTS "${WORKDIR}/refused/db_materials.xml")
  message("check on a file system that refuses locks: exit ${rc}\n${out}${err}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "user database lock")
endif()

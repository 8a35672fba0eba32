# The command line's project writer takes the lock every writer of a project file takes: while
# another program holds it, roundtrip waits; a holder that does not end makes it fail with the
# reason and the file as it was.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project to read> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
set(target "${WORKDIR}/p.rmxml")
file(WRITE "${target}" "the window's project\n")
set(failed FALSE)

# Starts flock(1) in the background without a fork (its process is the holder) and waits until
# it holds the lock; the holder's process id in the variable pid.
function(start_holder command)
  execute_process(COMMAND sh -c "flock --no-fork --exclusive '${target}' sh -c '${command}' >/dev/null 2>&1 & echo $!"
    OUTPUT_VARIABLE holder OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(i RANGE 500)
    execute_process(COMMAND flock --nonblock --shared "${target}" true RESULT_VARIABLE free)
    if(NOT free EQUAL 0)
      set(pid ${holder} PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND sleep 0.02)
  endforeach()
  message(FATAL_ERROR "the holder did not take the lock")
endfunction()

# a holder that ends after two seconds: the writer waits and writes after it
start_holder("sleep 2; touch ${WORKDIR}/released")
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb roundtrip "${PROJECT}" "${target}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${target}" content LIMIT 200)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORKDIR}/released" OR NOT content MATCHES "RoomModelProject")
  message("roundtrip while another program held the lock for 2 s: exit ${rc} (written before the "
    "holder had finished, or not at all)\n${out}${err}")
  set(failed TRUE)
endif()

# a holder that does not end: the write fails after a while, the file stays
file(WRITE "${target}" "the window's project\n")
start_holder("exec sleep 120")
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb roundtrip "${PROJECT}" "${target}"
  TIMEOUT 100 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND kill ${pid})
file(READ "${target}" content)
if(NOT rc EQUAL 1 OR NOT content STREQUAL "the window's project\n"
    OR NOT "${out}${err}" MATCHES "Error writing project file '[^']*p.rmxml': '[^']*p.rmxml' is in use: another program holds its lock")
  message("roundtrip while another program held the lock: exit ${rc}, file now:\n${content}\n${out}${err}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "project lock")
endif()

# A file system that keeps no permissions (FAT through FUSE, a share that refuses chmod; played by
# a preloaded library that fails every chmod with ERROR): every write over an earlier file goes
# on, the second of each: roundtrip onto an existing project, a run's result files, export-zone
# into a folder of an earlier export, climate-convert onto an earlier conversion. The earlier
# files are made private (0600) between the two: a file written over them has the mode the file
# system gives a new file, which shows that the permissions were asked for and refused.
#   -DTOOL=<caldoryne-cli> -DCONVERT=<climate-convert> -DPROJECT=<a short project> -DEPW=<an EPW file>
#   -DREFUSE=<chmod refusing library> -DERROR=<ENOSYS|EPERM|ENOTSUP> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
set(env ${CMAKE_COMMAND} -E env "LD_PRELOAD=${REFUSE}" "ASAN_OPTIONS=verify_asan_link_order=0"
  "CALDORYNE_TEST_CHMOD_ERROR=${ERROR}")
set(user "--user-db=${WORKDIR}/userdb")
set(commands roundtrip run export-zone climate-convert)
set(roundtrip "${TOOL}" ${user} roundtrip "${PROJECT}" "${WORKDIR}/p.rmxml")
set(run "${TOOL}" ${user} run "${WORKDIR}/p.rmxml")
set(export-zone "${TOOL}" ${user} export-zone "${WORKDIR}/p.rmxml" "${WORKDIR}/zone")
set(climate-convert "${CONVERT}" "${EPW}" "${WORKDIR}/climate.c6b")
set(kept_roundtrip p.rmxml)
set(kept_run p/results/states.tsv p/results/RoomTemperature.ccd)
set(kept_export-zone zone/p.xml)
set(kept_climate-convert climate.c6b)
set(failed FALSE)

foreach(pass 1 2)
  foreach(c IN LISTS commands)
    execute_process(COMMAND ${env} ${${c}} TIMEOUT 300 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message("${c}, pass ${pass} (chmod fails with ${ERROR}): exit ${rc}\n${out}${err}")
      set(failed TRUE)
    endif()
    foreach(f IN LISTS kept_${c})
      if(NOT EXISTS "${WORKDIR}/${f}")
        message("${c}, pass ${pass}: '${f}' was not written")
        set(failed TRUE)
      elseif(pass EQUAL 1)
        execute_process(COMMAND chmod 600 "${WORKDIR}/${f}")
      endif()
    endforeach()
  endforeach()
endforeach()

# the files written over private ones did not become private: the permissions were refused
foreach(f p.rmxml p/results/states.tsv climate.c6b)
  execute_process(COMMAND stat -c %a "${WORKDIR}/${f}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(mode STREQUAL "600")
    message("'${f}' kept the mode 600 of the file it replaced: the permissions were not refused")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "writes on a file system that keeps no permissions")
endif()

# The seeds the stress tool plays: a range plays each of its seeds; a part that is no seed or range
# is refused at once, before any round (it would otherwise play seed 0 and say nothing).
# Arguments: TOOL, WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
foreach(bad "4-x" "x" "5-4" "1-2-3")
  execute_process(COMMAND ${TOOL} --seeds "1,${bad}" --rounds 1 --workers 2 --dir ${WORK_DIR}/bad
    RESULT_VARIABLE res OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT res EQUAL 2 OR NOT err MATCHES "--seeds: '${bad}' is no seed nor range")
    message(FATAL_ERROR "--seeds 1,${bad} was not refused (${res}):\n${out}${err}")
  endif()
  if(EXISTS ${WORK_DIR}/bad)
    message(FATAL_ERROR "--seeds 1,${bad} started rounds")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} --seeds "7-8" --rounds 1 --workers 2 --no-hand-edits --dir ${WORK_DIR}/range
  RESULT_VARIABLE res OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT res EQUAL 0)
  message(FATAL_ERROR "--seeds 7-8 failed (${res}):\n${out}${err}")
endif()
file(GLOB played RELATIVE ${WORK_DIR}/range ${WORK_DIR}/range/seed-*)
list(SORT played)
if(NOT played STREQUAL "seed-7;seed-8")
  message(FATAL_ERROR "--seeds 7-8 played ${played}, not the seeds 7 and 8")
endif()

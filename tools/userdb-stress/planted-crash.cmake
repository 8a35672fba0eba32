# The stress tool tells a worker that ends by itself: it fails on a crash planted in one worker.
# Arguments: TOOL, WORK_DIR, KIND (throw, segv, exit).
execute_process(COMMAND ${TOOL} --seeds 1 --rounds 2 --workers 3 --dir ${WORK_DIR} --plant-crash s1r2w1:${KIND}
  RESULT_VARIABLE res OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(res EQUAL 0)
  message(FATAL_ERROR "userdb-stress passed with a crash planted (${KIND}):\n${out}")
endif()
if(NOT out MATCHES "FINDING: s1r2w1 (crashed|ended with)")
  message(FATAL_ERROR "userdb-stress failed (${res}) without naming the planted crash (${KIND}):\n${out}${err}")
endif()
if(out MATCHES "FINDING: s1r[12]w[02]")
  message(FATAL_ERROR "userdb-stress named a worker without a planted crash (${KIND}):\n${out}")
endif()

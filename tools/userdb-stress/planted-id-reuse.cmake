# The stress tool tells an id given to another item: with every new entry taking the lowest free id
# (one a removal freed included), a construction type of another worker's material comes to name
# another material, and the tool fails saying so.
# Arguments: TOOL, WORK_DIR.
execute_process(COMMAND ${TOOL} --seeds 1-6 --rounds 5 --workers 5 --no-hand-edits --plant-id-reuse --dir ${WORK_DIR}
  RESULT_VARIABLE res OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(res EQUAL 0)
  message(FATAL_ERROR "userdb-stress passed with ids given anew:\n${out}")
endif()
if(NOT out MATCHES "FINDING: seed [0-9]+ round [0-9]+: (layer [0-9]+ of construction type '[^']*' was made of|construction type '[^']*' \\([^)]*\\) is missing, there as)")
  message(FATAL_ERROR "userdb-stress failed (${res}) without naming a construction type whose material changed:\n${out}${err}")
endif()

# The stress tool refuses to play without the built-in databases beside it: a message, no hang.
# Arguments: TOOL, WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/bin)
file(COPY ${TOOL} DESTINATION ${WORK_DIR}/bin)
get_filename_component(name ${TOOL} NAME)
execute_process(COMMAND ${WORK_DIR}/bin/${name} --seeds 1 --rounds 1 --workers 2 --dir ${WORK_DIR}/work
  RESULT_VARIABLE res OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(res EQUAL 0)
  message(FATAL_ERROR "userdb-stress played without its resources folder:\n${out}${err}")
endif()
if(NOT err MATCHES "no built-in materials in '.*/bin/resources/db_materials.xml'.*\"resources\"")
  message(FATAL_ERROR "userdb-stress failed (${res}) without saying that the resources are missing:\n${out}${err}")
endif()
if(EXISTS ${WORK_DIR}/work)
  message(FATAL_ERROR "userdb-stress started rounds without its resources folder")
endif()

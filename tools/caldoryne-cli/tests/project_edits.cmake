# Helpers of the command-line tests that edit a project: include() after setting TOOL, WORKDIR,
# PROJECT and `original` (the project's text).

function(run_tool out rc)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${WORKDIR}"
    RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
  set(${rc} "${code}" PARENT_SCOPE)
endfunction()

# the project with pairs of a text to replace (its first occurrence) and its replacement,
# written to WORKDIR/name/project.rmxml
function(write_edited name)
  set(content "${original}")
  set(edits ${ARGN})
  while(edits)
    list(POP_FRONT edits from to)
    string(FIND "${content}" "${from}" pos)
    if(pos EQUAL -1)
      message(FATAL_ERROR "${name}: '${from}' not in ${PROJECT}")
    endif()
    string(LENGTH "${from}" length)
    string(SUBSTRING "${content}" 0 ${pos} head)
    math(EXPR rest "${pos} + ${length}")
    string(SUBSTRING "${content}" ${rest} -1 tail)
    set(content "${head}${to}${tail}")
  endwhile()
  set(dir "${WORKDIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/project.rmxml" "${content}")
endfunction()

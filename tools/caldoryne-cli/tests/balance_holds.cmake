# Runs a project and checks the room air's balance it reports: the printed summary, the run's log
# and its summary file name the residual, and no balance exceeds its tolerance. A project the run
# refuses before it starts (a value out of range, a missing climate) has no balance; a project that
# must run (-DMUST_RUN=ON, the bundled examples) fails then.
#   -DTOOL=<exe> -DPROJECT=<file> -DWORKDIR=<dir> [-DMUST_RUN=ON]
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${TOOL}" "--user-db=${WORKDIR}/userdb" run "${PROJECT}" "--output=${WORKDIR}/run" --no-results
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "0")
  if(NOT MUST_RUN AND "${out}${err}" MATCHES "Simulation not started|Error during solver initialization")
    message("'${PROJECT}' is refused before the run starts: no balance to check.")
    return()
  endif()
  message(FATAL_ERROR "run of '${PROJECT}' failed (exit code ${rc}):\n${out}${err}")
endif()
if(NOT out MATCHES "Energy balance residual +-?[0-9.]+ kWh \\(-?[0-9.]+ % of gains and losses, tolerance [0-9.]+ kWh\\)")
  message(FATAL_ERROR "the summary of '${PROJECT}' names no energy balance residual:\n${out}")
endif()
if("${out}${err}" MATCHES "does not close")
  message(FATAL_ERROR "a balance of '${PROJECT}' exceeds its tolerance:\n${out}${err}")
endif()
file(READ "${WORKDIR}/run/log/screenlog.txt" log)
if(NOT log MATCHES "Energy balance of the room air: residual")
  message(FATAL_ERROR "the log of '${PROJECT}' names no energy balance residual")
endif()
if(log MATCHES "Moisture balance enabled" AND NOT log MATCHES "Vapour balance of the room air: residual")
  message(FATAL_ERROR "the log of '${PROJECT}' names no vapour balance residual")
endif()
file(READ "${WORKDIR}/run/log/summary.txt" summary)
if(NOT summary MATCHES "EnergyBalanceResidualKWh=[-0-9.e]+\nEnergyBalanceToleranceKWh=[0-9.e]+")
  message(FATAL_ERROR "the run summary of '${PROJECT}' names no energy balance residual:\n${summary}")
endif()
message("${out}")

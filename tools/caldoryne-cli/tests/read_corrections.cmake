# The reader corrects some out-of-range values of the mechanical ventilation as stored files
# rely on; `check` tells each correction as a warning naming file, value and value taken, and
# a value the reader keeps is met by the range check instead; parts of the embedded items it
# does not read are told alike. Each case edits one element of
# the project, runs `check` and compares exit code, warning and problem.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project file> -DWORKDIR=<dir>
set(failures 0)
file(READ "${PROJECT}" original)
# the tool runs in WORKDIR: it must exist before the first call
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

function(fail text)
  message("${text}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

# name, element, value written, exit code, text that must be in the output ("" for none),
# text that must not be in it
function(correction_case name element value rc wanted unwanted)
  set(from "<${element}>")
  string(REGEX MATCH "<${element}>[^<]*</${element}>" old "${original}")
  if(old STREQUAL "")
    message(FATAL_ERROR "${name}: no element ${element} in ${PROJECT}")
  endif()
  string(REPLACE "${old}" "<${element}>${value}</${element}>" content "${original}")
  set(dir "${WORKDIR}/${name}")
  file(WRITE "${dir}/project.rmxml" "${content}")
  execute_process(COMMAND "${TOOL}" --user-db=${dir}/userdb check "${dir}/project.rmxml"
    WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  if(NOT code EQUAL rc)
    fail("${name}: exit code ${code}, expected ${rc}:\n${out}")
  endif()
  if(NOT wanted STREQUAL "")
    string(FIND "${out}" "${wanted}" pos)
    if(pos EQUAL -1)
      fail("${name}: '${wanted}' not in the output:\n${out}")
    endif()
  endif()
  string(FIND "${out}" "${unwanted}" pos)
  if(NOT pos EQUAL -1)
    fail("${name}: '${unwanted}' in the output:\n${out}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

set(model "of the mechanical ventilation model 'Air handling unit'")
set(warning "Warning: file '${WORKDIR}")
# corrected and told: the value read runs as the value taken
correction_case(supply_below_absolute_zero SupplyTemperature -300 0
  "${warning}/supply_below_absolute_zero/project.rmxml': Supply temperature 'SupplyTemperature' ${model} is -300 C, below absolute zero (-273.15 C): read as -100 C."
  "problem")
correction_case(negative_supply_flow MaxSupplyFlowRate -3 0
  "${warning}/negative_supply_flow/project.rmxml': Maximum supply flow rate 'MaxSupplyFlowRate' ${model} is -3 m3/h, negative: read as 0.1 m3/h."
  "problem")
correction_case(efficiency_above_one HeatRecoveryEfficiency 1.5 0
  "${warning}/efficiency_above_one/project.rmxml': Heat recovery efficiency 'HeatRecoveryEfficiency' ${model} is 1.5, outside 0 to 1: read as 1."
  "problem")
correction_case(efficiency_below_zero HeatRecoveryEfficiency -0.2 0
  "Heat recovery efficiency 'HeatRecoveryEfficiency' ${model} is -0.2, outside 0 to 1: read as 0." "problem")
# kept as read: no warning; outside the range it is a problem of the check
correction_case(supply_at_absolute_zero SupplyTemperature -273.15 1
  "Supply temperature 'SupplyTemperature' of mechanical ventilation model 'Air handling unit' is -273.15 but must be between -100 and 200!"
  "Warning")
correction_case(supply_cold SupplyTemperature -200 1
  "Supply temperature 'SupplyTemperature' of mechanical ventilation model 'Air handling unit' is -200 but must be between -100 and 200!"
  "Warning")
correction_case(no_supply_flow MaxSupplyFlowRate 0 0 "Result: OK" "Warning")
correction_case(full_efficiency HeatRecoveryEfficiency 1 0 "Result: OK" "Warning")
correction_case(no_efficiency HeatRecoveryEfficiency 0 0 "Result: OK" "Warning")

# an occupancy time that is no time of day ran as midnight: told, with the value taken
set(natural "of the natural ventilation model 'Infiltration'")
set(noTime "no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as 00:00:00.")
correction_case(occupancy_hour_25 OccupancyStartTime 25:00:00 0
  "${warning}/occupancy_hour_25/project.rmxml': Occupancy start time 'OccupancyStartTime' ${natural} is '25:00:00', ${noTime}"
  "problem")
correction_case(occupancy_in_words OccupancyEndTime "6 Uhr" 0
  "${warning}/occupancy_in_words/project.rmxml': Occupancy end time 'OccupancyEndTime' ${natural} is '6 Uhr', ${noTime}"
  "problem")
correction_case(occupancy_time OccupancyStartTime 07:30:00 0 "Result: OK" "Warning")

# the run tells the correction as well, and runs the value taken
set(dir "${WORKDIR}/supply_below_absolute_zero")
execute_process(COMMAND "${TOOL}" --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run --no-results
  WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
string(FIND "${out}" "File '${dir}/project.rmxml': Supply temperature 'SupplyTemperature' ${model} is -300 C, below absolute zero (-273.15 C): read as -100 C." pos)
if(NOT code EQUAL 0 OR pos EQUAL -1)
  fail("run: exit code ${code}, expected 0 with the correction told:\n${out}")
endif()

# parts of the embedded database items a newer version writes: check and run tell each with its
# line, and that a Save leaves it out; the project runs with what this version reads
string(REPLACE "lambda=\"2.3\" rho=\"2400\"" "lambda=\"2.3\" lambdaDry=\"2.1\" rho=\"2400\"" newer "${original}")
string(REPLACE "</ShadingTypes>" "</ShadingTypes><Glazings/>" newer "${newer}")
string(FIND "${newer}" "lambdaDry" at)
string(SUBSTRING "${newer}" 0 ${at} before)
string(REGEX MATCHALL "\n" breaks "${before}")
list(LENGTH breaks materialLine)
math(EXPR materialLine "${materialLine} + 1")
string(FIND "${newer}" "<Glazings/>" at)
string(SUBSTRING "${newer}" 0 ${at} before)
string(REGEX MATCHALL "\n" breaks "${before}")
list(LENGTH breaks tableLine)
math(EXPR tableLine "${tableLine} + 1")
set(dir "${WORKDIR}/newer_items")
file(WRITE "${dir}/project.rmxml" "${newer}")
execute_process(COMMAND "${TOOL}" --user-db=${dir}/userdb check "${dir}/project.rmxml"
  WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
foreach(wanted
    "${warning}/newer_items/project.rmxml': not read, a Save leaves it out: line ${materialLine}: the element 'Material' has the unknown attribute 'lambdaDry'"
    "${warning}/newer_items/project.rmxml': not read, a Save leaves it out: line ${tableLine}: the unknown table 'Glazings'"
    "Result: OK")
  string(FIND "${out}" "${wanted}" pos)
  if(NOT code EQUAL 0 OR pos EQUAL -1)
    fail("newer_items check: exit code ${code}, expected 0 with '${wanted}':\n${out}")
  endif()
endforeach()
execute_process(COMMAND "${TOOL}" --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run --no-results
  WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
string(FIND "${out}" "File '${dir}/project.rmxml': not read, the run does not use it: line ${tableLine}: the unknown table 'Glazings'" pos)
if(NOT code EQUAL 0 OR pos EQUAL -1)
  fail("newer_items run: exit code ${code}, expected 0 with the unknown table told:\n${out}")
endif()

execute_process(COMMAND "${TOOL}" --user-db=${dir}/userdb roundtrip "${dir}/project.rmxml" "${dir}/copy.rmxml"
  WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
string(FIND "${out}" "${warning}/newer_items/project.rmxml': not read, the copy leaves it out: line ${materialLine}: the element 'Material' has the unknown attribute 'lambdaDry'" pos)
if(NOT code EQUAL 0 OR pos EQUAL -1)
  fail("newer_items roundtrip: exit code ${code}, expected 0 with the attribute told:\n${out}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()

# The peak loads of the summary are the weather's for the whole year: a one-year run, which starts
# from the initial temperatures, names the same peak heating and cooling load at the same hour as
# the second year of a two-year run, which starts from the state the first year ends in, also when
# the climate's coldest or hottest hour lies in its first week. The example room with a heater and
# a cooler that never reach their limit, so that the peaks are the weather's loads.
# Both summaries say which figures hold the start-up from the initial temperatures.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<DefaultRoom.rmxml> -DCLIMATE=<location below DB_climate>
#   -DTINITIAL=<initial temperature, C> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
file(READ "${PROJECT}" project)
foreach(part "<TInitial>20</TInitial>" "<MaxPower>2500</MaxPower>" "<MaxPower>1200</MaxPower>"
             "<CoolingModel name=\"\" modelType=\"NONE\">")
  string(FIND "${project}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PROJECT} has no ${part}")
  endif()
endforeach()
string(REPLACE "<TInitial>20</TInitial>" "<TInitial>${TINITIAL}</TInitial>" project "${project}")
string(REPLACE "<MaxPower>2500</MaxPower>" "<MaxPower>100000</MaxPower>" project "${project}")
string(REPLACE "<MaxPower>1200</MaxPower>" "<MaxPower>100000</MaxPower>" project "${project}")
string(REPLACE "<CoolingModel name=\"\" modelType=\"NONE\">" "<CoolingModel name=\"\" modelType=\"SIMPLE\">"
  project "${project}")
string(REGEX REPLACE "<ClimateLocation>[^<]*</ClimateLocation>" "<ClimateLocation>${CLIMATE}</ClimateLocation>"
  project "${project}")
file(WRITE "${WORKDIR}/Room.rmxml" "${project}")

set(failed FALSE)
foreach(years one two)
  set(flag "")
  if(years STREQUAL "two")
    set(flag --two-years)
  endif()
  # the bound catches a hang; it is no measure of speed
  execute_process(COMMAND "${TOOL}" "--user-db=${WORKDIR}/userdb" run "${WORKDIR}/Room.rmxml" ${flag} --no-results
    TIMEOUT 600 RESULT_VARIABLE rc OUTPUT_VARIABLE out_${years} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${years} year(s): exit ${rc}:\n${out_${years}}${err}")
  endif()
  foreach(load heating cooling)
    if(NOT out_${years} MATCHES "Peak ${load} load +([0-9.]+) W \\(hourly mean, ([^)]*)\\)")
      message(FATAL_ERROR "${years} year(s): no peak ${load} line with its hour:\n${out_${years}}")
    endif()
    set(${load}_${years} "${CMAKE_MATCH_1}")
    set(${load}_hour_${years} "${CMAKE_MATCH_2}")
  endforeach()
endforeach()

message("${CLIMATE} from ${TINITIAL} C: heating ${heating_one} W at ${heating_hour_one} (one year), "
        "${heating_two} W at ${heating_hour_two} (two years); cooling ${cooling_one} W at ${cooling_hour_one}, "
        "${cooling_two} W at ${cooling_hour_two}")

foreach(load heating cooling)
  # within 1 % of the two-year run's peak, in tenths of a watt
  string(REPLACE "." "" one "${${load}_one}")
  string(REPLACE "." "" two "${${load}_two}")
  math(EXPR d "(${one} - ${two}) * 100")
  if(d LESS 0)
    math(EXPR d "0 - ${d}")
  endif()
  if(d GREATER two)
    message("peak ${load} load of one year ${${load}_one} W, of two years ${${load}_two} W: more than 1 % apart")
    set(failed TRUE)
  endif()
  if(NOT "${${load}_hour_one}" STREQUAL "${${load}_hour_two}")
    message("peak ${load} load of one year at ${${load}_hour_one}, of two years at ${${load}_hour_two}")
    set(failed TRUE)
  endif()
endforeach()

# which figures hold the start-up: in the one-year run all but the peaks, in the two-year run none
if(NOT out_one MATCHES "Start-up held in the heating and cooling demand[^\n]* and the operative temperature range: they are of the run from the initial temperatures")
  message("one year: the summary does not say that the demands and temperatures hold the start-up:\n${out_one}")
  set(failed TRUE)
endif()
string(FIND "${out_one}" "the peaks take these hours run again after the year from the state at its end" at)
if(at LESS 0)
  message("one year: the summary does not say where the peaks of the first hours come from:\n${out_one}")
  set(failed TRUE)
endif()
string(FIND "${out_two}" "Start-up held in no figure: all are of the second year of the two-year run" at)
if(at LESS 0 OR out_two MATCHES "Start-up left out")
  message("two years: the summary does not say that no figure holds the start-up:\n${out_two}")
  set(failed TRUE)
endif()

if(failed)
  message(FATAL_ERROR "peak of the year")
endif()

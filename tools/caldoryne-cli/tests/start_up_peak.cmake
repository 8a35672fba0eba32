# The peak loads of the summary are the climate's, not the start from the initial temperatures:
# the example room in Denver starting at 5 C, whose heater runs at its 2500 W in the first hours.
# The one-year run tells its first week with its own peak and takes the peaks of these hours from
# them run again after the year; the two-year run's second year has no start-up. Both peaks lie at the weather's coldest hour
# (31 Dec 23:00-24:00, -19.4 C in the weather file) or the hour after it, and agree.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<DefaultRoom.rmxml> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
file(READ "${PROJECT}" project)
# the heater of the example, which the expected start-up peak names
string(FIND "${project}" "<MaxPower>2500</MaxPower>" at)
if(at LESS 0)
  message(FATAL_ERROR "${PROJECT} has no heater of 2500 W")
endif()
string(REPLACE "<TInitial>20</TInitial>" "<TInitial>5</TInitial>" project "${project}")
string(REGEX REPLACE "<ClimateLocation>[^<]*</ClimateLocation>"
  "<ClimateLocation>North_America/USA/TMY/725650TYCST.epw</ClimateLocation>" project "${project}")
file(WRITE "${WORKDIR}/Cold.rmxml" "${project}")

set(failed FALSE)
set(peakLine "Peak heating load +([0-9.]+) W \\(hourly mean, ([^)]*)\\)")
foreach(years one two)
  set(flag "")
  if(years STREQUAL "two")
    set(flag --two-years)
  endif()
  # the bound catches a hang; it is no measure of speed
  execute_process(COMMAND "${TOOL}" "--user-db=${WORKDIR}/userdb" run "${WORKDIR}/Cold.rmxml" ${flag} --no-results
    TIMEOUT 600 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${peakLine}")
    message(FATAL_ERROR "${years} year(s): exit ${rc}, no peak heating line:\n${out}${err}")
  endif()
  set(peak_${years} "${CMAKE_MATCH_1}")
  set(hour "${CMAKE_MATCH_2}")
  if(NOT hour MATCHES "^(31 Dec 23:00-24:00|1 Jan 00:00-01:00)$")
    message("${years} year(s): the peak at ${hour}, not at the coldest hour of the weather or the one after it:\n${out}")
    set(failed TRUE)
  endif()
  string(FIND "${out}" "Start-up left out of the peaks: the first 168 h of the run start from the initial temperatures (heating up to 2500.0 W at 1 Jan " at)
  if(years STREQUAL "one" AND at LESS 0)
    message("one year: the start-up and its heater at full power are not told:\n${out}")
    set(failed TRUE)
  endif()
  if(years STREQUAL "two" AND out MATCHES "Start-up left out")
    message("two years: the second year has no start-up to tell:\n${out}")
    set(failed TRUE)
  endif()
endforeach()

# the one year's peak is the two years' within 2 %, in tenths of a watt
string(REPLACE "." "" one "${peak_one}")
string(REPLACE "." "" two "${peak_two}")
math(EXPR d "(${one} - ${two}) * 50")
if(d LESS 0)
  math(EXPR d "0 - ${d}")
endif()
if(d GREATER two)
  message("peak heating load of one year ${peak_one} W, of two years ${peak_two} W")
  set(failed TRUE)
endif()

if(failed)
  message(FATAL_ERROR "start-up peak")
endif()

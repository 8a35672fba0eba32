# Climate files of hourly, 10-minute and 1-minute values at Potsdam (52.383 N, 13.066 E, UTC+1)
# checked and run with a three-day project. Global radiation of some minutes above the extraterrestrial
# irradiance (cloud enhancement) is run; the same as an hourly value, as a diffuse value or for a
# whole hour of minute values is refused naming the file, its line and the limit.
# An EPW file with global radiation marked missing runs where the model does not need it.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<a project of three days with the DIN 4108-2 assessment>
#   -DEPW=<the Potsdam weather file> -DWORKDIR=<dir>
#
# The values, by hand: on 16 June the sun culminates at Potsdam at about 12:08 local time,
# 90 - 52.383 + 23.35 = 60.97 deg high (sin h = 0.8744); the extraterrestrial irradiance is
# 1366.1 * (1 + 0.033 * cos(2 pi * 166/365)) = 1322.8 W/m2, on the horizontal 1156.6 W/m2.
# 1214 W/m2 is 1.05 times that. The hour 12:00-13:00 may hold at most that mean plus 25 W/m2
# (1181.3 W/m2 as the reader computes it); a value of ten or one minutes up to 1.5 times it.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
file(READ "${PROJECT}" project)
# the DIN 4108-2 assessment would run the climate of its region
string(REPLACE "<Active>true</Active>" "<Active>false</Active>" project "${project}")

set(TAB "\t")
set(DAYS_IN_MONTH 31 28 31 30 31 30 31 31 30 31 30 31)

# The lines "TIME TA HREL ISGH ISD" every STEP minutes from 2011-01-01 00:00 through the end of
# day LAST_DAY (day of the year from 1, 365 or at most 30) and, with minute values, of the hour
# 12:00-13:00 of 16 June; radiation 0.
function(series step lastDay out)
  set(lines "")
  set(dayOfYear 0)
  set(month 0)
  math(EXPR last "1440 - ${step}")
  foreach(days ${DAYS_IN_MONTH})
    math(EXPR month "${month} + 1")
    set(mm ${month})
    if(month LESS 10)
      set(mm "0${month}")
    endif()
    foreach(day RANGE 1 ${days})
      math(EXPR dayOfYear "${dayOfYear} + 1")
      if(dayOfYear GREATER lastDay)
        break()
      endif()
      set(dd ${day})
      if(day LESS 10)
        set(dd "0${day}")
      endif()
      foreach(minute RANGE 0 ${last} ${step})
        math(EXPR h "${minute} / 60")
        math(EXPR m "${minute} % 60")
        if(h LESS 10)
          set(h "0${h}")
        endif()
        if(m LESS 10)
          set(m "0${m}")
        endif()
        string(APPEND lines "2011-${mm}-${dd} ${h}:${m}${TAB}15${TAB}0.6${TAB}0${TAB}0\n")
      endforeach()
    endforeach()
  endforeach()
  # the end of the last day closes the series
  if(lastDay EQUAL 365)
    string(APPEND lines "2012-01-01 00:00${TAB}15${TAB}0.6${TAB}0${TAB}0\n")
  else()
    math(EXPR next "${lastDay} + 1")
    if(next LESS 10)
      set(next "0${next}")
    endif()
    string(APPEND lines "2011-01-${next} 00:00${TAB}15${TAB}0.6${TAB}0${TAB}0\n")
  endif()
  if(step LESS 60 AND lastDay LESS 167)
    foreach(minute RANGE 721 780 ${step})
      math(EXPR h "${minute} / 60")
      math(EXPR m "${minute} % 60")
      if(m LESS 10)
        set(m "0${m}")
      endif()
      string(APPEND lines "2011-06-16 ${h}:${m}${TAB}15${TAB}0.6${TAB}0${TAB}0\n")
    endforeach()
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The lines with GLOBAL and DIFFUSE radiation in the intervals that end at the times listed in
# AT ("MM-DD hh:mm").
function(with_values lines at global diffuse out)
  foreach(time ${at})
    string(REPLACE "2011-${time}${TAB}15${TAB}0.6${TAB}0${TAB}0\n" "2011-${time}${TAB}15${TAB}0.6${TAB}${global}${TAB}${diffuse}\n"
      lines "${lines}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# A WAC file of the lines, the time step in minutes.
function(wac_file path step lines)
  string(REGEX MATCHALL "\n" newlines "${lines}")
  list(LENGTH newlines count)
  # the time step in hours
  if(step EQUAL 60)
    set(hours 1)
  elseif(step EQUAL 10)
    set(hours 0.166667)
  else()
    set(hours 0.0166667)
  endif()
  file(WRITE "${path}" "WAC\n10\nPotsdam\nintervals\n13.066\n52.383\n81\n1\n${hours}\n${count}\n5\n"
    "TIME${TAB}TA${TAB}HREL${TAB}ISGH${TAB}ISD\n${lines}")
endfunction()

set(failed FALSE)
set(case 0)
# Runs the project with the climate file: a WAC file of the lines at the time step in minutes,
# or with step "epw" an EPW file of the given text; rc: expected exit code, expected: regular
# expression over stdout and stderr.
function(run_case name step lines rc expected)
  math(EXPR n "${case} + 1")
  set(case ${n} PARENT_SCOPE)
  set(dir "${WORKDIR}/case${n}")
  file(MAKE_DIRECTORY "${dir}/userdb/DB_climate")
  if(step STREQUAL "epw")
    set(climate series.epw)
    file(WRITE "${dir}/userdb/DB_climate/${climate}" "${lines}")
  else()
    set(climate series.wac)
    wac_file("${dir}/userdb/DB_climate/${climate}" ${step} "${lines}")
  endif()
  string(REGEX REPLACE "<ClimateLocation>[^<]*</ClimateLocation>" "<ClimateLocation>${climate}</ClimateLocation>"
    caseProject "${project}")
  file(WRITE "${dir}/Office.rmxml" "${caseProject}")
  # the check reads the climate file as the run does and refuses it in the same words
  execute_process(COMMAND "${TOOL}" "--user-db=${dir}/userdb" check "${dir}/Office.rmxml"
    TIMEOUT 300 RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(checked "Result: OK")
  if(NOT rc EQUAL 0)
    set(checked "Problem: .*${expected}.*Result: 1 problem")
  endif()
  if(NOT "${got}" STREQUAL "${rc}" OR NOT "${out}${err}" MATCHES "${checked}")
    message("case ${n} (${name}), check: exit ${got}, expected ${rc} and '${checked}':\n${out}${err}")
    set(failed TRUE PARENT_SCOPE)
  endif()
  # the bound catches a hang; it is no measure of speed
  execute_process(COMMAND "${TOOL}" "--user-db=${dir}/userdb" run "${dir}/Office.rmxml" "--output=${dir}/out"
    TIMEOUT 300 RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${got}" STREQUAL "${rc}" OR NOT "${out}${err}" MATCHES "${expected}")
    message("case ${n} (${name}): exit ${got}, expected ${rc} and '${expected}':\n${out}${err}")
    set(failed TRUE PARENT_SCOPE)
    return()
  endif()
  # the same weather in hours, ten minutes or minutes (none of the short values lies in the
  # three days run) heats the room alike
  if(rc EQUAL 0)
    string(REGEX MATCH "Heating demand +[0-9.]+ kWh" demand "${out}")
    if(NOT DEMAND)
      set(DEMAND "${demand}" PARENT_SCOPE)
    elseif(NOT demand STREQUAL DEMAND)
      message("case ${n} (${name}): '${demand}', the first file of its kind gave '${DEMAND}'")
      set(failed TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(RAN "Simulation finished: .*Heating demand +[0-9.]+ kWh")
set(LIMIT_TEXT "must not exceed 1181.3 W/m2, the most the sun delivers on the horizontal in 16 Jun 12:00-13:00")

series(60 365 hourly)
series(10 365 tenMinutes)
series(1 3 minutes)

# hourly values: the hour 12:00-13:00 is the interval that ends at 13:00
with_values("${hourly}" "06-16 13:00" 1214 300 lines)
run_case("hourly, enhanced global" 60 "${lines}" 1
  "Invalid global horizontal radiation 1214 W/m2 in column 4 of data line #3998 \\(total line #4010\\), ${LIMIT_TEXT}\\..*Error reading file '[^']*series.wac'")
run_case("hourly, dark" 60 "${hourly}" 0 "${RAN}")

# a year of 10-minute values: 12:00-12:10 ends at 12:10
with_values("${tenMinutes}" "06-16 12:10" 1214 300 lines)
run_case("10 min, enhanced global" 10 "${lines}" 0 "${RAN}")
with_values("${tenMinutes}" "06-16 12:10" 1214 1214 lines)
run_case("10 min, enhanced diffuse" 10 "${lines}" 1
  "Invalid diffuse horizontal radiation 1214 W/m2 in column 5 of data line #23978 \\(total line #23990\\), must not exceed [0-9.]+ W/m2, the most the sun delivers on the horizontal in 16 Jun 12:00-12:10\\.")
with_values("${tenMinutes}" "06-16 12:10;06-16 12:20;06-16 12:30;06-16 12:40;06-16 12:50;06-16 13:00" 1214 300 lines)
run_case("10 min, enhanced hour" 10 "${lines}" 1
  "Invalid global horizontal radiation in column 4 of data line #23978 \\(total line #23990\\) to column 4 of data line #23983 \\(total line #23995\\): the mean 1214.0 W/m2 of the values in 16 Jun 12:00-13:00 must not exceed 1181.3 W/m2")

# minute values of the three days run and of 16 June 12:00-13:00: 12:09-12:10 ends at 12:10
with_values("${minutes}" "06-16 12:10" 1214 300 lines)
run_case("1 min, enhanced global" 1 "${lines}" 0 "${RAN}")
with_values("${minutes}" "06-16 12:10" 1214 1214 lines)
run_case("1 min, enhanced diffuse" 1 "${lines}" 1
  "Invalid diffuse horizontal radiation 1214 W/m2 in column 5 of data line #4331 \\(total line #4343\\), must not exceed [0-9.]+ W/m2, the most the sun delivers on the horizontal in 16 Jun 12:09-12:10\\.")
set(hour "")
foreach(minute RANGE 1 60)
  math(EXPR h "12 + ${minute} / 60")
  math(EXPR m "${minute} % 60")
  if(m LESS 10)
    set(m "0${m}")
  endif()
  list(APPEND hour "06-16 ${h}:${m}")
endforeach()
with_values("${minutes}" "${hour}" 1214 300 lines)
run_case("1 min, enhanced hour" 1 "${lines}" 1
  "the mean 1214.0 W/m2 of the values in 16 Jun 12:00-13:00 must not exceed 1181.3 W/m2")
# twice the extraterrestrial value: more than clouds add, also where the hour's mean hides it
with_values("${minutes}" "06-16 12:10" 2313 300 lines)
run_case("1 min, twice" 1 "${lines}" 1
  "Invalid global horizontal radiation 2313 W/m2 in column 4 of data line #4331 \\(total line #4343\\), must not exceed [0-9.]+ W/m2, the most the sun delivers on the horizontal in 16 Jun 12:09-12:10 with the light of cloud edges\\.")

# An EPW file whose global radiation is marked missing (9999): the model takes it only to repair
# a direct normal value, so the file runs where no such value needs it. The shipped file's beam of
# 11606 W/m2 in 16 Feb 07:00-08:00 does: there the marker is refused.
file(READ "${EPW}" weather)
set(noon ",360,864,667,286,")
set(february ",220,44,11606,22,")
foreach(text noon february)
  string(FIND "${weather}" "${${text}}" at)
  if(at LESS 0)
    message(FATAL_ERROR "'${${text}}' not in ${EPW}")
  endif()
endforeach()
# the marked file heats the room as the complete one: nothing was taken from the marker
set(DEMAND "")
run_case("epw, complete" epw "${weather}" 0 "${RAN}")
string(REPLACE "${noon}" ",360,9999,667,286," missing "${weather}")
run_case("epw, global missing at noon" epw "${missing}" 0 "${RAN}")
string(REPLACE "${february}" ",220,9999,11606,22," missing "${weather}")
run_case("epw, global missing where a beam needs it" epw "${missing}" 1
  "Missing global horizontal radiation \\(9999\\) in field 14 of data line #1112 \\(line #1120\\): the direct normal radiation 11606 W/m2 of 16 Feb 07:00-08:00 lies above what any sky lets through and is repaired from the global radiation of its hour\\..*Error reading file '[^']*series.epw'")

if(failed)
  message(FATAL_ERROR "climate interval cases failed")
endif()

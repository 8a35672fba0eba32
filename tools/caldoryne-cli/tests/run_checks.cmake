# What a run can vouch for, on the command line: a time series that ends before the run is told
# by check and run; a run whose room air leaves the temperatures the model holds fails naming
# them and shows no results; a zone temperature series the run refuses is refused by the check;
# the exports refuse what check and run refuse, in their words.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project file> -DWORKDIR=<dir>
set(failures 0)
file(READ "${PROJECT}" original)
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

include(${CMAKE_CURRENT_LIST_DIR}/project_edits.cmake)

function(fail text)
  message("${text}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

# exit code wanted, texts that must be in the output; a text starting with "!" must not be
function(expect what out rc wanted)
  if(NOT rc EQUAL wanted)
    fail("${what}: exit code ${rc}, expected ${wanted}:\n${out}")
  endif()
  foreach(text ${ARGN})
    if(text MATCHES "^!")
      string(SUBSTRING "${text}" 1 -1 text)
      string(FIND "${out}" "${text}" pos)
      if(NOT pos EQUAL -1)
        fail("${what}: '${text}' in the output:\n${out}")
      endif()
    else()
      string(FIND "${out}" "${text}" pos)
      if(pos EQUAL -1)
        fail("${what}: '${text}' not in the output:\n${out}")
      endif()
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()


set(user_mode "<Active>true</Active>" "<Active>false</Active>")

# a set-point series of one day in a run of three: held at its last value, and told
string(REGEX MATCH "<ScheduleSetPoints type=\"DAILY_WEEK\">" from "${original}")
write_edited(short_series ${user_mode} "${from}"
  "<ScheduleSetPoints type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\"><X unit=\"h\">0 24</X><Y unit=\"---\">20 21</Y></LinearSpline>")
set(told "The time series of the Set point schedule of heating model 'Radiators' ends at hour 24 of the year: its last value 21 is held to the end of every year of the run.")
run_tool(out rc --user-db=${WORKDIR}/short_series/userdb check "${WORKDIR}/short_series/project.rmxml")
expect(short_series_check "${out}" "${rc}" 0 "Warning: ${told}" "Result: OK")
run_tool(out rc --user-db=${WORKDIR}/short_series/userdb run "${WORKDIR}/short_series/project.rmxml"
  --output=${WORKDIR}/short_series/run --no-results)
expect(short_series_run "${out}" "${rc}" 0 "${told}" "Simulation finished")
file(READ "${WORKDIR}/short_series/run/log/screenlog.txt" log)
expect(short_series_log "${log}" 0 0 "${told}")
# a series of the three days tells nothing
write_edited(full_series ${user_mode} "${from}"
  "<ScheduleSetPoints type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\"><X unit=\"h\">0 72</X><Y unit=\"---\">20 21</Y></LinearSpline>")
run_tool(out rc --user-db=${WORKDIR}/full_series/userdb check "${WORKDIR}/full_series/project.rmxml")
expect(full_series_check "${out}" "${rc}" 0 "Result: OK" "!time series")

# equipment at its allowed maximum heats the room air beyond 200 C within hours
write_edited(hot_room ${user_mode}
  "<WeekDaySchedule>1 1 1 1 1 1 1 1 10 10 10 10 10 10 10 10 10 1 1 1 1 1 1 1 </WeekDaySchedule>"
  "<WeekDaySchedule>10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 10000 </WeekDaySchedule>")
run_tool(out rc --user-db=${WORKDIR}/hot_room/userdb run "${WORKDIR}/hot_room/project.rmxml"
  --output=${WORKDIR}/hot_room/run)
expect(hot_room_run "${out}" "${rc}" 1 "The room air temperature reached" "outside -100 to 200 C"
  "equipment 200000 W" "!Simulation finished" "!Heating demand")
if(EXISTS "${WORKDIR}/hot_room/run/results")
  file(GLOB results "${WORKDIR}/hot_room/run/results/*")
  if(results)
    fail("hot_room: result files written: ${results}")
  endif()
endif()

# values in their ranges whose product the integrator cannot follow: a billion m3/h through
# half a cubic metre of air stops it at t = 0; the failure names the value and its time scale
write_edited(fast_air ${user_mode} "<Area>20</Area>" "<Area>1</Area>" "<Height>3</Height>" "<Height>0.5</Height>"
  "<MaxSupplyFlowRate>80</MaxSupplyFlowRate>" "<MaxSupplyFlowRate>1e9</MaxSupplyFlowRate>"
  "<WeekDaySchedule>0 0 0 0 0 0 0 80 80 80 80 80 80 80 80 80 80 80 80 0 0 0 0 0 </WeekDaySchedule>"
  "<WeekDaySchedule>1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 1e9 </WeekDaySchedule>")
run_tool(out rc --user-db=${WORKDIR}/fast_air/userdb run "${WORKDIR}/fast_air/project.rmxml"
  --output=${WORKDIR}/fast_air/run --no-results)
expect(fast_air_run "${out}" "${rc}" 1
  "The room air changes faster than the integrator's steps can follow: mechanical ventilation of 1e+09 m3/h exchanges the room air (0.5 m3) every 1.8e-06 s. Lower these values."
  "!Simulation finished")

# a zone temperature series of 500 C: the check reads it as the run does
string(REPLACE "<type>Inside</type>" "<type>FixedTemperature</type><zoneTCCD>zone.ccd</zoneTCCD>" zone "${original}")
file(WRITE "${WORKDIR}/zone/project.rmxml" "${zone}")
file(WRITE "${WORKDIR}/zone/zone.ccd" "TEMPER C\n0 01:00:00 500\n100 00:00:00 20\n")
set(zone_refusal "Zone temperature at time point #1 of file 'zone.ccd' is 500 but must be between -100 and 200!")
run_tool(out rc --user-db=${WORKDIR}/zone/userdb check "${WORKDIR}/zone/project.rmxml")
expect(zone_check "${out}" "${rc}" 1 "${zone_refusal}" "problem(s)")
run_tool(out rc --user-db=${WORKDIR}/zone/userdb run "${WORKDIR}/zone/project.rmxml" --output=${WORKDIR}/zone/run --no-results)
expect(zone_run "${out}" "${rc}" 1 "${zone_refusal}" "!Simulation finished")

# the exports refuse what the check refuses, in its words; nothing is written, no folder made
set(soft_board "<Material id=\"17\" category=\"6\" name=\"de:Mineralwolleplatte, 040|en:Mineral wool board, 040\" lambda=\"0.04\"")
set(soft_wall "<ConstructionType name=\"de:Außenwand, schwer, Beton mit Mineralwolle|en:Outside wall, heavy, concrete with mineral wool\" id=\"3\">"
  "<ConstructionType name=\"en:Soft wall\" id=\"10003\">"
  "<constructionId>3</constructionId>" "<constructionId>10003</constructionId>")
function(export_case name text)
  write_edited(${name} ${ARGN})
  set(dir "${WORKDIR}/${name}")
  run_tool(out rc --user-db=${dir}/userdb check "${dir}/project.rmxml")
  expect(${name}_check "${out}" "${rc}" 1 "${text}")
  run_tool(out rc --user-db=${dir}/userdb export-zone "${dir}/project.rmxml" "${dir}/zone")
  expect(${name}_export_zone "${out}" "${rc}" 1 "${text}" "!Written")
  if(EXISTS "${dir}/zone")
    fail("${name}: export-zone left '${dir}/zone' behind")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
export_case(zone_conductivity "Thermal conductivity 'lambda' of material 'Soft board' (Id 10017) is 1e-12 but must be > 1e-06 and <= 1000!"
  "${soft_board}" "<Material id=\"10017\" category=\"6\" name=\"en:Soft board\" lambda=\"1e-12\""
  ${soft_wall} "<Layer materialId=\"17\" d=\"0.12\"/>" "<Layer materialId=\"10017\" d=\"0.12\"/>")
export_case(zone_floor_area "Floor area 'Area' of the room is 1e-06 but must be between 1 and 1e+09!"
  "<Area>20</Area>" "<Area>1e-6</Area>")

# the construction types the check merged into the user database: refused by the construction
# export in the check's words
function(construction_case name id text)
  set(dir "${WORKDIR}/${name}")
  run_tool(out rc --user-db=${dir}/userdb export-construction ${id} "${dir}/construction")
  expect(${name}_export_construction "${out}" "${rc}" 1 "${text}" "!Written")
  file(GLOB written "${dir}/construction/*")
  if(written)
    fail("${name}: export-construction wrote ${written}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
construction_case(zone_conductivity 10003
  "Thermal conductivity 'lambda' of material 'Soft board' (Id 10017) is 1e-12 but must be > 1e-06 and <= 1000!")
write_edited(negative_layer ${soft_wall} "<Layer materialId=\"17\" d=\"0.12\"/>" "<Layer materialId=\"17\" d=\"-0.12\"/>")
run_tool(out rc --user-db=${WORKDIR}/negative_layer/userdb check "${WORKDIR}/negative_layer/project.rmxml")
set(negative "Layer thickness 'd' of construction type 'Soft wall' (Id 10003) is -0.12 but must be between 1e-05 and 1e+09!")
expect(negative_layer_check "${out}" "${rc}" 1 "${negative}")
construction_case(negative_layer 10003 "${negative}")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()

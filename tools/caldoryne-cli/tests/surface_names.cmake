# A surface has one name in every message, its Id in the construction table (its index among
# the project's surfaces): the check's listing, its problems and the run's refusals and failures
# name it alike. A zone temperature series in a unit that is no temperature names the unit and
# the units taken. A run whose inside surface leaves the temperatures the model holds fails
# naming that surface, as one whose room air leaves them.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project file> -DWORKDIR=<dir>
set(failures 0)
file(READ "${PROJECT}" original)
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

include(${CMAKE_CURRENT_LIST_DIR}/project_edits.cmake)

# runs DOOR (check or run) on the project of case NAME; the exit code must be WANTED and every
# further text must be in the output ("!" first: must not be)
function(door_case name door wanted)
  set(dir "${WORKDIR}/${name}")
  if(door STREQUAL "run")
    run_tool(out rc --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run)
  else()
    run_tool(out rc --user-db=${dir}/userdb check "${dir}/project.rmxml")
  endif()
  set(problems "")
  if(NOT rc EQUAL wanted)
    string(APPEND problems "  exit code ${rc}, expected ${wanted}\n")
  endif()
  foreach(text ${ARGN})
    set(absent OFF)
    if(text MATCHES "^!")
      string(SUBSTRING "${text}" 1 -1 text)
      set(absent ON)
    endif()
    string(FIND "${out}" "${text}" pos)
    if(absent AND NOT pos EQUAL -1)
      string(APPEND problems "  '${text}' in the output\n")
    elseif(NOT absent AND pos EQUAL -1)
      string(APPEND problems "  '${text}' not in the output\n")
    endif()
  endforeach()
  if(problems)
    message("${name} (${door}):\n${problems}${out}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

# surface 3 (the first inside wall, construction type 11) towards a zone with a series file
function(zone_case name file content)
  write_edited(${name} "<type>Inside</type>" "<type>FixedTemperature</type><zoneTCCD>${file}</zoneTCCD>")
  file(WRITE "${WORKDIR}/${name}/${file}" "${content}")
endfunction()

# the series in a unit that is no temperature: the unit found and those taken, for surface Id 3
function(series_case name file unit content)
  zone_case(${name} ${file} "${content}")
  set(named "Error reading the zone temperature series '${file}' of surface Id 3.")
  set(refusal "The zone temperature series '${file}' gives its values in '${unit}', no unit of temperature the program knows; it takes 'K', 'C'.")
  door_case(${name} check 1 "${named}" "${refusal}" "!Bad header format")
  door_case(${name} run 1 "${named}" "${refusal}" "!Bad header format" "!Simulation finished")
  set(failures ${failures} PARENT_SCOPE)
endfunction()
series_case(fahrenheit zone.ccd F "TEMPER F\n0 01:00:00 68\n100 00:00:00 50\n")
series_case(fahrenheit_tsv zone.tsv F "Time [h]\tTemperature [F]\n1\t68\n2400\t50\n")
series_case(radiation zone.ccd W/m2 "TEMPER W/m2\n0 01:00:00 68\n100 00:00:00 50\n")

# one surface, one name: the check's listing and problem and the run's refusal
# surface 1 is the first of 15 m2 (a repeated value overwrites the earlier one)
write_edited(absorption "<AW>15</AW>" "<AW>15</AW><ad>2</ad>")
set(absorption_refusal "Adsorption coefficient 'ad' of surface Id 1 is 2 but must be between 0 and 1!")
door_case(absorption check 1 "  Surface Id 1: Outside, 270/90 Deg" "${absorption_refusal}" "!wall #")
door_case(absorption run 1 "${absorption_refusal}" "!Simulation finished")
zone_case(missing_series missing.ccd "")
file(REMOVE "${WORKDIR}/missing_series/missing.ccd")
set(missing_refusal "Zone temperature file 'missing.ccd' does not exist")
door_case(missing_series check 1 "  Surface Id 3: FixedTemperature, 270/90 Deg" "problem: ${missing_refusal}")
door_case(missing_series run 1 "Surface Id 3: ${missing_refusal}" "!Simulation finished")

# a window of a million square metres before the room, half of whose solar gains go onto the
# inside surfaces: they heat beyond 200 C while the window holds the air near the outside
# temperature; the run fails naming the surface, no results
write_edited(huge_window "<AF>4.5</AF>" "<AF>1e6</AF>" "<GammaRad>1</GammaRad>" "<GammaRad>0.5</GammaRad>")
door_case(huge_window run 1 "The inside surface temperature of surface Id " "outside -100 to 200 C"
  "the run is stopped and has no results" "Heat onto that surface" "Loads at that time: heating"
  "!Simulation finished" "!The room air temperature reached")
set(dir "${WORKDIR}/huge_window")
run_tool(out rc --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run2)
string(REGEX MATCH "The inside surface temperature of surface Id ([0-9]+) reached ([-0-9.]+) C" named "${out}")
if(NOT named)
  message("huge_window: no surface named:\n${out}")
  math(EXPR failures "${failures} + 1")
else()
  # a surface the table shows (0 to 5), and a temperature beyond the range
  if(CMAKE_MATCH_1 GREATER 5 OR NOT CMAKE_MATCH_2 GREATER 200)
    message("huge_window: surface ${CMAKE_MATCH_1} at ${CMAKE_MATCH_2} C:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
endif()
file(GLOB results "${dir}/run/results/*" "${dir}/run2/results/*")
if(results)
  message("huge_window: result files written: ${results}")
  math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()
